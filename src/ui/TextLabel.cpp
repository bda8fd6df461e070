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
}

void TextLabel::setFit(Size fit) {
    m_style.fit = fit;
    layOut();
}

void TextLabel::layOut() {
    const bool korean = m_face.font() == Font::Korean && m_style.koreanSize > 0;
    m_face.setFontSize((korean ? m_style.koreanSize : m_style.size) * m_unit);

    const auto shrinkage = [](float length, float room) { return room > 0 && length > room ? room / length : 1; };
    const Size room = m_style.fit * m_unit;
    m_face.setFontSize(m_face.fontSize() *
                       std::min(shrinkage(m_face.width(), room.width), shrinkage(m_face.height(), room.height)));

    setContentSize(m_face.contentSize());
    m_face.setPosition(contentSize().centre());
    if (!m_shadow) return;
    m_shadow->setText(m_face.text());
    m_shadow->setFont(m_face.font());
    m_shadow->setFontSize(m_face.fontSize());
    const float drop = m_style.shadowDrop > 0 ? m_style.shadowDrop : m_style.shadowOffset;
    m_shadow->setPosition(m_face.position() + Point{m_style.shadowOffset, -drop} * m_unit);
}

} // namespace mv
