#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/Font.h"
#include "engine/Transform.h"

namespace mv {

/// A picture file. A canvas loads it when it is first drawn and lets go of it when the last frame that uses it is gone.
struct Texture : std::enable_shared_from_this<Texture> {
    explicit Texture(std::string path) : file(std::move(path)) {}
    std::string file;
};

struct Vertex {
    Point position; ///< in design units
    Point texel;    ///< from the texture's top left
};

struct Tint {
    Color color;
    uint8_t opacity = 255;
};

/// What nodes draw on.
class Canvas {
public:
    virtual ~Canvas() = default;

    /// A convex polygon; without a texture it is plain colour.
    virtual void drawPolygon(const Texture* texture, std::span<const Vertex> corners, Tint tint) = 0;

    /// One letter. `emToWorld` maps a square of the font size, with the pen at its origin on the base line.
    virtual void drawLetter(Font font, char32_t letter, const Transform& emToWorld, Tint tint) = 0;

    /// What is drawn between these two shows only inside that upright rectangle of the world, and inside any clip
    /// around it.
    virtual void beginClip(const Rect& world) = 0;
    virtual void endClip() = 0;

    /// What is drawn between these two goes onto a black sheet, which is then laid over the picture so far.
    virtual void beginVeil() = 0;
    virtual void endVeil(uint8_t opacity) = 0;
};

} // namespace mv
