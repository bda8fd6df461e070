/*
 * Draws a text as a coloured face over an optional shadow, both set from the same words. A change
 * of words, size or fit goes through layOut(), which finds the face's font size first and then
 * copies text, font and size to the shadow and its fill. The content size is the face's alone, so
 * a shadow adds nothing to it.
 */
#include "ui/TextLabel.h"

#include <algorithm>

namespace mv {

TextLabel::TextLabel(const Words& words, const TextStyle& style, float unit)
    : m_style(style),
      m_unit(unit),
      m_shadow(style.shadow ? &add<Label>(0, "", words.font, style.size) : nullptr),
      m_face(add<Label>(0, words.text, words.font, style.size)) {
    setAnchor(0.5f, 0.5f);
    TextLabel::setColor(style.color);
    if (m_shadow) m_shadow->setColor(*style.shadow);
    if (m_shadow && style.solidShadow) {
        // An offset of 4 units at 2 points a unit gives 8 steps, so 7 copies; the shadow itself is
        // the eighth.
        const int steps = static_cast<int>(std::max(style.shadowOffset, style.shadowDrop) * unit);
        for (int i = 1; i < steps; ++i) {
            m_shadowFill.push_back(&add<Label>(-1, "", words.font, style.size)); // under the text
            m_shadowFill.back()->setColor(*style.shadow);
        }
    }
    layOut();
}

void TextLabel::setText(const Words& words) {
    if (words.text == m_face.text() && words.font == m_face.font()) return;
    m_face.setText(words.text);
    m_face.setFont(words.font);
    layOut();
}

void TextLabel::setSize(float size) {
    m_style.size = size;
    // At 0 it no longer overrides `size` in layOut().
    m_style.koreanSize = 0;
    layOut();
}

void TextLabel::setColor(Color color) {
    Node::setColor(color);
    m_face.setColor(color);
}

void TextLabel::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    m_face.setOpacity(opacity);
    if (m_shadow) m_shadow->setOpacity(opacity);
    for (Label* fill : m_shadowFill) fill->setOpacity(opacity);
}

void TextLabel::setFit(Size fit) {
    m_style.fit = fit;
    layOut();
}

void TextLabel::layOut() {
    const bool korean = m_face.font() == Font::Korean && m_style.koreanSize > 0;
    // Starts again from the full size, or a text once shrunk would stay small when a shorter one
    // follows.
    m_face.setFontSize((korean ? m_style.koreanSize : m_style.size) * m_unit);

    const auto shrinkage = [](float length, float room) { return room > 0 && length > room ? room / length : 1; };
    const Size room = m_style.fit * m_unit;
    // Both sides shrink by one factor, the smaller: 100 wide in a room of 80 gives 0.8, and a
    // limit of 0 gives 1.
    m_face.setFontSize(m_face.fontSize() *
                       std::min(shrinkage(m_face.width(), room.width), shrinkage(m_face.height(), room.height)));

    setContentSize(m_face.contentSize());
    m_face.setPosition(contentSize().centre());
    if (!m_shadow) return;
    m_shadow->setText(m_face.text());
    m_shadow->setFont(m_face.font());
    m_shadow->setFontSize(m_face.fontSize());
    const float drop = m_style.shadowDrop > 0 ? m_style.shadowDrop : m_style.shadowOffset;
    const Point offset = Point{m_style.shadowOffset, -drop} * m_unit;
    m_shadow->setPosition(m_face.position() + offset);
    const auto steps = static_cast<float>(m_shadowFill.size() + 1);
    for (size_t i = 0; i < m_shadowFill.size(); ++i) {
        Label& fill = *m_shadowFill[i];
        fill.setText(m_face.text());
        fill.setFont(m_face.font());
        fill.setFontSize(m_face.fontSize());
        fill.setPosition(m_face.position() + offset * (static_cast<float>(i + 1) / steps));
    }
}

} // namespace mv
