/*
 * Drives the tutorial screen that stands between choosing a training and playing it. Each test
 * puts a code into NextScene, starts the screen, taps the middle of the window and looks at the
 * scene name or the pictures shown. Where a game should be reached, its route leads to an empty
 * Layer, so only the arrival is tested.
 */
#include "../ui/ScreenTest.h"
#include "training/Launcher.h"

namespace mv::training {
namespace {

using Launcher = ScreenTest;

TEST_F(Launcher, TheTouchAfterTheLastPictureStartsTheSessionsGame) {
    static constexpr RouteEntry kGames[] = {{route::MoleGame, buildScene<Layer>},
                                            {route::Mini_RunGame, buildScene<Layer>},
                                            {route::MiniTeamGame, buildScene<Layer>}};
    installRoutes(kGames);
    struct Case {
        int code, touches;
        const char* game;
        int bannersClosed; ///< only a session of one page closes the banner
    };
    for (const auto& [code, touches, name, bannersClosed] : {Case{TRAIN_POWER_2, 1, "MoleGame", 1},
                                                             {TRAIN_POWER_1, 3, "Mini_RunGame", 0},
                                                             {TRAIN_DODGE_1, 4, "MiniTeamGame", 0}}) {
        // The code must be in place before the screen starts, since it decides which pages and
        // which game follow. The banner count is cleared because the host is shared by the three
        // cases.
        game().NextScene = code;
        m_host.bannersClosed = 0;
        start<Mini_RunGame_tutorial>();
        for (int touch = 1; touch <= touches; ++touch) {
            // Checked before each touch, so a game that starts too early fails too. TRAIN_POWER_1
            // must still show the tutorial after two touches and be gone after the third.
            EXPECT_NE(sceneName(), name) << "after " << touch - 1 << " touches";
            tap(windowCentre());
            play(40);
        }
        EXPECT_EQ(sceneName(), name);
        EXPECT_EQ(m_host.bannersClosed, bannersClosed) << name;
    }
}

TEST_F(Launcher, WithoutASessionATouchLeadsNowhere) {
    static constexpr RouteEntry kGames[] = {{route::MiniColorFinder, buildScene<Layer>}};
    installRoutes(kGames);
    // A match is no training code, so the touch must leave the starting scene in place.
    game().NextScene = SCENE_MATCH;
    start<Mini_RunGame_tutorial>();
    tap(windowCentre());
    play(40);
    EXPECT_EQ(sceneName(), "under test");
}

TEST_F(Launcher, TheDuelsCalloutsAccumulate) {
    game().NextScene = TRAIN_DODGE_1;
    start<Mini_RunGame_tutorial>();
    // Counts the callouts visible now; the pictures are looked up again at each call.
    const auto shown = [] {
        int count = 0;
        for (const char* callout : {"mini_tuto_18-en-2.png", "mini_tuto_19-en-2.png", "mini_tuto_20-en-2.png"}) {
            count += find(callout) != nullptr;
        }
        return count;
    };
    for (int touch = 0; touch < 3; ++touch) {
        // The count is taken before the tap: 0 at first, then 1 and 2, and 3 after the loop. A
        // callout that replaced the one before it would stay at 1.
        EXPECT_EQ(shown(), touch);
        tap(windowCentre());
    }
    EXPECT_EQ(shown(), 3);
    EXPECT_TRUE(find("mini_tuto_17-en-2.png"));
}

TEST_F(Launcher, ThePageIsLetteredInTheGamesLanguage) {
    game().NextScene = TRAIN_POWER_2;
    for (const auto& [language, page] :
         {std::pair{LANG_KOREAN, "mini_tuto_5-ko-2.png"}, std::pair{LANG_ENGLISH, "mini_tuto_5-en-2.png"}}) {
        // The screen is started again for each language, after the language is set.
        game().textLanguage = language;
        start<Mini_RunGame_tutorial>();
        EXPECT_TRUE(find(page)) << page;
    }
}

} // namespace
} // namespace mv::training
