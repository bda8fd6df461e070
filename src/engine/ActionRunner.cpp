/*
 * Plays actions frame by frame: `start` adds an entry, `step` advances each one, and `advance`
 * computes the current value and writes it to the node. Ending an entry only clears its node
 * pointer; `step` erases it after the whole walk, so callbacks may start and stop actions
 * meanwhile. Each node's `m_actionCount` is kept equal to its unfinished entries by `start` and
 * `end`.
 */
#include "engine/ActionRunner.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Node.h"

namespace mv {

namespace {

using Path = Action::Path;
using Property = Action::Property;

// Fractions of a frame add up with rounding errors; a step that is this close to its end has ended.
constexpr float kEndTolerance = 0.0001f;

Point read(const Node& node, Property property) {
    switch (property) {
        case Property::Position: return node.position();
        case Property::Scale: return {node.scaleX(), node.scaleY()};
        case Property::Rotation: return {node.rotation()};
        case Property::Skew: return {node.skewX(), node.skewY()};
        case Property::Opacity: return {static_cast<float>(node.opacity())};
        case Property::None: break;
    }
    return {};
}

void write(Node& node, Property property, Point value) {
    switch (property) {
        case Property::Position: node.setPosition(value); break;
        case Property::Scale: node.setScale(value.x, value.y); break;
        case Property::Rotation: node.setRotation(value.x); break;
        case Property::Skew: node.setSkew(value.x, value.y); break;
        // The fraction is cut off, so 127.9 is written as 127.
        case Property::Opacity: node.setOpacity(static_cast<int>(value.x)); break;
        case Property::None: break;
    }
}

// Gives the node's offset on one axis. With a window of 480 and bounds from 0 to 1000 it may lie
// between -520 and 0: a leader at 700 gives 240 - 700 = -460, one at 900 would give -660 and is
// held at -520. Bounds smaller than the window are centred, which also keeps `std::clamp` from
// getting its limits in the wrong order.
float followOnAxis(float leader, float window, float low, float high) {
    const float least = window - high;
    const float most = -low;
    if (least > most) return (least + most) / 2; // the bounds are smaller than the window
    return std::clamp(window / 2 - leader, least, most);
}

Point valueAt(const Action::Step& step, Point start, float t) {
    const Point end = step.relative ? start + step.target : step.target;
    // Lands exactly on the target, without the rounding of the formulas below.
    if (t >= 1) return end;

    const Point straight = start + (end - start) * t;
    switch (step.path) {
        case Path::Straight: break;
        case Path::Jump: {
            const auto [height, hops] = step.control1;
            // The fraction within the current hop. With two hops, t = 0.25 gives 0.5, and 4 * 0.5
            // * 0.5 = 1 puts the node at full height.
            const float hop = std::fmod(t * hops, 1.0f);
            return straight + Point{0, height * 4 * hop * (1 - hop)};
        }
        case Path::Bezier: {
            // The weights of a cubic curve. The control points are used as they are; `relative`
            // shifts only the end.
            const float s = 1 - t;
            return start * (s * s * s) + step.control1 * (3 * s * s * t) + step.control2 * (3 * s * t * t) +
                   end * (t * t * t);
        }
        case Path::Follow: {
            const float scale = step.followerScale;
            const Point leader = step.leader->position() * scale;
            const Size window = director().windowSize();
            return {followOnAxis(leader.x, window.width, step.bounds.x * scale, step.bounds.right() * scale),
                    followOnAxis(leader.y, window.height, step.bounds.y * scale, step.bounds.top() * scale)};
        }
    }
    return straight;
}

} // namespace

ActionId ActionRunner::start(Node& node, Action action) {
    // An empty action gets the id that names none. Real ids start at 1, because the counter is
    // raised before use.
    if (action.steps.empty()) return {};
    for (const Action::Step& step : action.steps) {
        // Marks the leader so that `forget` can skip its search for nodes that were never
        // followed. The mark is not taken back when the action ends.
        if (step.leader) step.leader->m_followed = true;
    }
    const ActionId id{++m_lastId};
    m_playing.push_back(std::make_unique<Playing>(&node, id, std::move(action)));
    ++node.m_actionCount;
    return id;
}

void ActionRunner::stop(ActionId id) {
    for (const auto& playing : m_playing) {
        if (playing->id == id) end(*playing);
    }
}

void ActionRunner::stopAll(const Node& node) {
    // The count falls with each `end`, so the search stops as soon as the node has nothing left to
    // play.
    for (size_t i = 0; node.m_actionCount > 0 && i < m_playing.size(); ++i) {
        if (m_playing[i]->node == &node) end(*m_playing[i]);
    }
}

void ActionRunner::forget(const Node& node) {
    stopAll(node);
    if (!node.m_followed) return;
    for (const auto& playing : m_playing) {
        const auto follows = [&](const Action::Step& step) { return step.leader == &node; };
        // The whole action ends even if the follow step is still to come, since the pointer to the
        // leader would be dangling by then.
        if (std::ranges::any_of(playing->action.steps, follows)) end(*playing);
    }
}

void ActionRunner::step() {
    const size_t count = m_playing.size(); // what a callback starts waits for the next frame
    for (size_t i = 0; i < count; ++i) advance(*m_playing[i]);
    std::erase_if(m_playing, [](const auto& playing) { return !playing->node; });
}

void ActionRunner::advance(Playing& playing) {
    const auto isLive = [&] { return playing.node && playing.node->isRunning(); };
    // An action whose node is not running stays in the list without its time moving on, and
    // continues later from the same point.
    if (!isLive()) return;

    playing.elapsed += 1;
    bool looped = false;
    while (isLive()) {
        const Action::Step& step = playing.action.steps[playing.index];
        // Taken once per step, when it is first reached, so a relative step counts from where the
        // one before it left the node.
        if (!playing.start) playing.start = step.from ? Point{*step.from} : read(*playing.node, step.property);

        const bool done = playing.elapsed >= step.frames - kEndTolerance;
        // A finished step passes 1, so a step of zero frames never leads to a division by zero.
        write(*playing.node, step.property, valueAt(step, *playing.start, done ? 1 : playing.elapsed / step.frames));
        if (!done) return;

        // The surplus goes to the next step: one of 2.5 frames ends at 3 and leaves 0.5. The
        // tolerance can make the difference slightly negative, hence the lower limit.
        playing.elapsed = std::max(0.0f, playing.elapsed - step.frames);
        playing.start.reset();
        const bool last = ++playing.index == playing.action.steps.size();
        if (last && playing.action.loopStart) playing.index = *playing.action.loopStart;
        // Must come before the callback, which may stop the node's actions or destroy the node.
        // `step` stays valid through the callback, as the entry is erased only after the walk.
        if (last && !playing.action.loopStart) end(playing);
        if (step.callback) step.callback();

        // A loop that is shorter than a frame must not spin.
        if (last && std::exchange(looped, true)) {
            // The end may be passed once in a frame; at the second time the remaining time is
            // dropped and the loop waits for the next frame.
            playing.elapsed = 0;
            return;
        }
    }
}

void ActionRunner::end(Playing& playing) {
    // Ending twice is harmless; without this check the node's count would be lowered twice.
    if (!playing.node) return;
    --playing.node->m_actionCount;
    playing.node = nullptr;
}

} // namespace mv
