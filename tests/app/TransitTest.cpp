/*
 * Sends the game through the bridge scene and checks what is done behind the shut door before the
 * target opens. NextScene, together with the stake, the watching flag and the tutorial stage,
 * decides the target, and planTransit can be asked for it without opening a scene. Most tests
 * first write a league to the files and then change the gold in memory, so savedGold tells whether
 * and when the transit has saved. The save is spread over several frames, which the last two tests
 * use to break in on it.
 */
#include <vector>

#include "app/ShellTest.h"
#include "app/TransitPlan.h"
#include "engine/Notifications.h"

namespace mv::app {
namespace {

using TransitTest = ShellTest;

/// The only words behind the shut door are the opponent's.
const Label* shownTaunt() {
    const Label* taunt = nullptr;
    // The walk goes on after a find, so with several filled labels the last one visited would be
    // returned. Empty labels are passed over, and null is returned when none has text.
    director().runningScene()->walk(Node::Walk::Shown, [&taunt](Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && !label->text().empty()) taunt = label;
    });
    return taunt;
}

TEST_F(TransitTest, SavesSwapsSheetsAndMusicAsTheTargetNeeds) {
    // The two sheet names are a pair: gone is loaded before the transit and must be unloaded after
    // it, brought the other way round. An empty music name means silence.
    struct Case {
        SceneCode code;
        int watching;
        Route target;
        int frames;
        bool saves;
        const char* music;
        const char* gone;
        const char* brought;
    };
    // A match of my own takes 226 frames and a watched one 16, so watchSig alone makes a
    // difference of 210. The result is the one target here that is reached without a save.
    const Case cases[] = {
        {SCENE_MAIN_MENU, 0, route::MainMenuScene, 16, true, "bgm-menu.mp3", "re-sheet-2.plist", "mm-sheet-2.plist"},
        {SCENE_MATCH, 0, route::MainGameLayer, 226, true, "", "mm-sheet-2.plist", "MyGround_1_2.plist"},
        {SCENE_MATCH, 1, route::MainGameLayer, 16, true, "", "mm-sheet-2.plist", "MyGround_1_2.plist"},
        {SCENE_RESULT, 0, route::ResultScene, 16, false, "bgm-score.mp3", "MyGround_1_2.plist", "re-sheet-2.plist"},
        {SCENE_TRAIN, 0, route::TrainScene, 15, true, "bgm-train.mp3", "mm-sheet-2.plist", "tr-sheet-2.plist"},
        {SCENE_JEWEL_STORE, 0, route::MarketPaymentScene, 15, true, "bgm-title.mp3", "mm-sheet-2.plist",
         "mk-sheet-2.plist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        saveLeague(100);
        // The files hold 100 and memory 200, so savedGold gives 200 after a save and 100 if the
        // files were left alone.
        game().MyGold = 200;
        game().NextScene = c.code;
        game().watchSig = c.watching;
        audio().playMusic("bgm-title.mp3", Audio::Repeat::Loop);
        // Both sheets start out in the opposite state to the one expected, so that neither check
        // can pass without the transit doing its work.
        frames().loadSheet(c.gone);
        frames().unloadSheet(c.brought);

        open(route::BridgeScene);
        EXPECT_EQ(framesUntil(c.target), c.frames);
        EXPECT_EQ(savedGold(), c.saves ? 200 : 100);
        EXPECT_EQ(m_audio.music, c.music);
        EXPECT_FALSE(frames().isLoaded(c.gone));
        EXPECT_TRUE(frames().isLoaded(c.brought));
    }
}

TEST_F(TransitTest, AStakeOrTheTutorialChangesTheTarget) {
    GameData& data = game();
    data.NextScene = SCENE_LOAN;
    EXPECT_EQ(planTransit(data).target, route::MainMenuScene);

    // The stake stays set for the rest of the test: it turns the way to the main menu into the
    // betting result, but not when coming from the market, and the first match of the tutorial
    // goes ahead regardless.
    data.betMoney = 500;
    data.NextScene = SCENE_MAIN_MENU;
    EXPECT_EQ(planTransit(data).target, route::BettingResult);
    data.NextScene = SCENE_MAIN_MENU_FROM_MARKET;
    EXPECT_EQ(planTransit(data).target, route::MainMenuScene);

    data.NextScene = SCENE_MATCH;
    data.tutorialStage = TUTORIAL_FIRST_MATCH;
    EXPECT_EQ(planTransit(data).target, route::TutorialGameScene);
}

TEST_F(TransitTest, QuittingAWatchedGameNeitherLosesNorWinsItsStake) {
    struct Case {
        SceneCode code;
        int watching;
        BetSide bet;
        int gold;
        int savedGold;
    };
    // 1000 staked on a purse of 5000: into the game; after it was lost; after it paid 1500.
    const Case cases[] = {{SCENE_MATCH, 1, BET_RIGHT, 4000, 5000},
                          {SCENE_MAIN_MENU, 0, BET_RIGHT, 4000, 4000},
                          {SCENE_MAIN_MENU, 0, BET_WON, 5500, 5500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        saveLeague(5000);
        GameData& data = game();
        data.NextScene = c.code;
        data.watchSig = c.watching;
        data.betSig = c.bet;
        data.betMoney = 1000;
        // Odds are in hundredths: 1000 at 150 pays 1500, which makes 5500 out of the 4000 left
        // after staking.
        data.betOdd = 150;
        data.MyGold = c.gold;
        open(route::BridgeScene);
        // The stake of 1000 sends the two menu rows to the betting result and not to the menu, so
        // the target is asked for instead of being written into the table.
        ASSERT_GT(framesUntil(planTransit(data).target), 0);
        // While the watched game is still to come, the file gets the purse with the stake put
        // back, 4000 + 1000. Once the bet is decided, it gets the purse as it stands.
        EXPECT_EQ(savedGold(), c.savedGold);
        EXPECT_EQ(data.MyGold, c.gold) << "the game under way has the stake taken";
    }
}

TEST_F(TransitTest, AKoreanTauntIsSetInTheLatinFont) {
    startLeague(100);
    game().textLanguage = LANG_KOREAN;
    game().NextScene = SCENE_MATCH;
    open(route::BridgeScene);
    // The taunt is up as soon as open has played its one frame.
    const Label* taunt = shownTaunt();
    ASSERT_TRUE(taunt);
    EXPECT_EQ(taunt->font(), Font::Latin);
}

TEST_F(TransitTest, TheTauntLeavesTheDoorsLogoWholeAndFillsItsBalloonAlikeOnEveryWindow) {
    std::vector<float> fills;
    for (const int enemy : {1, 6}) {
        for (const TestWindow& window : kBothWindows) {
            SCOPED_TRACE(testing::Message() << enemy << " at " << window.size.width);
            setWindow(window);
            startLeague(100);
            game().NextScene = SCENE_MATCH;
            game().CurrentEnemy = enemy;
            game().textLanguage = LANG_KOREAN; // one size for every taunt
            open(route::BridgeScene);
            const Rect balloon = find("tu-Balloon.png")->worldBox();
            EXPECT_FALSE(balloon.intersects(find("tu-logo.png")->worldBox()));
            const Label* taunt = shownTaunt();
            ASSERT_TRUE(taunt);
            EXPECT_TRUE(balloon.contains(taunt->worldBox().centre()));
            // The ratio does not depend on the window: a balloon twice as high needs letters twice
            // as large to give the same value.
            fills.push_back(taunt->fontSize() / balloon.height);
        }
    }
    for (const float fill : fills) EXPECT_NEAR(fill, fills.front(), 0.001f) << "the same taunt size in its balloon";
}

TEST_F(TransitTest, QuittingFinishesTheSave) {
    // With the frame that open plays, the quit comes after 1 and after 8 frames, both before the
    // save has reached the files.
    for (const int framesPlayed : {0, 7}) {
        saveLeague(100);
        game().MyGold = 200;
        open(route::BridgeScene);
        play(framesPlayed);
        EXPECT_EQ(savedGold(), 100);
        postNotification(kWillQuit);
        // No frame is played after the notification, so the save must be complete by the time the
        // call returns.
        EXPECT_EQ(savedGold(), 200);
    }
}

TEST_F(TransitTest, AFailedSaveKeepsTheOldOneAndTheGameGoesOn) {
    saveLeague(100);
    game().MyGold = 200;
    open(route::BridgeScene);
    play(7);
    // Lies beside the save folder, so that the renaming moves no data and the old save comes back
    // untouched.
    const std::filesystem::path unplugged = m_folder.string() + "-unplugged";
    std::filesystem::rename(m_folder, unplugged);
    // The folder is away for this one frame, the one in which the transit tries to put the save in
    // place.
    play(1);
    std::filesystem::rename(unplugged, m_folder);

    EXPECT_GT(framesUntil(route::MainMenuScene), 0);
    EXPECT_EQ(savedGold(), 100);
    EXPECT_TRUE(takeSaveWarning());
}

} // namespace
} // namespace mv::app
