/*
 * Small value types for positions, sizes, rectangles and colours, with the arithmetic that layouts
 * and drawing need. A rectangle is stored as its lower left corner and its size, and its other
 * edges are worked out on demand, so changing x or y moves the whole. Angles are converted between
 * degrees and radians by two free functions.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace mv {

/// A point or an offset in design units; y is up.
struct Point {
    float x = 0;
    float y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Exact, without tolerance: points that differ only by rounding are unequal. The other types
    // here compare in the same way.
    constexpr bool operator==(const Point&) const = default;
};

inline float distance(Point a, Point b) {
    const Point d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point centre() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Around (100, 50) with size 40 by 20 it gives x 80 and y 40, so right() is 120 and top() is
    // 60.
    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }
    // A negative width or height counts as empty too. contains does not ask this: a rectangle of
    // zero width still contains the points on its line.
    constexpr bool empty() const { return width <= 0 || height <= 0; }

    /// Edges count as inside, here and in `intersects`.
    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    // One rectangle from x 0 to 10 and another from 10 to 15 intersect if their heights meet.
    constexpr bool intersects(const Rect& other) const {
        return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGray{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kOrange{255, 127, 0};

// 90 degrees become about 1.571, and toDegrees turns that back into about 90.
constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

} // namespace mv
