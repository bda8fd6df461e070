#pragma once

#include <span>
#include <string_view>

#include "engine/FrameCache.h"
#include "engine/Name.h"
#include "engine/Node.h"

namespace mv {

/// A node that shows a frame. It is anchored at its centre.
class Sprite : public Node {
public:
    /// Shows nothing and has no size, but carries children.
    Sprite();
    explicit Sprite(std::string_view frameName);
    explicit Sprite(FrameRef frame);
    ~Sprite() override;

    /// Changes the picture and the content size, nothing else. With an unknown name the sprite keeps its picture,
    /// and the name is reported as missing if it is still the wanted one when the sprite comes to be shown.
    void setFrame(std::string_view name);
    void setFrame(FrameRef frame);
    const FrameRef& frame() const { return m_frame; }
    std::string_view frameName() const { return m_frame ? std::string_view(m_frame->name) : std::string_view(); }

    /// Shows only this part of the frame (in its own units, from its bottom left) until the next `setFrame`.
    /// It becomes the content size. An empty rectangle draws nothing.
    void setTextureRect(Rect part);

    /// Mirrors the sprite's own picture within its box; the children stay as they are.
    bool isFlippedX() const { return m_flipX; }
    bool isFlippedY() const { return m_flipY; }
    void setFlipX(bool flip) { m_flipX = flip; }
    void setFlipY(bool flip) { m_flipY = flip; }

    /// The unknown name that it was last asked to show; empty when all is well.
    std::string_view missingFrame() const { return m_missing; }

    /// Reports the missing frames of all shown sprites below `root`.
    static void reportMissingFrames(Node& root);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) const override;

    /// The part of the content box that has texels.
    Rect paintedBox() const;
    /// Draws a convex part of the painted box.
    void drawPart(Canvas& canvas, const Transform& toWorld, std::span<const Point> corners) const;

private:
    void setMissing(std::string_view name);

    FrameRef m_frame;
    Rect m_part;
    Name m_missing;
    bool m_flipX = false;
    bool m_flipY = false;
};

/// A sprite of which only a slice is shown, swept clockwise from twelve o'clock.
class ProgressTimer : public Sprite {
public:
    using Sprite::Sprite;

    /// Clamped to 0..100.
    void setPercentage(float percentage);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) const override;

private:
    float m_percentage = 0;
};

} // namespace mv
