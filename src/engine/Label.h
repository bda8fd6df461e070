#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Font.h"
#include "engine/Node.h"

namespace mv {

/// UTF-8 text in centred lines, anchored at its centre. The content size is right as soon as the text is set.
class Label : public Node {
public:
    Label(std::string_view text, Font font, float fontSize);

    const std::string& text() const { return m_text; }
    Font font() const { return m_font; }
    float fontSize() const { return m_fontSize; }

    /// Setting what is already set costs nothing.
    void setText(std::string_view text);
    void setFont(Font font);
    void setFontSize(float fontSize);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) const override;

private:
    struct Letter {
        char32_t code;
        Point pen;
    };

    void layOut();

    std::string m_text;
    Font m_font;
    float m_fontSize;
    std::vector<Letter> m_letters;
};

} // namespace mv
