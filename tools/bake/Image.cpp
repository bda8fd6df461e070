/*
 * Reads and writes PNG files through libpng's simplified interface and does the texel work of the
 * baker: finding what is visible, cutting, pasting and spreading colour into transparent texels.
 * Texels lie row by row without gaps, which lets libpng and the row copies work on the array
 * directly.
 */
#include "bake/Image.h"

#include <algorithm>

#include <png.h>

#include "bake/Error.h"

namespace mv::bake {

std::optional<Image> Image::readPng(const std::filesystem::path& path) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // The first call has filled in the size; setting the format before the second makes libpng
    // convert whatever the file holds to the four bytes of a Texel.
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    if (!png_image_finish_read(&png, nullptr, image.m_texels.data(), 0, nullptr)) return std::nullopt;
    return image;
}

void Image::writePng(const std::filesystem::path& path) const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(m_width),
                  .height = png_uint_32(m_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, path.c_str(), 0, m_texels.data(), 0, nullptr)) throw Error(path, png.message);
}

// Right and bottom are exclusive: a single visible texel at (3, 5) gives the box 3, 5, 1, 1. Rows
// are visited downwards, so bottom needs no max, and it stays 0 if nothing is visible.
Box Image::visibleBounds() const {
    int left = m_width, top = m_height, right = 0, bottom = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return bottom == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Image Image::cutOut(Box box, Beyond beyond) const {
    Image cut(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            if (beyond == Beyond::Transparent && !contains(box.x + x, box.y + y)) continue;
            // Clamping repeats the nearest edge texel: in an image 4 wide, columns -2 and 5 read
            // columns 0 and 3. The image must hold at least one texel for this.
            cut.at(x, y) = at(std::clamp(box.x + x, 0, m_width - 1), std::clamp(box.y + y, 0, m_height - 1));
        }
    }
    return cut;
}

// Overwrites, transparent texels included, and does not clip: the image must fit at this position.
void Image::paste(const Image& image, int x, int y) {
    for (int row = 0; row < image.m_height; ++row) std::copy_n(&image.at(0, row), image.m_width, &at(x, y + row));
}

void Image::bleed() {
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y).a != 0) continue;
            Texel strongest;
            for (int nearY = y - 1; nearY <= y + 1; ++nearY) {
                for (int nearX = x - 1; nearX <= x + 1; ++nearX) {
                    // Working in place is sound because a filled texel keeps alpha 0 and so never
                    // passes this test. Colour therefore spreads by exactly one texel.
                    if (contains(nearX, nearY) && at(nearX, nearY).a > strongest.a) strongest = at(nearX, nearY);
                }
            }
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

} // namespace mv::bake
