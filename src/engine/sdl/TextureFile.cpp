/*
 * Decodes PNG files to 8-bit RGBA, either straight into an SDL texture or into memory for an
 * upload in slices. Both loaders open the file, give it to a PngReader and call start(), which
 * reads the header and sets the conversions; only then is the size known, so buffers are made
 * between start() and read(). The second path runs from readTexels, through halve where a smaller
 * picture is wanted, to uploadRows. A fault at any step gives an empty result, and the owning
 * handles release whatever had been opened by then.
 */
#include "engine/sdl/TextureFile.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include <png.h>

namespace mv::sdl {

namespace {

constexpr int kBytesPerTexel = 4;
constexpr int kRowsABand = 32;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void ignoreWarning(png_structp, png_const_charp) {}
/// The painter names a broken file itself.
[[noreturn]] void giveUp(png_structp png, png_const_charp) {
    // Lands at the setjmp of the PngReader method that is running, start() or read(). libpng does
    // not allow its error handler to return.
    png_longjmp(png, 1);
}

/// libpng's reading of one file, as 8-bit RGBA rows. libpng reports a fault by jumping back into the function that
/// called it, so each call that may fail is made from a function of its own with nothing to unwind.
class PngReader {
public:
    // m_png is declared before m_info and so is set first, as the second initialiser needs. m_info
    // cannot exist without m_png, which is why start() tests m_info alone.
    explicit PngReader(std::FILE* file)
        : m_png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, giveUp, ignoreWarning)),
          m_info(m_png ? png_create_info_struct(m_png) : nullptr) {
        if (m_info) png_init_io(m_png, file);
    }
    // A copy would destroy the same libpng structures a second time.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&m_png, &m_info, nullptr); }

    /// Reads the header; false when the file is no PNG or a broken one.
    bool start() {
        if (!m_info) return false;
        if (setjmp(png_jmpbuf(m_png))) return false; // alone: setjmp within a larger expression is undefined
        png_read_info(m_png, m_info);
        // The four conversions bring every kind of PNG to one layout: palettes and low bit depths
        // grow to 8 bits, 16-bit channels shrink to 8, grey becomes RGB, and pictures without
        // alpha get 255.
        png_set_expand(m_png);
        png_set_strip_16(m_png);
        png_set_gray_to_rgb(m_png);
        png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
        // Has to precede png_read_update_info, which fixes the conversions and makes the row size
        // below count them.
        m_passes = png_set_interlace_handling(m_png);
        png_read_update_info(m_png, m_info);
        m_width = static_cast<int>(png_get_image_width(m_png, m_info));
        m_height = static_cast<int>(png_get_image_height(m_png, m_info));
        // The callers size their rows as width times four, so a row of another length would not
        // fit their buffers.
        return png_get_rowbytes(m_png, m_info) == static_cast<size_t>(m_width) * kBytesPerTexel;
    }

    /// The next rows of the picture. An interlaced file fills its rows over several passes, so it is read whole.
    bool read(png_bytepp rows, int count) {
        // Set afresh here, since the jump point made in start() ended when that function returned.
        if (setjmp(png_jmpbuf(m_png))) return false;
        // Each pass fills in more texels of the same rows, so they must keep their contents
        // between passes. With a single pass, one call carries on where the last one stopped.
        for (int pass = 0; pass < m_passes; ++pass) png_read_rows(m_png, rows, nullptr, count);
        return true;
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool interlaced() const { return m_passes > 1; }

private:
    png_structp m_png;
    png_infop m_info;
    int m_passes = 1;
    int m_width = 0;
    int m_height = 0;
};

} // namespace

Handle<SDL_Texture> loadTexture(SDL_Renderer& renderer, const std::string& file) {
    // Declared before the reader, so the file is closed only after the reader is gone.
    const std::unique_ptr<std::FILE, CloseFile> opened(std::fopen(file.c_str(), "rb"));
    if (!opened) return nullptr;
    PngReader png(opened.get());
    if (!png.start()) return nullptr;

    Handle<SDL_Texture> texture(
        SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, png.width(), png.height()));
    if (!texture) return nullptr;

    const size_t rowBytes = static_cast<size_t>(png.width()) * kBytesPerTexel;
    // A plain picture of 100 rows goes up in bands of 32, 32, 32 and 4; an interlaced one goes up
    // as a single band of 100.
    const int bandRows = png.interlaced() ? png.height() : kRowsABand;
    std::vector<png_byte> band(bandRows * rowBytes);
    std::vector<png_bytep> rows(bandRows);
    // The pointers are set once, and every band overwrites the one before it.
    for (int row = 0; row < bandRows; ++row) rows[row] = band.data() + row * rowBytes;

    for (int first = 0; first < png.height(); first += bandRows) {
        const int count = std::min(bandRows, png.height() - first);
        const SDL_Rect area{0, first, png.width(), count};
        // If a later band fails, the handle destroys the partly filled texture on return.
        if (!png.read(rows.data(), count) ||
            SDL_UpdateTexture(texture.get(), &area, band.data(), static_cast<int>(rowBytes)) != 0)
            return nullptr;
    }
    return texture;
}

std::optional<Texels> readTexels(const std::string& file) {
    const std::unique_ptr<std::FILE, CloseFile> opened(std::fopen(file.c_str(), "rb"));
    if (!opened) return std::nullopt;
    PngReader png(opened.get());
    if (!png.start()) return std::nullopt;

    Texels texels{png.width(), png.height(), {}};
    const size_t rowBytes = static_cast<size_t>(png.width()) * kBytesPerTexel;
    texels.rgba.resize(rowBytes * png.height());
    std::vector<png_bytep> rows(png.height());
    // Taken after the resize, because growing the vector would move the texels away from under
    // these pointers.
    for (int row = 0; row < png.height(); ++row) rows[row] = texels.rgba.data() + row * rowBytes;
    if (!png.read(rows.data(), png.height())) return std::nullopt;
    return texels;
}

Texels halve(const Texels& whole) {
    Texels half{(whole.width + 1) / 2, (whole.height + 1) / 2, {}};
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * kBytesPerTexel);
    // Coordinates beyond the edge fall back to the last row or column. A picture 5 wide becomes 3
    // wide, and its last texel averages column 4 with itself.
    const auto at = [&](int x, int y, int channel) {
        return whole
            .rgba[(static_cast<size_t>(std::min(y, whole.height - 1)) * whole.width + std::min(x, whole.width - 1)) *
                      kBytesPerTexel +
                  channel];
    };
    uint8_t* out = half.rgba.data();
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < kBytesPerTexel; ++channel) {
                // The bytes are added as int, so four times 255 does not overflow. Adding 2 rounds
                // to the nearest: 10, 10, 11 and 11 make 42, and 44 / 4 gives 11.
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                *out++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// A caller may step on in equal slices without minding the end. Of 70 rows, 32 from row 64 are cut
// to 6, and a start at row 96 counts as success with nothing uploaded.
bool uploadRows(SDL_Texture& texture, const Texels& texels, int first, int rows) {
    const int pitch = texels.width * kBytesPerTexel;
    const SDL_Rect area{0, first, texels.width, std::min(rows, texels.height - first)};
    return area.h <= 0 || SDL_UpdateTexture(&texture, &area, texels.rgba.data() + first * pitch, pitch) == 0;
}

} // namespace mv::sdl
