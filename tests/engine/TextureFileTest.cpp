/*
 * Checks that PNG files written here with libpng come back from loadTexture and readTexels with
 * the same size and texels, and that a missing or broken file yields nothing. A pattern is built
 * in memory as RGBA and written to a temporary folder. It is then read two ways: drawn by a
 * software renderer and copied off the surface, and decoded straight into memory. The last test
 * needs no files and checks how halve shrinks a picture.
 */
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include "engine/Files.h"
#include "engine/sdl/TextureFile.h"

namespace mv::sdl {

namespace {

// Texels are four bytes each, red, green, blue, alpha, row after row from the top with no padding,
// which is the layout both readers are compared in.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Gives neighbouring texels different values, so a swapped row, column or channel shows up in the
// comparison. The casts wrap on purpose: at x = 4, y = 0 red is 280, stored as 24. In a grey
// picture green and blue repeat red, so dropping them in the file loses nothing. Alpha varies too
// and starts at 0 in the top left corner.
Picture pattern(int width, int height, bool grey) {
    Picture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto red = static_cast<uint8_t>(x * 70 + y);
            const uint8_t green = grey ? red : static_cast<uint8_t>(y * 3);
            const uint8_t blue = grey ? red : static_cast<uint8_t>(x * y);
            picture.rgba.insert(picture.rgba.end(), {red, green, blue, static_cast<uint8_t>(x * 50 + y * 7)});
        }
    }
    return picture;
}

// Returns void because ASSERT_TRUE needs that. A failed open ends only this helper, not the test
// that called it.
void writePng(const std::filesystem::path& file, const Picture& picture, bool grey, bool interlaced) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_TRUE(out);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out);
    png_set_IHDR(png, info, picture.width, picture.height, 8, grey ? PNG_COLOR_TYPE_GRAY_ALPHA : PNG_COLOR_TYPE_RGBA,
                 interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // A grey file stores two bytes per texel, grey and alpha, so red stands for all three colours.
    // Otherwise the four bytes go in unchanged.
    std::vector<uint8_t> packed;
    for (size_t texel = 0; texel < picture.rgba.size(); texel += 4) {
        if (grey) {
            packed.insert(packed.end(), {picture.rgba[texel], picture.rgba[texel + 3]});
        } else {
            packed.insert(packed.end(), picture.rgba.begin() + texel, picture.rgba.begin() + texel + 4);
        }
    }
    std::vector<png_bytep> rows;
    // The product comes before the division, and packed.size() is a multiple of the height, so
    // each row start is exact. Grey 5 by 9 packs into 90 bytes, which puts row 2 at 20. The
    // pointers lead into packed, so it must not grow from here until the file is written.
    for (int y = 0; y < picture.height; ++y) rows.push_back(packed.data() + y * packed.size() / picture.height);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(out);
}

/// Draws the file's texture onto a surface and reads it back.
std::optional<Picture> readBack(const std::filesystem::path& file) {
    // Pictures have to fit into this square, as anything beyond it would not be drawn. The tallest
    // one used here has 70 rows.
    constexpr int kSide = 128;
    // Locals are destroyed in reverse order, so the texture goes before its renderer and the
    // renderer before the surface it draws on. Keep the three in this order.
    const Handle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    const Handle<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(surface.get()));
    const Handle<SDL_Texture> texture = loadTexture(*renderer, file.string());
    if (!texture) return std::nullopt;

    Picture picture;
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &picture.width, &picture.height);
    const SDL_Rect area{0, 0, picture.width, picture.height};
    // Copies alpha along with the colours. With blending on, translucent texels would mix with the
    // surface and the comparison would fail.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &area);
    picture.rgba.resize(picture.width * picture.height * 4);
    SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), picture.width * 4);
    return picture;
}

class TextureFileTest : public testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's folder.
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("morvantle-texture-file-" + std::to_string(getpid()));
    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
};

} // namespace

TEST_F(TextureFileTest, ReadsEveryRowOfEveryBandAndEveryKindOfPng) {
    struct Case {
        int width, height;
        bool grey, interlaced;
    };
    // Covers a tall picture, a single row, grey with alpha, and interlacing, where a row is
    // complete only after several passes. Each round overwrites the same sheet.png.
    for (const auto [width, height, grey, interlaced] :
         {Case{3, 70, false, false}, Case{5, 1, false, false}, Case{5, 9, true, true}, Case{7, 40, false, true}}) {
        const Picture picture = pattern(width, height, grey);
        writePng(m_folder / "sheet.png", picture, grey, interlaced);
        const auto read = readBack(m_folder / "sheet.png");
        ASSERT_TRUE(read) << width << "x" << height;
        EXPECT_EQ(read->width, width);
        EXPECT_EQ(read->height, height);
        EXPECT_EQ(read->rgba, picture.rgba) << width << "x" << height << (grey ? " grey" : "");
        const auto inMemory = readTexels((m_folder / "sheet.png").string());
        ASSERT_TRUE(inMemory);
        EXPECT_EQ(inMemory->rgba, picture.rgba) << "in memory, " << width << "x" << height;
    }
}

TEST_F(TextureFileTest, GivesNothingForAMissingTruncatedOrForeignFile) {
    // The first half of the file still holds the PNG signature and header, so cut.png begins like
    // a good picture and fails only later. text.png fails at the signature already.
    writePng(m_folder / "whole.png", pattern(64, 64, false), false, false);
    const std::string whole = *readFile(m_folder / "whole.png");
    writeFileDurably(m_folder / "cut.png", whole.substr(0, whole.size() / 2));
    writeFileDurably(m_folder / "text.png", "no picture");
    for (const char* name : {"absent.png", "cut.png", "text.png"}) {
        EXPECT_FALSE(readBack(m_folder / name)) << name;
        EXPECT_FALSE(readTexels((m_folder / name).string())) << name;
    }
}

TEST(TextureFile, HalvesToTheMeanOfEachTwoByTwoWithTheOddEdgeRepeated) {
    // One channel of three by three shown; the others follow it.
    const std::array<uint8_t, 9> values{0, 100, 7, 200, 255, 9, 40, 41, 250};
    Texels whole{3, 3, {}};
    for (const uint8_t value : values) whole.rgba.insert(whole.rgba.end(), {value, value, value, 255});
    const Texels half = halve(whole);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 2);
    // Adding 2 before dividing by 4 rounds to the nearest value: 557 / 4 gives 139 for a mean of
    // 138.75. At the right edge 7 and 9 count twice, at the bottom 40 and 41 do, and the corner
    // 250 counts four times and stays 250.
    const std::array<uint8_t, 4> expected{(0 + 100 + 200 + 255 + 2) / 4, (7 + 7 + 9 + 9 + 2) / 4,
                                          (40 + 41 + 40 + 41 + 2) / 4, 250};
    for (size_t texel = 0; texel < expected.size(); ++texel) {
        EXPECT_EQ(half.rgba[texel * 4], expected[texel]) << texel;
        EXPECT_EQ(half.rgba[texel * 4 + 3], 255) << texel;
    }
}

} // namespace mv::sdl
