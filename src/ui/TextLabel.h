#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    float shadowDrop = 0;   ///< down, where it differs from `shadowOffset`
    /// The shadow fills the whole way from the text to its place, a point at a time, so that on a small text a deep
    /// shadow reads as depth and not as a second row of letters.
    bool solidShadow = false;
    Size fit{}; ///< a text that is wider or higher shrinks; 0 sets no limit
};

inline constexpr Color kTitleYellow{255, 234, 0};
inline constexpr Color kTitleOrange{255, 114, 0};

/// The two colours of a title: the text, and the twin under it.
struct TitleInk {
    Color face;
    Color shadow;
};

inline constexpr TitleInk kGoldTitle{kTitleYellow, kTitleOrange};
inline constexpr TitleInk kHoneyTitle{{250, 209, 73}, {225, 114, 0}};
inline constexpr TitleInk kAmberTitle{kTitleYellow, {255, 144, 0}};

/// Yellow over orange, for the titles of screens and windows. The twin lies `shadowOffset` units right and down.
constexpr TextStyle titleStyle(float size, TitleInk ink, float shadowOffset = 1) {
    return {.size = size, .color = ink.face, .shadow = ink.shadow, .shadowOffset = shadowOffset};
}

/// A text over its shadow. Its colour is the text's alone; its opacity goes to both.
class TextLabel : public Node {
public:
    /// `unit` is the size of a unit in the parent that it is made for.
    TextLabel(const Words& words, const TextStyle& style, float unit);

    void setText(const Words& words);
    /// In units, for both languages.
    void setSize(float size);
    /// In units: a text that is wider or higher shrinks.
    void setFit(Size fit);

    void setColor(Color color) override;
    void setOpacity(int opacity) override;

private:
    void layOut();

    TextStyle m_style;
    float m_unit;
    Label* m_shadow;
    std::vector<Label*> m_shadowFill; ///< between the text and a solid shadow
    Label& m_face;
};

} // namespace mv
