/*
 * Drives the screens that follow a match through a scripted session and checks that results,
 * experience and titles are booked once, shown properly and saved. A test writes its starting
 * state into the shared game data, by script or directly, then opens a scene and taps its way on,
 * for a league game from the result through the experience screen to the main menu. What came of
 * it is read from the game data, the pictures in sight, the host's counters or a save loaded
 * afresh. One test calls the booking function directly, without a scene.
 */
#include <algorithm>
#include <ranges>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "season/Honours.h"
#include "state/Saving.h"
#include "state/Standings.h"
#include "ui/Metrics.h"

namespace mv::season {
namespace {

using testing::Contains;

/// Starts where a match has just been won with two stars.
class AfterMatch : public testing::Test {
protected:
    AfterMatch() {
        m_session.run(
            "new-game 3; set CurrentSeasonType 2034; set CurrentWeek 1; set CurrentDay 15;"
            "set GameKind 1121; set GameNo 1; set MySide 1; set CurrentEnemy 5;"
            "set GameResult 2; set ResultStar 2; set StrghtWin 1; set MyExtraGold 700");
        // Fills the lineup of team 3 from its roster. starter() looks its players up through this
        // lineup, so it depends on the copy.
        std::ranges::copy(game().TeamHavePlayer[3], game().TeamSequenceArray[3].begin());
    }

    // Refers to the live player, so a test can change him through it. The lookup is not checked:
    // the slot must hold somebody from team 3.
    static PlayerStrt_& starter(int slot) { return *game().findPlayer(3, game().TeamSequenceArray[3][slot]); }

    // Reads the save into a separate object, so a value that was changed in memory but not written
    // shows up as a difference. A failed load is reported and the test goes on with what was
    // loaded, since an ASSERT cannot be used in a function that returns a value.
    static GameData saved() {
        GameData loaded;
        EXPECT_TRUE(LoadJob(saveFolder()).finish(loaded));
        return loaded;
    }

    static void reachTheFinal() {
        game().CurrentSeasonType = SEASON_POST;
        game().CurrentWeek = 8;
        game().postGameSig = 1;
        exChange_Regular_To_Post(game());
    }

