/*
 * Screens are put together from these node builders. The add functions share one template, which
 * has the parent create the node and then applies its place. A button holds at most one caption,
 * as a child, and scales it with its pressed picture. Opacity and tint reach descendants by
 * walking the tree.
 */
#include "ui/Widgets.h"

namespace mv {

namespace {

constexpr float kPressedScale = 0.9f;

template <typename T, typename... Args>
T& addPlaced(Node& parent, const Place& place, Args&&... args) {
    // The node must hang on its parent before it is placed, because measures are taken from the
    // ancestors it has by then.
    T& node = parent.add<T>(place.z, std::forward<Args>(args)...);
    applyPlace(node, place);
    return node;
}

} // namespace

// Both states use the same frame, so only the scale tells them apart. The centred anchor makes the
// picture shrink towards its middle.
Button::Button(std::string_view frame, std::function<void()> onPress) : MenuItem(frame, frame, std::move(onPress)) {
    pressedPicture().setAnchor(0.5f, 0.5f);
    pressedPicture().setPosition(contentSize().centre());
    withPressedScale(kPressedScale);
}

Button& Button::withPressedScale(float scale) {
    pressedPicture().setScale(scale);
    return *this;
}

Button& Button::withCaption(const Words& words, const TextStyle& style) {
    if (m_caption) m_caption->removeFromParent();
    TextStyle fitted = style;
    // A fit width of 0 means the caller set no limit. The default is 86% of the button: 200 points
    // wide at 2 points a unit gives 86 units.
    if (fitted.fit.width == 0) fitted.fit.width = 0.86f * width() / unitIn(*this);
    // A little above the middle, because buttons stand on a thick lower edge.
    m_caption = &addLabel(*this, words, fitted, {.offset = {0, 1}, .z = 1});
    return *this;
}

void Button::setFrame(std::string_view frame) {
    setFrames(frame, frame);
    // The new frame may have another size, so the centre is taken again.
    pressedPicture().setPosition(contentSize().centre());
}

void Button::setPressed(bool pressed) {
    MenuItem::setPressed(pressed);
    // Reads the scale from the picture, so a caption follows whatever withPressedScale() last set.
    if (m_caption) m_caption->setScale(pressed ? pressedPicture().scale() : 1);
}

Node& addGroup(Node& parent, const Place& place) {
    return addPlaced<Node>(parent, place);
}

Sprite& addSprite(Node& parent, std::string_view frame, const Place& place) {
    return addPlaced<Sprite>(parent, place, frame);
}

Sprite& addPicture(Node& parent, std::string_view file, const Place& place) {
    return addPlaced<Sprite>(parent, place, FrameCache::picture(file));
}

TextLabel& addLabel(Node& parent, const Words& words, const TextStyle& style, const Place& place) {
    return addPlaced<TextLabel>(parent, place, words, style, unitIn(parent));
}

Button& addButton(Node& parent, std::string_view frame, std::function<void()> onPress, const Place& place) {
    return addPlaced<Button>(parent, place, frame, std::move(onPress));
}

void setTreeOpacity(Node& root, int opacity) {
    root.walk(Node::Walk::All, [opacity](Node& node) { node.setOpacity(opacity); });
}

void setTreeTint(Node& root, Color tint) {
    root.walk(Node::Walk::All, [tint](Node& node) {
        if (dynamic_cast<Sprite*>(&node)) node.setColor(tint);
    });
}

} // namespace mv
