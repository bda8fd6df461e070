/*
 * Draws a rectangle of a frame as a textured polygon, whole or as the slice of a dial. Setting a
 * frame passes through setTextureRect, which also sets the content size and clears the missing
 * name. Drawing starts from paintedBox, may cut it with Polygon, and ends in drawPart, which pairs
 * each corner with its texel.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <array>

#include "engine/Assets.h"
#include "engine/Canvas.h"

namespace mv {

namespace {

/// Spares the walk through the scene while nothing is amiss.
int spritesMissingFrames = 0;

/// A rectangle that has been cut at most twice.
struct Polygon {
    // Cutting a convex shape with a line adds at most one corner, so two cuts make 4 into 6 at
    // most.
    std::array<Point, 8> points;
    size_t count = 0;

    static Polygon of(const Rect& r) {
        return {{{r.origin(), {r.right(), r.y}, {r.right(), r.top()}, {r.x, r.top()}}}, 4};
    }

    std::span<const Point> corners() const { return {points.data(), count}; }

    /// The part that lies clockwise of a clock's hand.
    Polygon clockwiseOf(Point centre, float degrees) const {
        const Point hand{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
        // Positive to the right of the hand as seen along it. At 0 degrees the hand is (0, 1), so
        // a point one unit right of the centre gives 1.
        const auto side = [&](Point p) { return (p.x - centre.x) * hand.y - (p.y - centre.y) * hand.x; };
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Point from = points[i];
            const Point to = points[(i + 1) % count];
            if (side(from) >= 0) kept.points[kept.count++] = from;
            // Only a true crossing adds a corner; one that lies on the line gives 0 and was kept
            // above. With sides 3 and -1 the cut lies 3/4 of the way along the edge.
            if (side(from) * side(to) < 0)
                kept.points[kept.count++] = from + (to - from) * (side(from) / (side(from) - side(to)));
        }
        return kept;
    }
};

} // namespace

Sprite::Sprite() {
    setAnchor(0.5f, 0.5f);
}

Sprite::Sprite(std::string_view frameName) : Sprite() {
    setFrame(frameName);
}

Sprite::Sprite(FrameRef frame) : Sprite() {
    setFrame(std::move(frame));
}

// Takes a name that is still missing out of the global count.
Sprite::~Sprite() {
    setMissing({});
}

void Sprite::setFrame(std::string_view name) {
    if (const FrameRef& frame = frames().find(name)) {
        setFrame(frame);
    } else {
        setMissing(name);
    }
}

void Sprite::setFrame(FrameRef frame) {
    // A null frame changes nothing, not even the missing name.
    if (!frame) return;
    m_frame = std::move(frame);
    setTextureRect({0, 0, m_frame->size.width, m_frame->size.height});
}

void Sprite::setTextureRect(Rect part) {
    m_part = part;
    setContentSize(part.size());
    setMissing({});
}

void Sprite::setMissing(std::string_view name) {
    if (name.empty() && m_missing.empty()) return;
    // Adds 1 when a name goes missing, takes 1 off when it is cleared, and stays level when one
    // missing name replaces another.
    spritesMissingFrames += int{m_missing.empty()} - int{name.empty()};
    m_missing = Name("{}", name);
}

void Sprite::reportMissingFrames(Node& root) {
    if (spritesMissingFrames == 0) return;
    root.walk(Walk::Shown, [](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (sprite && !sprite->m_missing.empty()) reportMissing("frame", sprite->m_missing);
    });
}

Rect Sprite::paintedBox() const {
    if (!m_frame) return {};
    const Rect& painted = m_frame->painted;
    // The overlap is found in the frame's units, then shifted to the part's corner. Without an
    // overlap a side is zero or negative, so callers check for an empty box before they draw.
    const float left = std::max(painted.x, m_part.x);
    const float bottom = std::max(painted.y, m_part.y);
    return {left - m_part.x, bottom - m_part.y, std::min(painted.right(), m_part.right()) - left,
            std::min(painted.top(), m_part.top()) - bottom};
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) const {
    if (const Rect box = paintedBox(); !box.empty()) drawPart(canvas, toWorld, Polygon::of(box).corners());
}

void Sprite::drawPart(Canvas& canvas, const Transform& toWorld, std::span<const Point> corners) const {
    // A cut can leave fewer than three corners, which enclose nothing.
    if (corners.size() < 3) return;
    const SpriteFrame& frame = *m_frame;
    std::array<Vertex, 8> vertices;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Point p = corners[i];
        // Only the position is mirrored, while the texel still follows p: in a part 100 wide, the
        // corner at 10 is drawn at 90.
        const Point shown{m_flipX ? m_part.width - p.x : p.x, m_flipY ? m_part.height - p.y : p.y};
        // Texels count down from the top of the painted area, so y is turned over here.
        const Point fromTopLeft{m_part.x + p.x - frame.painted.x, frame.painted.top() - m_part.y - p.y};
        vertices[i] = {toWorld.apply(shown), frame.firstTexel + fromTopLeft * frame.density};
    }
    canvas.drawPolygon(frame.texture.get(), {vertices.data(), corners.size()},
                       {color(), static_cast<uint8_t>(opacity())});
}

void ProgressTimer::setPercentage(float percentage) {
    // NaN fails the comparison and becomes 0 as well.
    m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::draw(Canvas& canvas, const Transform& toWorld) const {
    const Rect box = paintedBox();
    if (box.empty()) return;

    // A slice of more than half is not convex, so each half of the dial is drawn by itself.
    const Point centre = contentSize().centre();
    const float sweep = m_percentage * 3.6f;
    for (const float from : {0.0f, 180.0f}) {
        if (sweep <= from) break;
        Polygon slice = Polygon::of(box).clockwiseOf(centre, from);
        // The second cut keeps what lies before the sweep. At 25 percent the sweep is 90: the
        // first cut keeps the right half, and the hand at 270 keeps its upper part.
        if (sweep < from + 180) slice = slice.clockwiseOf(centre, sweep + 180);
        drawPart(canvas, toWorld, slice.corners());
    }
}

} // namespace mv
