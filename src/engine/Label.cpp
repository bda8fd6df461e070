/*
 * Turns UTF-8 text into placed letters and draws them. A change of text, font or size rebuilds the
 * whole letter list and the content size in layOut, so draw only scales and places what is stored.
 */
#include "engine/Label.h"

#include <algorithm>
#include <bit>

#include "engine/Assets.h"
#include "engine/Canvas.h"
#include "engine/Name.h"

namespace mv {

namespace {

// Shares of the font size, the same for both fonts: they put capitals and Hangul in the middle of the line.
constexpr float kLineHeight = 1.15f;
constexpr float kBaseLine = 0.225f;

// The leading one bits of the first byte give the length: 0xC3 has two, so 0xC3 0xA9 becomes 0x03
// << 6 | 0x29 = U+00E9. The clamp keeps a cut-off sequence inside the text and takes at least one
// byte, so the text must not be empty.
char32_t takeLetter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    const size_t length = std::clamp<size_t>(std::countl_one(lead), 1, std::min<size_t>(4, text.size()));
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(length);
    return code;
}

float advanceOf(Font font, char32_t code) {
    const auto advance = fontMetrics().advance(font, code);
    if (!advance) reportMissing("letter", Name("U+{:04X}", static_cast<uint32_t>(code)));
    return advance.value_or(0);
}

} // namespace

Label::Label(std::string_view text, Font font, float fontSize) : m_text(text), m_font(font), m_fontSize(fontSize) {
    setAnchor(0.5f, 0.5f);
    layOut();
}

void Label::setText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFont(Font font) {
    if (std::exchange(m_font, font) != font) layOut();
}

void Label::setFontSize(float fontSize) {
    if (std::exchange(m_fontSize, fontSize) != fontSize) layOut();
}

void Label::layOut() {
    m_letters.clear();
    const float lineHeight = kLineHeight * m_fontSize;
    const auto lines = m_text.empty() ? 0 : std::ranges::count(m_text, '\n') + 1;

    // Each line is first centred on x = 0.
    float widest = 0;
    std::string_view rest = m_text;
    // Counts down because y points up: the first line gets the highest index and so lies on top.
    for (auto line = lines - 1; line >= 0; --line) {
        const size_t first = m_letters.size();
        Point pen{0, static_cast<float>(line) * lineHeight + kBaseLine * m_fontSize};
        while (!rest.empty()) {
            const char32_t code = takeLetter(rest);
            if (code == '\n') break;
            if (code != ' ') m_letters.push_back({code, pen});
            pen.x += advanceOf(m_font, code) * m_fontSize;
        }
        // By now pen.x is the advance of the whole line, spaces included.
        for (size_t i = first; i < m_letters.size(); ++i) m_letters[i].pen.x -= pen.x / 2;
        widest = std::max(widest, pen.x);
    }
    for (Letter& letter : m_letters) letter.pen.x += widest / 2;
    setContentSize({widest, static_cast<float>(lines) * lineHeight});
}

void Label::draw(Canvas& canvas, const Transform& toWorld) const {
    const Tint tint{color(), static_cast<uint8_t>(opacity())};
    for (const auto& [code, pen] : m_letters) {
        canvas.drawLetter(m_font, code, toWorld * Transform{m_fontSize, 0, 0, m_fontSize, pen.x, pen.y}, tint);
    }
}

} // namespace mv
