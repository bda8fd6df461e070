#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace mv {

class Node;

/// Names a running action. `ActionId{}` names none.
enum class ActionId : uint64_t {};

/// A change of one node over time, as a value: it can be copied, kept and run on any number of nodes.
///
///     coin.run(act::sequence({act::scaleTo(0.1f, 1.3f), act::fadeOut(0.5f), act::call([this] { payOut(); })}));
///
/// To make changes side by side, run several actions.
struct Action {
    enum class Property : uint8_t { None, Position, Scale, Rotation, Skew, Opacity };
    enum class Path : uint8_t { Straight, Jump, Bezier, Follow };

    struct Step {
        float frames = 0;
        Property property = Property::None;
        Point target{};        ///< a single value lies in x
        bool relative = false; ///< the target counts from the value at the step's start
        std::optional<float> from{};
        Path path = Path::Straight;
        Point control1{}; ///< of a jump: its height and the number of hops
        Point control2{};
        const Node* leader = nullptr;
        Rect bounds{};
        float followerScale = 1; ///< of a follow: how the node shows the leader's and the bounds' points
        std::function<void()> callback{};
    };

    std::vector<Step> steps;
    std::optional<size_t> loopStart{}; ///< where it goes on after the last step
};

/// Durations are seconds.
namespace act {

Action moveTo(float seconds, Point position);
Action moveBy(float seconds, Point offset);
Action jumpBy(float seconds, Point offset, float height, int hops = 1);
Action bezierTo(float seconds, Point control1, Point control2, Point end);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action skewTo(float seconds, float degreesX, float degreesY);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);  ///< from 0 to 255
Action fadeOut(float seconds); ///< from 255 to 0

Action delay(float seconds);
Action call(std::function<void()> callback);

Action sequence(std::initializer_list<Action> actions);
Action repeat(const Action& action, int times);
Action forever(Action action);

/// Moves the node so that `leader`, one of its children, is in the middle of the window, but never so far that the
/// window leaves `bounds`. It ends when it is stopped or the leader is destroyed. The leader's place and the bounds
/// count in the node's own points, which it shows at `scale`.
Action follow(const Node& leader, Rect bounds, float scale = 1);

} // namespace act

} // namespace mv
