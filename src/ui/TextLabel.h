#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Label.h"
#include "state/Text.h"

namespace mv {

/// What a label says, and in which font. A pair (`{"응", "OK"}` or a `Text`) follows the language; a single string or
/// a number is set in the Latin font.
struct Words {
    Words() = default;
    Words(std::string_view korean, std::string_view english) : Words(Text{korean, english}) {}
    Words(const Text& pair) : text(pair.get()), font(isKorean() ? Font::Korean : Font::Latin) {}
    Words(const std::convertible_to<std::string_view> auto& plain) : text(std::string_view(plain)) {}
    Words(std::integral auto number) : text(std::to_string(number)) {}

    std::string text;
    Font font = Font::Latin;
};

/// Sizes are in units.
struct TextStyle {
    float size = 12;
    float koreanSize = 0; ///< where the Korean font needs another
    Color color = kWhite;
    std::optional<Color> shadow = kBlack;
    float shadowOffset = 1; ///< to the right and down
    Size fit{};             ///< a text that is wider or higher shrinks; 0 sets no limit
};

inline constexpr Color kTitleYellow{255, 234, 0};
inline constexpr Color kTitleOrange{255, 114, 0};

/// Yellow over orange, for the titles of screens and windows.
constexpr TextStyle titleStyle(float size) {
    return {.size = size, .color = kTitleYellow, .shadow = kTitleOrange, .shadowOffset = size < 25 ? 1.0f : 2.0f};
}

/// A text over its shadow. Its colour is the text's alone; its opacity goes to both.
class TextLabel : public Node {
public:
    /// `unit` is the size of a unit in the parent that it is made for.
    TextLabel(const Words& words, const TextStyle& style, float unit);

    void setText(const Words& words);
    /// In units, for both languages.
    void setSize(float size);

    void setColor(Color color) override;
    void setOpacity(int opacity) override;

private:
    void layOut();

    TextStyle m_style;
    float m_unit;
    Label* m_shadow;
    Label& m_face;
};

} // namespace mv
