#pragma once

#include <optional>

#include "engine/Layer.h"

namespace mv {

/// Lets a finger drag a container along one axis, with inertia and bounce. It does not clip and swallows no touch.
///
/// The offset is the container's position: 0 shows its left or bottom end, and it is negative further in.
class ScrollView : public Layer {
public:
    enum class Axis { Horizontal, Vertical };

    ScrollView(Axis axis, Size view, Size content);

    Node& container() const { return m_container; }
    void setContainerSize(Size content) { m_container.setContentSize(content); }

    Point offset() const { return m_container.position(); }
    /// Jumps there without clamping, and ends inertia and bounce.
    void setOffset(Point offset);
    /// The offset that shows the top of the content, or its left end.
    Point startOffset() const;

    /// Lets go of the finger, if there is one, and glides back into range.
    void endTouch();

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    struct Range {
        float least;
        float most;
    };

    float along(Point p) const { return m_axis == Axis::Horizontal ? p.x : p.y; }
    Range range() const;
    /// How far the container is out of range, with the sign of the way back.
    float wayBack() const;
    void scrollBy(float distance);
    void glide();

    Axis m_axis;
    Node& m_container;
    std::optional<Touch> m_touch;
    float m_speed = 0;   ///< units a frame
    float m_dragged = 0; ///< since the last frame
    bool m_gliding = false;
};

} // namespace mv
