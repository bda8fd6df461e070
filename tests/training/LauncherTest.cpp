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
    const std::tuple<int, int, const char*> cases[] = {
        {TRAIN_POWER_2, 1, "MoleGame"}, {TRAIN_POWER_1, 3, "Mini_RunGame"}, {TRAIN_DODGE_1, 4, "MiniTeamGame"}};
    for (const auto& [code, touches, name] : cases) {
        game().NextScene = code;
        start<Mini_RunGame_tutorial>();
        for (int touch = 1; touch <= touches; ++touch) {
            EXPECT_TRUE(find(touch < touches ? "TAP FOR MORE" : "TAP TO START")) << name;
            tap(windowCentre());
            play(40);
        }
        EXPECT_EQ(sceneName(), name);
    }
}

TEST_F(Launcher, ThePageIsLetteredInTheGamesLanguage) {
    game().NextScene = TRAIN_POWER_2;
    for (const auto& [language, page] :
         {std::pair{LANG_KOREAN, "mini_tuto_5-ko-2.png"}, std::pair{LANG_ENGLISH, "mini_tuto_5-en-2.png"}}) {
        game().textLanguage = language;
        start<Mini_RunGame_tutorial>();
        EXPECT_TRUE(find(page)) << page;
    }
}

} // namespace
} // namespace mv::training
