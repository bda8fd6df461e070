#pragma once

#include <optional>

namespace mv {

/// The two typefaces. What one lacks is taken from the other.
enum class Font { Latin, Korean };

/// Knows how wide letters are, so that a label has its size without being drawn.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    /// How far the pen moves, as a share of the font size; nothing when neither font has the letter.
    virtual std::optional<float> advance(Font font, char32_t letter) = 0;
};

/// Until real fonts are installed, every letter is half as wide as the font size.
FontMetrics& fontMetrics();
void installFontMetrics(FontMetrics* metrics);

} // namespace mv
