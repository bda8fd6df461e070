/*
 * Records the textured quads that a node draws and later paints them into an image in software.
 * The constructor renders the node into the snapshot itself, and drawPolygon keeps each quad as
 * two maps from the unit square, one to pixels and one to texels. strip measures the snapshots,
 * lays the backdrop and paints them from left to right, each in drawing order so that later quads
 * cover earlier ones. Positions count from the node's origin with y up until paint turns them into
 * image rows.
 */
#include "gallery/Snapshot.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "engine/Node.h"

namespace mv::gallery {
namespace {

constexpr Rect kUnitSquare{0, 0, 1, 1};
constexpr bake::Texel kBackdrop{142, 155, 176, 255};
constexpr bake::Texel kGroundLine{110, 122, 144, 255};
constexpr float kGap = 6;

// Each file is decoded once and kept until the program ends. The returned reference stays valid
// while others are loaded, because a std::map does not move its elements.
const bake::Image& texelsOf(const Texture& texture) {
    static std::map<std::string, bake::Image> loaded;
    if (!loaded.contains(texture.file)) {
        auto image = bake::Image::readPng(texture.file);
        if (!image) throw std::runtime_error("cannot read " + texture.file);
        loaded.emplace(texture.file, std::move(*image));
    }
    return loaded.at(texture.file);
}

/// Maps the unit square to the parallelogram with the corner `origin` between `across` and `up`.
Transform spanning(Point origin, Point across, Point up) {
    return {across.x - origin.x, across.y - origin.y, up.x - origin.x, up.y - origin.y, origin.x, origin.y};
}

/// Blends the four texels around `at` over a pixel.
void blend(bake::Texel& pixel, const bake::Image& texels, Point at, Tint tint) {
    // Texel centres lie at halves. The point (3.5, 2.5) gives the corner (3, 2) with no remainder,
    // so that texel counts alone; (4, 2.5) takes half each of texels 3 and 4.
    const Point corner = at - Point{0.5f, 0.5f};
    const Point whole{std::floor(corner.x), std::floor(corner.y)};
    const Point part = corner - whole;

    float red = 0, green = 0, blue = 0, alpha = 0;
    for (const int dy : {0, 1}) {
        for (const int dx : {0, 1}) {
            // Clamping repeats the edge texels where a neighbour would lie outside the picture.
            const bake::Texel texel = texels.at(std::clamp(static_cast<int>(whole.x) + dx, 0, texels.width() - 1),
                                                std::clamp(static_cast<int>(whole.y) + dy, 0, texels.height() - 1));
            const float share = (dx ? part.x : 1 - part.x) * (dy ? part.y : 1 - part.y);
            // Colours are weighted by their alpha, so transparent texels lend no colour to the
            // edges.
            const float weight = share * texel.a / 255 * tint.opacity / 255;
            red += weight * texel.r;
            green += weight * texel.g;
            blue += weight * texel.b;
            alpha += weight;
        }
    }
    pixel.r = std::lround(red * tint.color.r / 255 + pixel.r * (1 - alpha));
    pixel.g = std::lround(green * tint.color.g / 255 + pixel.g * (1 - alpha));
    pixel.b = std::lround(blue * tint.color.b / 255 + pixel.b * (1 - alpha));
}

} // namespace

bool Snapshot::Quad::operator==(const Quad& other) const {
    const auto same = [](const Transform& a, const Transform& b) {
        return a.apply(Point{}) == b.apply(Point{}) && a.apply(Point{1, 1}) == b.apply(Point{1, 1});
    };
    return same(toPixels, other.toPixels) && same(toTexels, other.toTexels) && tint.opacity == other.tint.opacity;
}

Snapshot::Snapshot(const Node& node, float scale) {
    node.render(*this, {scale, 0, 0, scale});
}

void Snapshot::drawPolygon(const Texture* texture, std::span<const Vertex> corners, Tint tint) {
    // Corner 2 is never read: 0, 1 and 3 already fix the parallelogram.
    if (!texture || corners.size() != 4) return;
    // Sharing ownership keeps the texture usable after its frames are unloaded, as happens between
    // the pictures of showResolutions.
    m_quads.push_back({texture->shared_from_this(),
                       spanning(corners[0].position, corners[1].position, corners[3].position),
                       spanning(corners[0].texel, corners[1].texel, corners[3].texel), tint});
}

Rect Snapshot::bounds(float reach) const {
    // Starting from a margin around the origin gives even an empty snapshot some room.
    Point low{-kGap, -kGap};
    Point high{kGap, kGap};
    for (const Quad& quad : m_quads) {
        const Rect box = quad.toPixels.apply(kUnitSquare);
        low = {std::min(low.x, box.x - kGap), std::min(low.y, box.y)};
        high = {std::max(high.x, box.right() + kGap), std::max(high.y, box.top())};
    }
    // The reach is halved to the left and quartered below: 200 allows x from -100 to 200 and y
    // from -50 to 200. Rounding to whole pixels lets strip add up the widths exactly.
    low = {std::floor(std::max(low.x, -reach / 2)), std::floor(std::max(low.y, -reach / 4))};
    high = {std::ceil(std::min(high.x, reach)), std::ceil(std::min(high.y, reach))};
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// `origin` counts from the image's top left; `clip` from the origin, y up.
void Snapshot::paint(bake::Image& image, Point origin, Rect clip) const {
    for (const Quad& quad : m_quads) {
        const bake::Image& texels = texelsOf(*quad.texture);
        const Transform toSquare = quad.toPixels.inverse();
        const Rect box = quad.toPixels.apply(kUnitSquare);
        for (float y = std::floor(std::max(box.y, clip.y)); y < std::min(box.top(), clip.top()); ++y) {
            for (float x = std::floor(std::max(box.x, clip.x)); x < std::min(box.right(), clip.right()); ++x) {
                const Point within = toSquare.apply(Point{x + 0.5f, y + 0.5f});
                if (!kUnitSquare.contains(within)) continue;
                // Flips y: with the origin at row 40, y = 39 lands in row 0 and y = 0 in row 39,
                // just above the ground line.
                blend(image.at(origin.x + x, origin.y - y - 1), texels, quad.toTexels.apply(within), quad.tint);
            }
        }
    }
}

bake::Image Snapshot::strip(std::span<const Snapshot> snapshots, float reach) {
    float width = 0, top = 0, bottom = 0;
    for (const Snapshot& snapshot : snapshots) {
        const Rect box = snapshot.bounds(reach);
        width += box.width;
        top = std::max(top, box.top());
        bottom = std::min(bottom, box.y);
    }

    bake::Image image(width, top - bottom);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) image.at(x, y) = y == top ? kGroundLine : kBackdrop;
    }
    float left = 0;
    for (const Snapshot& snapshot : snapshots) {
        const Rect box = snapshot.bounds(reach);
        // Puts the box's left edge at `left`: a box from -30 at left = 100 has its origin at 130.
        // Clipping to the box keeps the figure out of its neighbours.
        snapshot.paint(image, {left - box.x, top}, box);
        left += box.width;
    }
    return image;
}

} // namespace mv::gallery
