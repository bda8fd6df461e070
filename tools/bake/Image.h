#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace mv::bake {

/// A colour with straight alpha.
struct Texel {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Texel&) const = default;
};

/// Texels counted from the top left corner.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;

    Box grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
};

class Image {
public:
    Image() = default;
    Image(int width, int height) : m_width(width), m_height(height), m_texels(size_t(width) * height) {}

    static std::optional<Image> readPng(const std::filesystem::path& path);
    void writePng(const std::filesystem::path& path) const;

    int width() const { return m_width; }
    int height() const { return m_height; }
    Box bounds() const { return {0, 0, m_width, m_height}; }
    Texel& at(int x, int y) { return m_texels[size_t(y) * m_width + x]; }
    const Texel& at(int x, int y) const { return m_texels[size_t(y) * m_width + x]; }

    /// The smallest box around all that is visible; empty when nothing is.
    Box visibleBounds() const;

    /// What lies beyond the image's edge in a cut-out.
    enum class Beyond { Transparent, RepeatEdge };
    Image cutOut(Box box, Beyond beyond = Beyond::Transparent) const;

    void paste(const Image& image, int x, int y);

    /// Gives transparent texels the colour of their visible neighbours, so that filtering mixes in no black.
    void bleed();

private:
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    int m_width = 0;
    int m_height = 0;
    std::vector<Texel> m_texels;
};

} // namespace mv::bake
