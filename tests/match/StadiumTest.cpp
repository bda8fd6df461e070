/*
 * Checks the stadium's pieces by what they show: which sprites are visible, their colours and
 * where they lie. Two tests build a ground on an empty node and step it by hand, with a Ballpark
 * that is never started beside it. The last one starts full matches in windows of several shapes
 * and compares boxes on the screen. All of them find their sprites through piecesOf, whose order
 * they depend on to read the clock and pick out one piece.
 */
#include <algorithm>

#include "MatchTest.h"
#include "ui/Metrics.h"

namespace mv::match {
namespace {

// Walks only shown nodes, so the size of the result tells how many pieces are visible at the
// moment. The sprites still belong to the layer, and the pointers are good only as long as it is.
std::vector<Sprite*> piecesOf(Node& layer, std::string_view frame) {
    std::vector<Sprite*> found;
    layer.walk(Node::Walk::Shown, [&](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && sprite->frameName() == frame) found.push_back(sprite);
    });
    return found;
}

/// The clock's rows from the bottom up.
std::string readClock(Node& layer) {
    std::string rows;
    for (const Sprite* lamp : piecesOf(layer, "ground_1_32.png")) {
        // A row has six lamps, and the space after it makes seven characters. A space is due at
        // lengths 6, 13, 20 and so on, where the remainder is 6.
        if (rows.size() % 7 == 6) rows += ' ';
        rows += lamp->color() == kYellow ? '#' : '.';
    }
    return rows;
}

TEST(Stadium, TheClockAndTheCamerasFollowTheMatch) {
    Ballpark park;
    Node layer;
    CtrlGround ground(layer, 20.99f);
    // Sets the seconds, runs five steps so that the ground takes them up, and returns how many of
    // the camera pieces are visible. The ground keeps its state between calls, so their order
    // matters.
    const auto play = [&](int seconds, MatchResult result) {
        ground.m_iWaveSeconds = seconds;
        for (int step = 1; step <= 5; ++step) ground.CtrlVisible(step, result);
        return piecesOf(layer, "ground_1_25.png").size();
    };

    EXPECT_LT(play(17, RESULT_OPEN), 7u); // no wave has come yet
    EXPECT_EQ(readClock(layer), "###..# .#...# .#...# .#...# ##.###");
    // A number of three digits does not fit the clock's two figures, and no lamp may be lit.
    play(100, RESULT_OPEN);
    EXPECT_EQ(readClock(layer).find('#'), std::string::npos);

    // The count goes down to 1 and then jumps up to 17, which tells the ground that a wave has
    // come. The same 17 showed fewer than 7 pieces before.
    play(1, RESULT_OPEN);
    EXPECT_EQ(play(17, RESULT_OPEN), 7u);
    EXPECT_EQ(play(9, RESULT_WON), 7u);
    // The clock reads 00 and not 09: once the match is decided, the seconds no longer count.
    EXPECT_EQ(readClock(layer), "###### #.##.# #.##.# #.##.# ######");
    EXPECT_EQ(play(17, RESULT_LOST), 0u);
}

TEST(Stadium, TheRibbonLightsUpFromDark) {
    Ballpark park;
    Node layer;
    CtrlGround ground(layer, 20.99f);
    // The first piece right of the board, which the red run reaches at its fifth step.
    const Sprite& piece = *piecesOf(layer, "ground_1_46.png")[1];

    // The reference stays on the same sprite, so its colour can be compared before and after the
    // steps.
    EXPECT_EQ(piece.color(), kBlack);
    for (int step = 1; step <= 70; ++step) ground.CtrlVisible(step, RESULT_OPEN);
    EXPECT_EQ(piece.color(), kRed);
}

TEST(Stadium, TheBoardsNameAndTheClockStayInSightUnderTheStatusBar) {
    for (const PixelSize size :
         {PixelSize{960, 640}, PixelSize{1136, 640}, PixelSize{1920, 1080}, PixelSize{2160, 1080}}) {
        SCOPED_TRACE(size.width);
        Ballpark park(MATCH_LEAGUE, 5, {.size = size});
        park.start();
        Node& scene = *director().runningScene();
        // The bar with its two faces, and the item slots beside it.
        std::vector<Rect> overhead;
        for (const std::string_view frame : {"mg-bar_1.png", "mg-smile_3.png", "mg-up_0.png"}) {
            for (const Sprite* piece : piecesOf(scene, frame)) overhead.push_back(piece->worldBox());
        }
        // Guards the helper below, which would call any box clear if no piece of the bar had been
        // found.
        ASSERT_GE(overhead.size(), 8u);
        const auto clear = [&](const Rect& box) {
            return std::ranges::none_of(overhead, [&](const Rect& above) { return box.intersects(above); });
        };
        for (int frame = 33; frame <= 43; ++frame) {
            for (const Sprite* letter : piecesOf(park.layer(), Name("ground_1_{}.png", frame))) {
                EXPECT_TRUE(clear(letter->worldBox())) << "letter " << frame;
            }
        }

        // Only the 3:2 window keeps the lamps on the board; elsewhere they stand on a plate of their own.
        const std::vector<Sprite*> plates = piecesOf(park.layer(), Name("ground-clock-plate-{}.png", sheetSuffix()));
        // The width of 960 is the 3:2 window of the list. The other three need exactly one plate.
        ASSERT_EQ(plates.size(), size.width == 960 ? 0u : 1u);
        for (const Sprite* plate : plates) EXPECT_TRUE(clear(plate->worldBox())) << "the clock's plate";
        for (const Sprite* lamp : piecesOf(park.layer(), "ground_1_32.png")) {
            const Rect box = lamp->worldBox();
            EXPECT_LE(box.top(), windowSize().height);
            EXPECT_TRUE(clear(box)) << "a lamp of the clock";
            for (const Sprite* plate : plates) {
                const Rect area = plate->worldBox();
                EXPECT_TRUE(area.contains(box.origin()) && area.contains({box.right(), box.top()}));
                // The plate must be drawn behind the lamps, or it would hide the clock it carries.
                EXPECT_LT(plate->z(), lamp->z());
            }
        }
    }
}

} // namespace
} // namespace mv::match