    drive::Session m_session;
};

TEST_F(AfterMatch, ALeagueGameIsBookedOnceOnTheWayToTheHubAndSavedThere) {
    game().myTeamData().XpAdd = 20;
    starter(0).lv_xp = 10;
    starter(0).lv_xp_add = 40;
    // Kept so that the same player can be found in the save, whatever becomes of his place in the
    // lineup.
    const int id = starter(0).name;

    // After 30 frames the gold is already booked while the screen does not show the sum yet; the
    // counting up is display only. The streak of 1 brings no cheer, unlike the streak of 12
    // further down.
    m_session.run(R"(open ResultScene; wait 30; expect "YOU WIN!!"; expect no "5700"; expect MyGold 5700
                     expect CurrentDay 16
                     wait 120; expect "5700"; expect "Lv.2"; expect "UI_head13-17-1.png"
                     expect no "re-win.png")");
    EXPECT_EQ(drive::lookFor("ui-star.png").size(), 2u);
    // The detour to the ranking returns to the result screen, where a second booking could slip
    // in. The day and the gold in the save would show it.
    m_session.run(R"(tap "ui-sc_rank.png"; tap "re-next.png"; wait 2; expect "SEASON RANKING"
                     back; wait 2; tap "re-next.png"; until GetXPScene; until "LV++" 10; wait 9)");
    // The portrait squashes on its own, its name box stays as it is.
    const auto nameBoxes = drive::lookFor("ui-se_namebox.png");
    // Has to stop the test here, because the minimum and maximum of an empty range are undefined.
    ASSERT_GE(nameBoxes.size(), 2u);
    const auto [narrowest, widest] =
        std::ranges::minmax(nameBoxes | std::views::transform([](const auto& sight) { return sight.box.width; }));
    EXPECT_NEAR(narrowest, widest, 0.5f);
    m_session.run(R"(tap "re-next.png"; until MainMenuScene)");

    const GameData save = saved();
    EXPECT_EQ(save.CurrentDay, 16);
    EXPECT_EQ(save.MyGold, 5700);
    // 10 + 40 makes 50, and the rise to level 2 uses up 18 of it.
    EXPECT_EQ(save.findPlayer(3, id)->lv_xp, 32);
    EXPECT_EQ(save.My_Players[id - CHAR_ROSTER_00].lv, 2);
    EXPECT_EQ(m_session.host().interstitials, 1);
}

TEST_F(AfterMatch, AtTheTopLevelTheBarCountsToWhatWasBooked) {
    struct Case {
        int xp;
        const char* shown;
        int booked;
    };
    // 1000 + 50 stays below 1080 and is kept. 1070 + 50 passes it, and the bar goes to 0 instead
    // of carrying the remaining 40 over.
    for (const Case& top : {Case{1000, "1050/1080", 1050}, {1070, "0/1080", 0}}) {
        teamStrt_& team = game().myTeamData();
        team = {.lv = kMaxLevel, .Xp = top.xp, .XpAdd = 50};
        m_session.run(R"(open ResultScene; wait 120; expect "Lv.10")");
        EXPECT_EQ(game().myTeamData().Xp, top.booked);
        // The whole text is compared, because "0/1080" is also the tail of "1050/1080".
        EXPECT_TRUE(std::ranges::any_of(drive::look(), [&](const auto& sight) { return sight.name == top.shown; }))
            << top.shown;
    }
}

TEST_F(AfterMatch, ANewBestSpinsInAtItsOwnSize) {
    // The script stops as soon as the sign appears, so it is measured while still arriving.
    m_session.run(R"(set MyExtraScore 1250; open ResultScene; until "re-best.png" 200)");
    const auto signs = drive::lookFor("re-best.png");
    ASSERT_EQ(signs.size(), 1u);
    // However it is turned, a sign at its own size covers no more than a square of its diagonal.
    EXPECT_LT(signs.front().box.width, 1.5f * pictureSize("re-best.png").width);
}

TEST_F(AfterMatch, NextComesAFifthOfASecondAfterTheStarsHaveBeenCounted) {
    struct Case {
        int result;
        int stars;
        int nextFrame; ///< stars come every half second, and a call that finds none due ends them
    };
    // The calls come at frames 30, 60 and 90, and the button 12 frames after the last. Two stars
    // leave the call at 90 empty, a third star takes it, so both give 102; without stars the first
    // call ends it, 30 + 12 = 42. The script looks three frames before and three after.
    for (const Case& c : {Case{2, 3, 102}, Case{2, 2, 102}, Case{0, 0, 42}}) {
        SCOPED_TRACE(c.stars);
        m_session.run(
            fmt::format("new-game 3; set GameKind 1121; set CurrentEnemy 5; set GameResult {}; "
                        "set ResultStar {}; open ResultScene; wait {}; expect no \"re-next.png\"; wait 6; "
                        "expect \"re-next.png\"",
                        c.result, c.stars, c.nextFrame - 3));
    }
}

// The owner and his badge share the window with everything the player reads there, a new best's badge included.
TEST(StreakCheer, StandsClearOfTheBallparkAndThePanelsOnEitherWindow) {
    constexpr std::array<std::string_view, 5> kCheer{"re-win.png", "tu-head-smile.png", "tu-body.png",
                                                     "tu-left-hands-4.png", "tu-right-hands-2.png"};
    constexpr std::array<std::string_view, 7> kScreen{"re-ballpark.png", "re-gold_back.png",    "re-score.png",
                                                      "re-yourbest.png", "re-you_win_lose.png", "ui-star_2.png",
                                                      "re-best.png"};
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        // Built anew for each size, which is why this test does without the fixture and its
        // session. The window is measured only once this session exists.
        drive::Session session({.size = size});
        session.run(R"(new-game 3; set GameKind 1121; set CurrentEnemy 5; set GameResult 2; set ResultStar 2
                       set StrghtWin 12; set MyExtraScore 1250; open ResultScene; wait 20)");
        const Rect window = Rect::around(windowSize().centre(), windowSize());
        // From his landing, past the new best's arrival, to the badge's leaving.
        for (int frame = 20; frame < 200; frame += 10, session.wait(10)) {
            const std::vector<drive::Sighting> shown = drive::look();
            int parts = 0;
            for (const drive::Sighting& part : shown) {
                if (std::ranges::find(kCheer, part.name) == kCheer.end()) continue;
                ++parts;
                EXPECT_TRUE(window.contains(part.box.origin()) && window.contains({part.box.right(), part.box.top()}))
                    << part.name << " frame " << frame;
                for (const drive::Sighting& other : shown) {
                    if (std::ranges::find(kScreen, other.name) == kScreen.end()) continue;
                    EXPECT_FALSE(part.box.intersects(other.box))
                        << part.name << " on " << other.name << " frame " << frame;
                }
            }
            // Without this the loop would also pass with no cheer on the screen at all.
            EXPECT_GE(parts, 4) << frame;
        }
        // Makes sure that the new best's badge was really there to be kept clear of.
        EXPECT_FALSE(drive::lookFor("re-best.png").empty());
    }
}

TEST_F(AfterMatch, AnEventSkipsTheExperienceAndALongLosingStreakIsNoted) {
    // A single tap leads from the result to the main menu, where a league game needs a second one
    // on the experience screen.
    m_session.run(R"(set GameKind 2048; set CurrentEnemy 2048; set GameResult 0; set StrghtWin 0; set loseCnt 10
                     open ResultScene; until "re-next.png"; expect "YOU LOSE!"; expect no "ui-star.png"
                     tap "re-next.png"; until MainMenuScene)");
    EXPECT_THAT(m_session.host().unlocked, Contains(ACHI_LOSE_STREAK_10));
}

TEST_F(AfterMatch, TheOpponentLearnsTooAndWhoeverIsOutLeavesMyLineup) {
    starter(1).season_out = 1;
    // Team 5 is the opponent set by the fixture. The 18 points are what a first level costs, so
    // they are enough for one rise.
    game().findPlayer(5, CHAR_TEAM_HERO)->lv_xp_add = 18;
    const int level = game().findPlayer(5, CHAR_TEAM_HERO)->lv;
    bookPlayerXp(game(), gameRandom());
    EXPECT_EQ(game().findPlayer(5, CHAR_TEAM_HERO)->lv, level + 1);
    // Slot 0 is checked as well, so that a booking which empties the whole lineup does not pass.
    EXPECT_NE(game().TeamSequenceArray[3][0], CHAR_NONE);
    EXPECT_EQ(game().TeamSequenceArray[3][1], CHAR_NONE);
}

TEST_F(AfterMatch, TheVideoIsOfferedOnItsDayAndPaysOnceWhenWatched) {
    m_session.host().videos = 1;
    m_session.run(R"(open GetXPScene; expect no "WATCH!"; set CurrentDay 16
                     open GetXPScene; tap "WATCH!"; wait 30; expect no "WATCH!"; expect MyJewel 300)");
    EXPECT_EQ(m_session.host().videosStarted, 1);
    // The host reports a reward twice for one video. The first takes the jewels from 300 to 400,
    // the second must leave them there.
    for (int answer = 0; answer < 2; ++answer) {
        m_session.host().reward = 1;
        m_session.run("wait 2; expect MyJewel 400");
    }
}

TEST_F(AfterMatch, ATitleIsSavedAtOnceAndAReplayedFinalDoesNotAddAnother) {
    reachTheFinal();
    game().WhichPostSeason = BRACKET_LOSER;
    game().CurrentSeason = 4;
    game().Cup_Array[0] = 2;

    // The session may have played this sound before, so only the difference counts.
    const int swings = m_session.timesPlayed("bat-swing.mp3");
    // The tap after 30 frames comes too early and must not leave the scene. Opening it a second
    // time stands for the replayed final.
    m_session.run("open PostResult; wait 30; tap 50 50; wait 60; expect PostResult; open PostResult");
    EXPECT_EQ(m_session.timesPlayed("bat-swing.mp3"), swings); // its doors open in silence
    const GameData save = saved();
    // The new title goes in front of the old one, season 4 before 2, and the -1 behind them shows
    // that the second opening added nothing. The save is read before the scene is left.
    EXPECT_THAT(std::span(save.Cup_Array).first(3), testing::ElementsAre(4, 2, -1));
    EXPECT_EQ(save.Trophy_Array[0], -1);
    EXPECT_THAT(m_session.host().unlocked, Contains(ACHI_LOSER_CUP));

    // After 61 frames the tap counts. The signal that reachTheFinal() set to 1 has to be back at 0
    // by the time the matches are shown.
    m_session.run(R"(wait 61; tap 50 50; until ResultScene; until "re-next.png"; tap "re-next.png"
                     until PostMatches; expect postGameSig 0; wait 61; tap 50 50; until GetXPScene)");
}

} // namespace
} // namespace mv::season
