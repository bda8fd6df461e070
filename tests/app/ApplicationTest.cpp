/*
 * Checks how the design size follows from the window's size, and what going to the background and
 * back does to the director, the music and the game's pause flag.
 */
#include <gtest/gtest.h>

#include "app/Application.h"
#include "drive/Session.h"
#include "state/GameData.h"

namespace mv::app {

// One point can change the result: 400 wide gives 256x192, 401 gives 480x320. At 1280 wide the
// height decides, 800 or 768.
TEST(Application, ChoosesTheDesignSizeByWidthAndShape) {
    const std::pair<Size, Size> cases[] = {
        {{400, 240}, {256, 192}},     {{401, 240}, {480, 320}},     {{801, 480}, {960, 640}},
        {{1024, 600}, {1024, 768}},   {{1136, 640}, {1136, 640}},   {{1280, 800}, {1280, 800}},
        {{1280, 768}, {1280, 720}},   {{2048, 1536}, {2048, 1536}}, {{2560, 1600}, {1920, 1200}},
        {{2560, 1440}, {1920, 1080}},
    };
    for (const auto& [frame, design] : cases) EXPECT_EQ(designSizeFor(frame), design) << frame.width;
}

TEST(Application, ComingBackAsksOnlyARunningBrawlToPause) {
    drive::Session session;
    session.run("background");
    EXPECT_TRUE(director().isPaused());
    EXPECT_TRUE(session.audio().musicPaused);
    session.run("foreground");
    EXPECT_FALSE(director().isPaused());
    EXPECT_EQ(game().pauseSig, 0);

    // A brawl is running now, but without a background step before it, foreground must leave the
    // flag alone.
    game().brawlSig = 1;
    session.run("foreground");
    EXPECT_EQ(game().pauseSig, 0) << "it was not away";
    session.run("background; foreground");
    EXPECT_EQ(game().pauseSig, 1);
}

} // namespace mv::app
