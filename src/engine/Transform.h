#pragma once

#include <algorithm>

#include "engine/Geometry.h"

namespace mv {

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the mapped one.
    constexpr Rect apply(const Rect& r) const {
        const Point p = apply(r.origin());
        const Point q = apply(Point{r.right(), r.y});
        const Point s = apply(Point{r.x, r.top()});
        const Point t = apply(Point{r.right(), r.top()});
        const auto [left, right] = std::minmax({p.x, q.x, s.x, t.x});
        const auto [bottom, top] = std::minmax({p.y, q.y, s.y, t.y});
        return {left, bottom, right - left, top - bottom};
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// A flattened map has no inverse: it gives points that no rectangle contains.
    Transform inverse() const {
        const float determinant = a * d - b * c;
        const float k = determinant != 0 ? 1 / determinant : NAN;
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }
};

} // namespace mv
