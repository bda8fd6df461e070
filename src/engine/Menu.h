#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"
#include "engine/Sprite.h"

namespace mv {

/// A button with two pictures, anchored at its centre. It works under any parent.
///
/// A touch that begins on a shown item belongs to it alone, and fires it when it is released inside.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    MenuItem(std::string_view normalFrame, std::string_view pressedFrame, Callback callback);
    MenuItem(std::string_view normalFrame, std::string_view pressedFrame, std::function<void()> callback);

    /// Both lie with their bottom-left corner at the item's; the normal one gives the item its size.
    Sprite& normalPicture() const { return m_normal; }
    Sprite& pressedPicture() const { return m_pressed; }
    void setFrames(std::string_view normalFrame, std::string_view pressedFrame);

    /// A disabled item lets touches through.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    virtual void setPressed(bool pressed);
    void activate();

    /// These go to both pictures.
    void setColor(Color color) override;
    void setOpacity(int opacity) override;

private:
    Sprite& m_normal;
    Sprite& m_pressed;
    Callback m_callback;
    bool m_enabled = true;
};

} // namespace mv
