/*
 * Builds actions as plain lists of steps, which `ActionRunner` plays later; no node is changed
 * here. The simple builders go through `timed`, which converts seconds to frames, and `sequence`,
 * `repeat` and `forever` combine finished actions into longer ones. A step without `from` takes
 * its starting value from the node when the runner reaches it, not when the action is built.
 */
#include "engine/Action.h"

#include <algorithm>
#include <limits>

#include "engine/FrameTime.h"

namespace mv::act {

namespace {

using Path = Action::Path;
using Property = Action::Property;

Action timed(float seconds, Action::Step step) {
    // A negative duration counts as zero, and such a step reaches its target the first time it is
    // played.
    step.frames = std::max(0.0f, toFrames(seconds));
    return {.steps = {std::move(step)}};
}

} // namespace

Action moveTo(float seconds, Point position) {
    return timed(seconds, {.property = Property::Position, .target = position});
}

Action moveBy(float seconds, Point offset) {
    return timed(seconds, {.property = Property::Position, .target = offset, .relative = true});
}

Action jumpBy(float seconds, Point offset, float height, int hops) {
    return timed(seconds, {.property = Property::Position,
                           .target = offset,
                           .relative = true,
                           .path = Path::Jump,
                           .control1 = {height, static_cast<float>(hops)}});
}

Action bezierTo(float seconds, Point control1, Point control2, Point end) {
    return timed(seconds, {.property = Property::Position,
                           .target = end,
                           .path = Path::Bezier,
                           .control1 = control1,
                           .control2 = control2});
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, {.property = Property::Scale, .target = {scaleX, scaleY}});
}

Action rotateTo(float seconds, float degrees) {
    return timed(seconds, {.property = Property::Rotation, .target = {degrees}});
}

Action rotateBy(float seconds, float degrees) {
    return timed(seconds, {.property = Property::Rotation, .target = {degrees}, .relative = true});
}

Action skewTo(float seconds, float degreesX, float degreesY) {
    return timed(seconds, {.property = Property::Skew, .target = {degreesX, degreesY}});
}

Action fadeTo(float seconds, int opacity) {
    // Only the low eight bits count, so values outside 0 to 255 wrap instead of being clamped: 256
    // becomes 0 and 300 becomes 44.
    return timed(seconds, {.property = Property::Opacity, .target = {static_cast<float>(opacity & 0xFF)}});
}

Action fadeIn(float seconds) {
    // The fixed start makes the node jump to 0 first, whatever its opacity was.
    return timed(seconds, {.property = Property::Opacity, .target = {255}, .from = 0});
}

Action fadeOut(float seconds) {
    return timed(seconds, {.property = Property::Opacity, .target = {0}, .from = 255});
}

Action delay(float seconds) {
    // Without a property the step writes nothing and just lets its frames pass.
    return timed(seconds, {});
}

Action call(std::function<void()> callback) {
    return timed(0, {.callback = std::move(callback)});
}

Action sequence(std::initializer_list<Action> actions) {
    Action result;
    for (const Action& action : actions) {
        // The loop start must be shifted by the steps already collected, before this action's own
        // are added: a start of 1 after three steps becomes 4.
        if (action.loopStart) result.loopStart = result.steps.size() + *action.loopStart;
        result.steps.insert(result.steps.end(), action.steps.begin(), action.steps.end());
        if (result.loopStart) break; // nothing comes after for ever
    }
    return result;
}

Action repeat(const Action& action, int times) {
    Action result;
    // Zero or fewer times give an empty action, which the runner does not start. An endless action
    // stays a single copy, because `sequence` drops what follows it.
    for (int i = 0; i < times; ++i) result = sequence({result, action});
    return result;
}

Action forever(Action action) {
    // A loop start that is already there is kept, so an action that ends in a loop does not begin
    // to repeat its introduction.
    if (!action.loopStart) action.loopStart = 0;
    return action;
}

Action follow(const Node& leader, Rect bounds, float scale) {
    // With an infinite length the step is never done, and the runner works out the place afresh
    // from the leader in each frame.
    return {.steps = {{.frames = std::numeric_limits<float>::infinity(),
                       .property = Property::Position,
                       .path = Path::Follow,
                       .leader = &leader,
                       .bounds = bounds,
                       .followerScale = scale}}};
}

} // namespace mv::act
