#pragma once

#include "engine/Director.h"
#include "engine/Node.h"
#include "state/GameData.h"

// The match's world (its field, fighters, thrown objects and stadium, and the lesson's field) counts in the points of
// a 960x640 window at every window size: two points a unit, pictures at their natural size in those points. The
// world's layer is scaled to carry it to the window, so every length, speed and random draw of its rules is the same
// whatever the window. Counted in the window's own points, lengths given in units made a match depend on the
// window's size; we keep the 960x640 result everywhere.

namespace mv {

/// Marks the layer that holds a world: what lies in it counts in the world's points.
class WorldLayer {
public:
    virtual ~WorldLayer() = default;
};

/// Whether the node is a world's layer or lies in one.
inline bool isInWorld(const Node& node) {
    for (const Node* inside = &node; inside; inside = inside->parent()) {
        if (dynamic_cast<const WorldLayer*>(inside)) return true;
    }
    return false;
}

/// Points of the world for each unit.
inline constexpr float kWorldUnit = 2;

/// An offset in units, as points of the world.
inline Point worldUnits(float x, float y) {
    return Point{x, y} * kWorldUnit;
}

/// The window's points for each point of the world, before any zoom.
inline float worldToWindow() {
    return game().resolutionFactor / kWorldUnit;
}

/// The scale at which a picture in the world has its natural size.
inline float worldPictureScale() {
    return game().uiScale / worldToWindow();
}

/// The window, in points of the world.
inline Size worldWindowSize() {
    return director().windowSize() * (1 / worldToWindow());
}

} // namespace mv
