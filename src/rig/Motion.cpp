/*
 * Builds walks and scenes out of small steps. The helpers work on copies and return new lists, so
 * one stride can serve several motions, and the loop builders wrap the finished list in a single
 * passage that starts at 0.
 */
#include "rig/Motion.h"

#include <utility>

namespace mv::rig {

// Looks only at the last passage, relying on their order in time. Three steps of 10 from time 20
// end at 50.
float Motion::length() const {
    if (passages.empty()) return 0;
    const Passage& last = passages.back();
    return last.from + last.stepLength * static_cast<float>(last.steps.size());
}

Step reversed(Step step) {
    for (const LimbSlot& each : kLimbSlots) {
        Nudge& nudge = step.*each.limb;
        nudge.x = -nudge.x;
        nudge.y = -nudge.y;
        nudge.angle = -nudge.angle;
    }
    return step;
}

Step feetSwapped(Step step) {
    std::swap(step.leftFoot, step.rightFoot);
    return step;
}

// `steps` must not be empty when `count` is above zero, because the index is taken modulo its
// size.
Steps repeated(const Steps& steps, int count) {
    Steps result;
    for (int i = 0; i < count; ++i) result.push_back(steps[i % steps.size()]);
    return result;
}

Steps alternating(const Step& step, int count) {
    return repeated({step, reversed(step)}, count);
}

// Four steps make a cycle of eight; `count` may cut it short or run past it.
Steps strides(const Steps& stride, int count) {
    Steps steps = stride;
    for (const Step& step : stride) steps.push_back(feetSwapped(step));
    return repeated(steps, count);
}

Steps swinging(const Steps& stride, int count) {
    Steps steps = stride;
    for (Step step : stride) {
        std::swap(step.leftHand, step.rightHand);
        steps.push_back(feetSwapped(step));
    }
    return repeated(steps, count);
}

Step withObject(Step step, Nudge object) {
    step.weapon = object;
    return step;
}

Passage at(float from, const Step& step, float length) {
    return {from, {step}, length};
}

Motion cycle(const Step& base, Steps steps) {
    return {base, {Passage{.steps = std::move(steps)}}};
}

Motion twoStrides(const Step& base, const Steps& stride) {
    return cycle(base, strides(stride, 2 * static_cast<int>(stride.size())));
}

Motion swingingStrides(const Step& base, const Steps& stride) {
    return cycle(base, swinging(stride, 2 * static_cast<int>(stride.size())));
}

// `phase` must lie between 1 and the number of steps: phase 2 turns A B C into A B B C.
Motion lingering(Motion loop, int phase) {
    Steps& steps = loop.passages.front().steps;
    const Step again = steps[phase - 1];
    steps.insert(steps.begin() + phase, again);
    return loop;
}

} // namespace mv::rig
