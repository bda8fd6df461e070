/*
 * Builds short scale and move actions out of timed steps. The scales are multiples of `rest`, so a
 * node that rests at another scale than 1 must pass it, or it ends at the wrong size.
 */
#include "ui/Flourishes.h"

#include "ui/Metrics.h"

namespace mv::act {

namespace {
constexpr float kBeat = 0.05f;
} // namespace

Action pulse(float rest) {
    return sequence({scaleTo(kBeat, 1.2f * rest), scaleTo(kBeat, rest)});
}

Action pop(float rest) {
    // The step of zero seconds makes the node vanish first, so the pulse grows from 0 to 1.2 and
    // not from the old scale.
    return sequence({scaleTo(0, 0), pulse(rest)});
}

Action land(float rest) {
    return sequence(
        {scaleTo(0, 1.5f * rest), scaleTo(0.1f, 0.8f * rest), scaleTo(0.1f, 1.1f * rest), scaleTo(0.1f, rest)});
}

Action bounce(float rest, float first, float second) {
    return sequence(
        {scaleTo(kBeat, first * rest), scaleTo(kBeat, rest), scaleTo(kBeat, second * rest), scaleTo(kBeat, rest)});
}

Action wobble(float rest, float amount, float stepSeconds) {
    const float more = (1 + amount) * rest;
    const float less = (1 - amount) * rest;
    // With amount 0.1 it goes to 1.1 by 0.9, then 0.9 by 1.1. Two rounds and the return make five
    // steps.
    const Action squash = sequence({scaleTo(stepSeconds, more, less), scaleTo(stepSeconds, less, more)});
    return sequence({repeat(squash, 2), scaleTo(stepSeconds, rest)});
}

Action bob(float height, float seconds) {
    return forever(sequence({moveBy(seconds, units(0, height)), moveBy(seconds, units(0, -height))}));
}

} // namespace mv::act
