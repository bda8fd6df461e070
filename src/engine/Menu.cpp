/*
 * Builds a button from two child sprites that share the item's origin. setPressed swaps which one
 * is visible, and activate runs the callback. Colour and opacity set on the item are copied to
 * both sprites, so the hidden one is already right when it appears.
 */
#include "engine/Menu.h"

namespace mv {

MenuItem::MenuItem(std::string_view normalFrame, std::string_view pressedFrame, Callback callback)
    : m_normal(add<Sprite>(0)), m_pressed(add<Sprite>(0)), m_callback(std::move(callback)) {
    setAnchor(0.5f, 0.5f);
    m_normal.setAnchor(0, 0);
    m_pressed.setAnchor(0, 0);
    m_pressed.hide();
    setFrames(normalFrame, pressedFrame);
}

MenuItem::MenuItem(std::string_view normalFrame, std::string_view pressedFrame, std::function<void()> callback)
    : MenuItem(normalFrame, pressedFrame, Callback([callback = std::move(callback)](MenuItem&) { callback(); })) {}

void MenuItem::setFrames(std::string_view normalFrame, std::string_view pressedFrame) {
    m_normal.setFrame(normalFrame);
    m_pressed.setFrame(pressedFrame);
    setContentSize(m_normal.contentSize());
}

void MenuItem::setPressed(bool pressed) {
    m_normal.setVisible(!pressed);
    m_pressed.setVisible(pressed);
}

void MenuItem::activate() {
    // An item with an empty callback does nothing when fired.
    if (m_callback) m_callback(*this);
}

void MenuItem::setColor(Color color) {
    Node::setColor(color);
    m_normal.setColor(color);
    m_pressed.setColor(color);
}

void MenuItem::setOpacity(int opacity) {
    // The item's own copy is what opacity() reports; the tree does not hand it down to the
    // pictures.
    Node::setOpacity(opacity);
    m_normal.setOpacity(opacity);
    m_pressed.setOpacity(opacity);
}

} // namespace mv
