#pragma once

#include <memory>
#include <span>
#include <vector>

#include "bake/Image.h"
#include "engine/Canvas.h"

namespace mv {
class Node;
}

namespace mv::gallery {

/// The sprites of a node as they stand now, kept for drawing later and without a window.
class Snapshot : private Canvas {
public:
    /// `scale` is pixels for each point of the node.
    Snapshot(const Node& node, float scale);

    bool operator==(const Snapshot& other) const { return m_quads == other.m_quads; }

    /// Draws the snapshots side by side, their origins on one ground line. Nothing further than `reach` pixels
    /// from an origin is shown.
    static bake::Image strip(std::span<const Snapshot> snapshots, float reach);

private:
    struct Quad {
        std::shared_ptr<const Texture> texture;
        Transform toPixels; ///< from the unit square
        Transform toTexels;
        Tint tint;

        bool operator==(const Quad& other) const;
    };

    void drawPolygon(const Texture* texture, std::span<const Vertex> corners, Tint tint) override;
    void drawLetter(Font, char32_t, const Transform&, Tint) override {}
    void beginClip(const Rect&) override {}
    void endClip() override {}
    void beginVeil() override {}
    void endVeil(uint8_t) override {}

    Rect bounds(float reach) const;
    void paint(bake::Image& image, Point origin, Rect clip) const;

    std::vector<Quad> m_quads;
};

} // namespace mv::gallery
