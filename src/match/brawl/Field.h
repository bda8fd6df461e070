#pragma once

#include "engine/Geometry.h"
#include "engine/Random.h"

namespace mv::match {

/// The stadium's picture, in units.
inline constexpr Size kStadiumSize{1024, 768};

/// A box by its edges, which count as inside.
struct Box {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    static constexpr Box around(Point centre, Point halfSize) {
        return {centre.x - halfSize.x, centre.x + halfSize.x, centre.y - halfSize.y, centre.y + halfSize.y};
    }

    constexpr bool spansX(float x) const { return x >= left && x <= right; }
    constexpr bool spansY(float y) const { return y >= bottom && y <= top; }
    constexpr bool contains(Point p) const { return spansX(p.x) && spansY(p.y); }

    /// Whether something in the air and the line of the ground below it both lie inside.
    constexpr bool detect_Collision(Point p, float groundY) const { return contains(p) && spansY(groundY); }
};

/// The walkable part of the stadium, in points of the match layer.
struct Field {
    explicit constexpr Field(float unit)
        : m_fUnit(unit), m_fRightX(kStadiumSize.width * unit), m_fBottomY(32 * unit), m_fTopY(360 * unit) {}

    float m_fUnit;
    float m_fLeftX = 0;
    float m_fRightX;
    float m_fBottomY;
    float m_fTopY;

    constexpr float middleX() const { return m_fRightX / 2; }

    /// What a fall gains in speed in each step.
    constexpr float gravity() const { return 0.98f * m_fUnit; }

    /// The field without a margin at the sides and one at the top and bottom, given in units.
    constexpr Box inset(float sides, float ends) const {
        return {m_fLeftX + sides * m_fUnit, m_fRightX - sides * m_fUnit, m_fBottomY + ends * m_fUnit,
                m_fTopY - ends * m_fUnit};
    }

    /// The z of whatever stands on that line: the lower, the further in front.
    constexpr int depth(float groundY) const { return static_cast<int>(3 * m_fTopY - groundY); }

    /// A whole number of points below that many units.
    float randomLength(float units) const { return randomBelow(units * m_fUnit); }
    /// The difference of two of those: up to that many units either way, most often little.
    float randomSpread(float units) const {
        const float forth = randomLength(units);
        return forth - randomLength(units);
    }
    static float randomBelow(float points) { return static_cast<float>(random(static_cast<int>(points))); }

    /// Whether a walk by `step` has come as close to its target as it will.
    bool chk_Arrival(Point position, Point target, Point step) const;

    /// Brings a point that is on or over an edge back inside.
    Point adjust_BoundaryPos(Point position) const;

    /// The step of a walker, turned about where it leads into an edge.
    Point Convert_MoveSpd(Point position, Point step) const;
};

/// The step of that length from one point toward another; none when they coincide.
Point Set_MoveSpeed(Point from, Point to, float speed);

/// The facing that looks from one x at another.
constexpr float Change_SightDirec(float fromX, float toX, float current) {
    return fromX > toX ? -1 : fromX < toX ? 1 : current;
}

inline bool oneIn(int n) {
    return random(n) == 0;
}

/// 1 or -1.
inline float randomSign() {
    return random(2) == 1 ? 1 : -1;
}

} // namespace mv::match
