/*
 * Draws small scenes with the real painter and checks single pixels of the result. Some tests go
 * through the platform, which saves a picture to a file that is then loaded again; the others put
 * a painter on a software renderer and read its surface directly. World coordinates count upwards
 * from the bottom left while picture rows and texels count downwards from the top, so a probe's y
 * has to be turned over before it is compared with a drawing.
 */
#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/Canvas.h"
#include "engine/WorkLog.h"
#include "engine/sdl/Handles.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/Platform.h"

namespace mv {

namespace {

/// A rectangle of a picture, from its bottom left in design units, showing the texels from `from` to `to`.
std::array<Vertex, 4> quad(Point bottomLeft, Size size, Point from, Point to) {
    // The corners run counter-clockwise from the bottom left. Texel rows count downwards, so the
    // bottom corners take to.y and the top ones from.y; swapped, the picture would stand on its
    // head.
    const Point topRight = bottomLeft + Point{size.width, size.height};
    return {Vertex{bottomLeft, {from.x, to.y}}, Vertex{{topRight.x, bottomLeft.y}, to},
            Vertex{topRight, {to.x, from.y}}, Vertex{{bottomLeft.x, topRight.y}, from}};
}

Color colourAt(const std::filesystem::path& file, int x, int y) {
    const sdl::Handle<SDL_Surface> loaded(IMG_Load(file.c_str()));
    // Converting to RGB24 fixes three bytes a texel in the order red, green, blue, whatever the
    // file holds. Rows are stepped by the pitch, because a surface may pad them.
    const sdl::Handle<SDL_Surface> picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
    const auto* texel = static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch + x * 3;
    return {texel[0], texel[1], texel[2]};
}

/// A folder of its own for one test's files, gone when the test ends, however it ends.
struct ScratchFolder {
    // The process id keeps test programs that run at the same time out of each other's folders.
    explicit ScratchFolder(std::string_view name)
        : path(std::filesystem::temp_directory_path() /
               ("morvantle-" + std::string(name) + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    // A copy would delete the folder a second time, perhaps while the first owner still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path path;
};

} // namespace

TEST(Painter, DrawsASheetShownSmallFromItsHalfUnderAVeilAndBesideTheWholeOne) {
    Platform platform;
    const ScratchFolder scratch("painter");
    const std::filesystem::path sheet = scratch.path / "sheet.png";
    const std::filesystem::path shot = scratch.path / "shot.png";
    platform.savePicture(sheet, {64, 64}, {64, 64}, [](Canvas& canvas) {
        canvas.drawPolygon(nullptr, quad({0, 0}, {32, 64}, {}, {1, 1}), Tint{kRed});
        canvas.drawPolygon(nullptr, quad({32, 0}, {32, 64}, {}, {1, 1}), Tint{kBlue});
    });
    const auto texture = std::make_shared<Texture>(sheet.string());
    // The right half of the sheet, 32x64 texels, which is blue.
    const auto right = [](Point at, Size size) { return quad(at, size, {32, 0}, {64, 64}); };

    for (int picture = 0; picture < 60; ++picture) {
        platform.savePicture(shot, {64, 64}, {64, 64}, [&](Canvas& canvas) {
            canvas.beginVeil();
            // Shows 32x64 texels on 8x16 pixels, a quarter of their size each way, which is small
            // enough for the half-sized sheet.
            canvas.drawPolygon(texture.get(), right({0, 0}, {8, 16}), {});
            canvas.endVeil(255);
            // The same texels at full width and half height. One side at full size is enough to
            // call for the whole sheet.
            canvas.drawPolygon(texture.get(), right({32, 32}, {32, 32}), {});
            // Small again and straight after the large one, so the painter has to go back to the
            // half-sized sheet. It takes the red half to tell it from the others.
            canvas.drawPolygon(texture.get(), quad({56, 0}, {8, 16}, {0, 0}, {32, 64}), {});
        });
        SCOPED_TRACE(picture);
        EXPECT_EQ(colourAt(shot, 4, 56), kBlue) << "small, under the veil";
        EXPECT_EQ(colourAt(shot, 48, 16), kBlue) << "whole";
        EXPECT_EQ(colourAt(shot, 60, 56), kRed) << "small, after the whole";
        EXPECT_EQ(colourAt(shot, 24, 40), kBlack);
    }
    // Sixty pictures were drawn and the count is still 3, so it covers one picture and not the
    // sum.
    EXPECT_EQ(platform.drawCalls(), 3) << "the small pictures come from the half, the large one from the whole";
}

TEST(Painter, ClipsToTheInnermostRectangleUntilEachClipEnds) {
    Platform platform;
    const ScratchFolder scratch("clip");
    const std::filesystem::path shot = scratch.path / "shot.png";
    // Two pixels a unit, and the world counts upwards: units (8, 40) to (24, 56) are pixels (16, 16) to (48, 48).
    platform.savePicture(shot, {128, 128}, {64, 64}, [](Canvas& canvas) {
        canvas.beginClip({8, 40, 16, 16});
        // Both clips together leave units (16, 40) to (24, 56), which are pixels (32, 16) to (48,
        // 48). The inner clip alone reaches much further, so the probe at x = 56 shows whether the
        // outer one still holds.
        canvas.beginClip({16, 0, 48, 64});
        canvas.drawPolygon(nullptr, quad({0, 0}, {64, 64}, {}, {1, 1}), Tint{kRed});
        canvas.endClip();
        // The outer clip must be back in force here: this rectangle is 64 units high and would
        // otherwise paint the probe at (20, 100) green.
        canvas.drawPolygon(nullptr, quad({0, 0}, {16, 64}, {}, {1, 1}), Tint{kGreen});
        canvas.endClip();
        canvas.drawPolygon(nullptr, quad({40, 0}, {24, 24}, {}, {1, 1}), Tint{kBlue});
    });
    EXPECT_EQ(colourAt(shot, 40, 32), kRed) << "inside both";
    EXPECT_EQ(colourAt(shot, 56, 32), kBlack) << "inside the inner one only";
    EXPECT_EQ(colourAt(shot, 20, 32), kGreen) << "inside the outer one, after the inner ended";
    EXPECT_EQ(colourAt(shot, 20, 100), kBlack) << "below the outer one";
    EXPECT_EQ(colourAt(shot, 100, 100), kBlue) << "after both ended";
}

TEST(Painter, ClipsThatMeetAtAHalfPixelLeaveNoGapBetweenThem) {
    Platform platform;
    const ScratchFolder scratch("seam");
    const std::filesystem::path shot = scratch.path / "shot.png";
    // At two pixels a unit they meet at pixel 16.5; the left one's edge falls a hair short of it.
    platform.savePicture(shot, {128, 128}, {64, 64}, [](Canvas& canvas) {
        // If both edges went to the nearest pixel, the left clip would end at 16 and the right one
        // start at 17, leaving pixel 16 unpainted.
        canvas.beginClip({0, 0, std::nextafter(8.25f, 0.0f), 64});
        canvas.drawPolygon(nullptr, quad({0, 0}, {64, 64}, {}, {1, 1}), Tint{kRed});
        canvas.endClip();
        canvas.beginClip({8.25f, 0, 23.75f, 64});
        canvas.drawPolygon(nullptr, quad({0, 0}, {64, 64}, {}, {1, 1}), Tint{kGreen});
        canvas.endClip();
    });
    EXPECT_EQ(colourAt(shot, 15, 32), kRed);
    EXPECT_EQ(colourAt(shot, 16, 32), kGreen) << "the seam";
}

TEST(Painter, PutsAPreparedSheetOnTheCardABandAtATimeSoThatItsFirstDrawingReadsNothing) {
    using namespace std::chrono_literals;
    const ScratchFolder scratch("prepared");
    const std::filesystem::path file = scratch.path / "tall.png";
    constexpr int kRows = 1500; // three bands
    const sdl::Handle<SDL_Surface> tall(SDL_CreateRGBSurfaceWithFormat(0, 16, kRows, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(tall.get(), nullptr, SDL_MapRGBA(tall->format, 0, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(tall.get(), file.c_str()), 0);

    // The renderer draws into this surface and the painter works through the renderer. Declared in
    // this order they are destroyed in the reverse one, so nothing outlives what it draws on.
    const sdl::Handle<SDL_Surface> screen(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24));
    const sdl::Handle<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    sdl::Typefaces typefaces;
    sdl::Painter painter(*renderer, typefaces);
    const auto texture = std::make_shared<Texture>(file.string());
    painter.prepare(*texture);

    int pictures = 0;
    // The sheet gets ready over several pictures, so the loop keeps drawing empty ones and gives
    // other work a millisecond between them. The limit of 5000 turns a sheet that never gets ready
    // into a failure instead of an endless loop.
    for (; !painter.isReady(*texture) && pictures < 5000; ++pictures) {
        painter.begin({16, 16});
        painter.end();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(painter.isReady(*texture));
    EXPECT_GE(pictures, 3) << "a band of rows a picture";

    int reads = 0;
    // Counts decoding only. The listener holds a reference to the local counter and has to be
    // taken off again before the test returns.
    listenToWork([&](Work work, std::string_view, auto) { reads += work == Work::Decode; });
    painter.begin({16, 16});
    // Shows the bottom 16 rows, 1484 to 1500, which lie in the band that arrives last.
    painter.drawPolygon(texture.get(), quad({0, 0}, {16, 16}, {0, kRows - 16}, {16, kRows}), {});
    painter.end();
    listenToWork(nullptr);
    EXPECT_EQ(reads, 0);
    const auto* texel = static_cast<const uint8_t*>(screen->pixels) + 8 * screen->pitch + 8 * 3;
    EXPECT_EQ((Color{texel[0], texel[1], texel[2]}), kBlue) << "the last band too";
}

TEST(Painter, DrawsAnUprightPictureAtItsOwnSizeTexelForPixelWithoutAGraphicsDriver) {
    const ScratchFolder scratch("upright");
    const std::filesystem::path file = scratch.path / "stripes.png";
    constexpr int kWidth = 16;
    // Every third column is white, so a shift by one pixel puts white where black is expected, and
    // blending between columns would show as grey.
    const auto striped = [](int x) { return x % 3 == 1; };
    const sdl::Handle<SDL_Surface> stripes(SDL_CreateRGBSurfaceWithFormat(0, kWidth, 4, 32, SDL_PIXELFORMAT_RGBA32));
    for (int x = 0; x < kWidth; ++x) {
        const SDL_Rect column{x, 0, 1, 4};
        const uint8_t grey = striped(x) ? 255 : 0;
        SDL_FillRect(stripes.get(), &column, SDL_MapRGBA(stripes->format, grey, grey, grey, 255));
    }
    ASSERT_EQ(IMG_SavePNG(stripes.get(), file.c_str()), 0);

    constexpr int kLeft = 4;
    const sdl::Handle<SDL_Surface> screen(SDL_CreateRGBSurfaceWithFormat(0, 24, 4, 24, SDL_PIXELFORMAT_RGB24));
    const sdl::Handle<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(screen.get()));
    sdl::Typefaces typefaces;
    sdl::Painter painter(*renderer, typefaces);
    const auto texture = std::make_shared<Texture>(file.string());
    painter.begin({24, 4});
    painter.drawPolygon(texture.get(), quad({kLeft, 0}, {kWidth, 4}, {0, 0}, {kWidth, 4}), {});
    painter.end();

    for (int x = 0; x < screen->w; ++x) {
        const auto* pixel = static_cast<const uint8_t*>(screen->pixels) + 2 * screen->pitch + x * 3;
        // The picture starts at pixel 4, so its white columns 1, 4, 7, 10 and 13 must appear at
        // pixels 5, 8, 11, 14 and 17, with black everywhere else.
        const bool shown = x >= kLeft && x < kLeft + kWidth && striped(x - kLeft);
        EXPECT_EQ((Color{pixel[0], pixel[1], pixel[2]}), shown ? kWhite : kBlack) << "pixel " << x;
    }
}

} // namespace mv
