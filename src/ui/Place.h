#pragma once

#include <optional>

#include "engine/Node.h"

namespace mv {

/// One number for both axes, or one for each: `2`, `{1.85f, 0.7f}`. Negative ones mirror.
struct Scale {
    constexpr Scale(float both) : x(both), y(both) {}
    constexpr Scale(float x, float y) : x(x), y(y) {}

    float x;
    float y;
};

/// Where and how a node sits in its parent. Name what differs, in this order: `{.offset = {0, -35}, .z = 2}`.
struct Place {
    std::optional<Point> at{}; ///< in the parent's points; its middle unless given
    Point offset{};            ///< from there, in units
    Point anchor{0.5f, 0.5f};
    Scale scale = 1; ///< of the natural size: the UI scale is not for the caller to apply
    float rotation = 0;
    int z = 0;
    std::optional<Color> tint{};
    int opacity = 255;
    bool visible = true;
};

// Whatever lies on a picture inherits the UI scale from it, and must not get it a second time.

/// The scale at which a picture in `parent` has its natural size.
float naturalScaleIn(const Node& parent);
/// How many of `parent`'s points make a unit.
float unitIn(const Node& parent);

/// Puts a node that has a parent in its place. A picture is brought to its natural size; a group or a label is not.
void applyPlace(Node& node, const Place& place);

} // namespace mv
