/*
 * Drives the launch scenes one frame at a time and checks where each touch leads. A test opens a
 * scene, taps or waits, and then reads the scene's name, the shown nodes, the sounds heard, the
 * game in memory or the save files. Gold serves as the marker that tells these last two apart: a
 * test saves one amount, puts another into memory and sees which of them comes back. The title
 * needs its intro ended or played out before its buttons can be used.
 */
#include <gmock/gmock.h>

#include "app/ShellTest.h"
#include "app/Startup.h"
#include "engine/Assets.h"
#include "engine/Files.h"

namespace mv::app {
namespace {

class StartupTest : public ShellTest {
protected:
    // The touch ends the intro and does nothing more. Without a save, a second touch at the same
    // spot leads on to the team selection, so a test that wants the title itself must stop after
    // this one.
    static void openTitleAndSkipIntro() {
        open(route::MainTitleScene);
        tap(Point{5, 5});
    }
};

TEST(DisplayScales, ChangeJustAboveEachBound) {
    // Each bound belongs to the range below it: 1400 still gives 2 and 1, while 1401 gives 3 and
    // 1.5.
    const std::pair<float, DisplayScales> cases[] = {{400, {0.5f, 1}},  {401, {1, 1}},  {800, {1, 1}},
                                                     {801, {2, 1}},     {1400, {2, 1}}, {1401, {3, 1.5f}},
                                                     {2000, {3, 1.5f}}, {2001, {4, 2}}};
    for (const auto& [width, scales] : cases) EXPECT_EQ(displayScalesFor(width), scales) << width;
}

TEST_F(StartupTest, AnAssetsFolderWithoutPictureSheetsStopsTheLaunchAndSaysWhy) {
    // The scene has to run with the real assets first, so that the throw below can be put down to
    // the changed folder.
    open(route::LodingScene);
    EXPECT_EQ(sceneName(), "LodingScene");

    // The asset folder is a setting that outlives this test, so it is kept here and put back at
    // the end. A failed EXPECT does not leave the test, so the line that restores it is still
    // reached.
    const std::string assets = assetFolder();
    std::filesystem::create_directories(m_folder / "assets" / "Font");
    setAssetFolder(m_folder / "assets");
    EXPECT_THAT([] { open(route::LodingScene); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lack the picture sheet tu-sheet-2")));
    setAssetFolder(assets);
}

TEST_F(StartupTest, TheSplashOfTheSmallestWindowsFitsThem) {
    setWindow({256, 192}, 0.5f, 1);
    open(route::LodingScene);
    const Node* splash = find("Default-Landscape@2x~ipad.png");
    ASSERT_TRUE(splash);
    EXPECT_NEAR(splash->worldBox().width, 256, 0.5f);
    EXPECT_NEAR(splash->worldBox().height, 192, 0.5f);
}

TEST_F(StartupTest, TheStoryRunsItsCourseOrEndsInSilenceAtATouch) {
    open(route::StoryScene);
    // 42.31 seconds at 60 frames each make 2538.6, so 2537 to 2540 frames pass. That stays below
    // the 3000 frames after which framesUntil gives up with -1.
    EXPECT_NEAR(framesUntil(route::FstLoader), 42.31 * 60, 2);
    EXPECT_EQ(m_audio.music, "bgm-menu.mp3");
    // The three sounds are counted together, 10 to 12 in all, which leaves open how often each one
    // is heard.
    EXPECT_NEAR(timesHeard("hit1.mp3") + timesHeard("hit2.mp3") + timesHeard("hit3.mp3"), 11, 1);

    open(route::StoryScene);
    play(20 * 60);
    tap(Point{5, 5});
    EXPECT_EQ(sceneName(), "FstLoader");
    EXPECT_EQ(m_audio.music, "");
}

TEST_F(StartupTest, TheStoryIsDrawnAtTheResolutionFactorWithBordersOnOtherShapes) {
    // The cut measures 480 by 320 units. At factor 2 it is 960 by 640 pixels, which fills the
    // first window and leaves 160 pixels at either side and 40 above and below in the 1280 by 720
    // one.
    const TestWindow windows[] = {{{960, 640}, 2, 1}, {{1280, 720}, 2, 1}, {{1920, 1080}, 3, 1.5f}, {{480, 320}, 1, 1}};
    for (const auto& [size, factor, uiScale] : windows) {
        SCOPED_TRACE(size.width);
        setWindow(size, factor, uiScale);
        open(route::StoryScene);
        play(30); // the first cut has landed
        const Node* cut = find("st-1.png");
        ASSERT_TRUE(cut);
        const Rect box = cut->worldBox();
        EXPECT_NEAR(box.width, 480 * factor, 0.5f);
        EXPECT_NEAR(box.height, 320 * factor, 0.5f);
        EXPECT_NEAR(distance(box.centre(), Point{size.width / 2, size.height / 2}), 0, 0.5f);
    }
}

TEST_F(StartupTest, TheTitleMusicComesWithTheLogosBangAndNotWithASkip) {
    openTitleAndSkipIntro();
    const Node* logo = find("tu-logo.png");
    ASSERT_TRUE(logo);
    EXPECT_FLOAT_EQ(logo->scale(), 1);
    // Long past the moment of the bang, which an unskipped intro reaches within 55 frames, as the
    // second half shows.
    play(200);
    EXPECT_EQ(m_audio.music, "");
    EXPECT_EQ(timesHeard("title-bomb.mp3"), 0);

    // The logo appears with the bang, as it stands: the quake is all that shakes it.
    open(route::MainTitleScene);
    play(40);
    EXPECT_FALSE(find("tu-logo.png"));
    // Looks at every single frame, because a logo that grew into place would have the right scale
    // again by the end of the wait.
    for (int frame = 0; frame < 15; ++frame, play(1)) {
        if (const Node* shown = find("tu-logo.png")) {
            EXPECT_FLOAT_EQ(shown->scale(), 1) << frame;
        }
    }
    EXPECT_TRUE(find("tu-logo.png"));
    EXPECT_EQ(m_audio.music, "bgm-title.mp3");
    EXPECT_EQ(timesHeard("title-bomb.mp3"), 1);
}

TEST_F(StartupTest, AFirstGameGetsTheTutorialAndACompleteSave) {
    openTitleAndSkipIntro();
    EXPECT_FALSE(find("mt-load-bt.png"));
    tap(Point{5, 5});
    ASSERT_EQ(sceneName(), "TeamSelectScene");

    drag({600, 300}, {400, 300});
    tap("ui-selectbt.png");
    // The whole game is copied after the first tap, so that any change made by a second tap on the
    // same button shows up.
    const GameData chosen = game();
    tap("ui-selectbt.png");
    EXPECT_EQ(game(), chosen);
    ASSERT_GT(framesUntil(route::MainMenuScene), 0);
    EXPECT_EQ(game().MyTeam, 2);
    EXPECT_EQ(game().tutorialStage, TUTORIAL_WELCOME);
    EXPECT_EQ(savedGold(), kStartingGold);
    EXPECT_TRUE(saveFolder().isCurrentVersion());
}

TEST_F(StartupTest, OnlyStartAndOkLeadPastASave) {
    saveLeague(777);
    openTitleAndSkipIntro();
    // Without a save this touch would open the team selection; with one it must do nothing.
    tap(Point{5, 5});
    tap("mt-start-bt.png");
    tap("mt-load-bt.png");
    // Answers the question that the start button raised with no, after the load button has been
    // tried behind it. The 60 frames that follow give a wrongly started scene change time to show.
    pressBack();
    play(60);
    ASSERT_EQ(sceneName(), "MainTitleScene");
    EXPECT_FALSE(find("OK"));
    EXPECT_EQ(m_host.backMode, BACK_MODE_HOST);

    tap("mt-start-bt.png");
    tap("OK");
    tap("ui-selectbt.png");
    EXPECT_EQ(game().tutorialStage, TUTORIAL_OFF);
    // Choosing a team does not write at once, so the files still hold the old league here.
    EXPECT_EQ(savedGold(), 777);
}

// A new game left for the title by the hub's back button is still in its lesson; the saved game it loads is not.
TEST_F(StartupTest, LoadingShutsTheDoorOnTheMusicAndTheLesson) {
    saveLeague(777);
    game().tutorialStage = TUTORIAL_WELCOME;
    open(route::MainTitleScene);
    play(160); // the intro and one sway, after which the buttons stand
    ASSERT_EQ(m_audio.music, "bgm-title.mp3");

    tap("mt-load-bt.png");
    tap("mt-load-bt.png");
    EXPECT_EQ(m_audio.music, "");
    EXPECT_EQ(timesHeard("button.mp3"), 1);
    EXPECT_EQ(timesHeard("touch-start.mp3"), 1);
    EXPECT_EQ(timesHeard("bat-swing.mp3"), 1);
    EXPECT_EQ(timesHeard("title-bomb.mp3"), 2); // the logo's bang and the door's
    EXPECT_NEAR(framesUntil(route::SaveLoadScene), 30, 2);
    ASSERT_GT(framesUntil(route::MainMenuScene), 0);
    EXPECT_EQ(game().tutorialStage, TUTORIAL_OFF);
    EXPECT_EQ(game().MyGold, 777);
}

TEST_F(StartupTest, OnlyTheFirstLoadOfARunReadsTheFilesAndItVoidsAnOldBet) {
    startLeague(777);
    game().betSig = BET_LEFT;
    game().betMoney = 500;
    ASSERT_TRUE(saveGame(saveFolder(), game()));
    // Differs from the saved 777, so that the value found after the load must have come from the
    // files. The second round below turns this about: memory holds 2, the files 777, and 2 has to
    // stay.
    game().MyGold = 1;
    open(route::SaveLoadScene);
    EXPECT_EQ(framesUntil(route::MainMenuScene), 16);
    EXPECT_EQ(game().MyGold, 777);
    EXPECT_EQ(game().betSig, BET_NONE);

    game().MyGold = 2;
    open(route::SaveLoadScene);
    framesUntil(route::MainMenuScene);
    EXPECT_EQ(game().MyGold, 2);
}

TEST_F(StartupTest, ADamagedSaveIsNamedOnTheTitleAndLeftAlone) {
    for (const std::string file : {"MV1.DAT", "Team8-2.DAT"}) {
        // Writes the whole league anew, so that each round has just one torn file.
        saveLeague(777);
        ASSERT_TRUE(writeFileDurably(m_folder / file, "{ torn"));
        openTitleAndSkipIntro();
        tap("mt-load-bt.png");
        ASSERT_GT(framesUntil(route::SaveLoadScene), 0);
        ASSERT_GT(framesUntil(route::MainTitleScene), 0);
        EXPECT_TRUE(find("THE SAVE IS DAMAGED\n" + file));
        EXPECT_EQ(game().loadedSig, 0);
        EXPECT_EQ(readFile(m_folder / file), "{ torn");

        tap("OK");
        play(160);
        // A damaged save still counts as a save: starting anew asks before it is deleted.
        tap("mt-start-bt.png");
        EXPECT_TRUE(find("DELETE SAVE\nARE YOU SURE?"));
    }
}

} // namespace
} // namespace mv::app
