/*
 * Plays whole match days through the game's real screens by taps and drags, then compares the live
 * state and the save file with what the day should have left behind. A day runs in a fixed order:
 * openToday picks it on the schedule, fieldMySide sets the line-up, sitThroughTheMatch waits the
 * match out and tapOnToTheHub returns to MainMenuScene, from where the next day can start. The
 * steps share one session, and each relies on the screen where the one before it stopped. Tests
 * steer who wins by growing a team's level beforehand.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "match/MatchTest.h"
#include "notices/NoticeQueue.h"
#include "season/CardBoardView.h"
#include "season/DayRules.h"
#include "season/EventTeam.h"
#include "state/Saving.h"
#include "state/Standings.h"

namespace mv::season {
namespace {

using match::growTeam;
using match::kMyTeam;
using testing::ElementsAre;

// Counted in sixtieths of a second: 30 minutes of 60 seconds of 60 ticks make 108000.
constexpr int kHalfAnHour = 30 * 60 * 60;

/// Days that are played or watched by touch, through the real match.
class PlayedSeason : public testing::Test {
protected:
    PlayedSeason() {
        m_session.newGame(kMyTeam);
        m_session.run("set CurrentSeasonType 2034; set CurrentWeek 1; set CurrentDay 15; set seasonStartSig 0");
    }

    void openToday() {
        game().TrainCnt = 0;
        m_session.run("open ScheduleLayer; wait 20");
        while (m_session.find<notices::NoticeQueue>().isOpen()) m_session.run("back; wait 5");
        // Week 1 is passed whatever the current week is, so that only the day's place within a
        // week counts. A day numbered 1 becomes box kDaysPerWeek from the right, and one numbered
        // kDaysPerWeek becomes box 1.
        const int boxesFromTheRight = kDaysPerWeek + 1 - dayNumber({1, game().CurrentDay});
        m_session.run(fmt::format(R"(tap "ui-box1.png" #{}; wait 10)", boxesFromTheRight));
    }

    void fieldMySide() {
        m_session.run(R"(tap "ui-sc_start.png"; wait 10)");
        const std::optional<RosterMode> mode = rosterMode(game().GameKind);
        // A kind of game without a roster mode has no cards to place, so the line-up drag below is
        // left out and the match is started from VSScene.
        if (!mode) return m_session.run(R"(tap "ui-se_start.png"; until VSScene 3; wait 70; tap "ui-vs_start.png")");

        constexpr Point kFirstRow{100, 384};
        m_session.drag(kFirstRow, m_session.find<CardBoardView>().slotPosition(0));
        m_session.tap("ui-se_start.png");
        // Only the Single mode goes on to choose an item, which takes a confirmation and a second
        // tap on start.
        if (mode != RosterMode::Single) return;
        m_session.run(R"(wait 10; tap "item-skill13-1.png"; wait 10; tap "OK"; tap "ui-se_start.png")");
    }

    void sitThroughTheMatch() {
        m_session.untilScreen("MainGameLayer", 900);
        match::Match& match = m_session.find<match::MainGameLayer>().match();
        m_session.until("the brawl", 700, [&] { return match.m_iLive; });
        // Set only once the brawl is live. The wait below depends on it: at four times the speed,
        // half an hour of play fits into 108000 / 4 = 27000 ticks.
        match.m_fSpeed = 4;
        m_session.untilScreen("BridgeScene", kHalfAnHour / 4);
        m_session.until("what follows", 900, [&] { return m_session.screen() != "BridgeScene"; });
    }

    /// Gives the screens on the way.
    std::vector<std::string> tapOnToTheHub() {
        std::vector<std::string> screens;
        for (std::string screen; (screen = m_session.screen()) != "MainMenuScene";) {
            // The bridge passes by itself, so it is neither listed nor tapped, only waited out
            // below.
            if (screen != "BridgeScene") {
                screens.push_back(screen);
                const bool hasNext = screen == "ResultScene" || screen == "GetXPScene";
                m_session.run(hasNext ? R"(wait 200; tap "re-next.png")" : "wait 61; tap 50 50");
            }
            // Waiting for the name to change keeps a slow transition from listing and tapping the
            // same screen twice.
            m_session.until("the screen after " + screen, 900, [&] { return m_session.screen() != screen; });
        }
        return screens;
    }

    std::vector<std::string> playToday() {
        openToday();
        fieldMySide();
        sitThroughTheMatch();
        return tapOnToTheHub();
    }

    /// Plays my game if I want to and there is one; otherwise drops or skips the day.
    void spendToday(bool play) {
        const Pairing pairing = gameOfTheDay(game(), today(game()));
        const bool mine = whoes_game(pairing, kMyTeam) == DayKind::MyGame;
        if (play && mine && !isCancelled(pairing)) {
            growTeam(game(), kMyTeam, kMaxLevel); // everybody fit, and back in the line-up
            playToday();
        } else {
            openToday();
            // A game of mine that is not played has to be dropped; a day on which others play, or
            // nobody does, is skipped.
            m_session.tap(mine ? "ui-drop.png" : "ui-sc_skip.png");
            m_session.run(R"(wait 20; tap "OK"; wait 10)");
        }
    }

    void playOutTheYear(int firstPlayedPhase) {
        const int season = game().CurrentSeason;
        bool play = false;
        int days = 0;
        // The season number moves on when the year is over, which ends the loop. The limit of 100
        // stops a year that never ends, and the count below then fails.
        for (; game().CurrentSeason == season && days < 100; ++days) {
            SCOPED_TRACE(fmt::format("day {}", days + 1));
            // Once the phase is reached, play stays true for the rest of the year, also when the
            // phase changes again.
            play = play || game().CurrentSeasonType == firstPlayedPhase;
            ASSERT_NO_THROW(spendToday(play));
        }
        EXPECT_EQ(days, (kLastPostWeek + kLastTrainingWeek) * kDaysPerWeek);
    }

    static GameData saved() {
        GameData loaded;
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported and the caller goes on with whatever `loaded` holds.
        EXPECT_TRUE(LoadJob(saveFolder()).finish(loaded));
        return loaded;
    }

    drive::Session m_session;
};

TEST_F(PlayedSeason, AWonLeagueGameIsBookedAndSaved) {
    growTeam(game(), kMyTeam, 8);
    // A copy taken after growTeam, so that the gains measured below come from the day and not from
    // the growing.
    const GameData before = game();
    EXPECT_THAT(playToday(), ElementsAre("ResultScene", "GetXPScene"));

    GameData save = saved();
    EXPECT_EQ(today(save), (Date{1, 16}));
    EXPECT_GT(get_star(save, {1, 15}), 0);
    EXPECT_GT(save.MyGold, before.MyGold);
    EXPECT_EQ(save.myTeamData().WinCnt, 1);
    EXPECT_GT(save.myTeamData().Xp, before.myTeamData().Xp);
    EXPECT_GT(save.findPlayer(kMyTeam, CHAR_TEAM_HERO)->lv_xp, 0);
    // The games of the other teams on that day have to be booked along with mine.
    for (const int team : kTeams) EXPECT_EQ(save.TeamData[team].GameCnt, 1) << team;
    for (const PlayerStrt_& player : save.TeamPlayer[kMyTeam]) EXPECT_LE(player.lv_xp_add, 0);
}

TEST_F(PlayedSeason, ALostOneEndsTheDayAndMyStreak) {
    growTeam(game(), kMyTeam, 1);
    // This is the rival only while my team stands on sideA of the first pairing.
    const int rival = gameOfTheDay(game(), today(game())).sideB;
    growTeam(game(), rival, 8);
    // A streak that is already running makes the reset to 0 visible.
    game().StrghtWin = 3;
    playToday();

    GameData save = saved();
    EXPECT_EQ(today(save), (Date{1, 16}));
    EXPECT_EQ(get_star(save, {1, 15}), 0);
    EXPECT_EQ(save.StrghtWin, 0);
    EXPECT_EQ(save.myTeamData().LoseCnt, 1);
    EXPECT_EQ(save.TeamData[rival].WinCnt, 1);
}

TEST_F(PlayedSeason, AYearAtTheTopBringsOneTrophy) {
    // Read before the year is played, because CurrentSeason has moved on by the time the trophy is
    // checked.
    const int season = game().CurrentSeason;
    playOutTheYear(SEASON_REGULAR);
    EXPECT_THAT(std::span(game().Trophy_Array).first(2), ElementsAre(season, -1));
    EXPECT_EQ(game().Cup_Array[0], -1);
}

TEST_F(PlayedSeason, AComebackFromLastPlaceBringsOneCup) {
    const int season = game().CurrentSeason;
    playOutTheYear(SEASON_POST);
    EXPECT_THAT(std::span(game().Cup_Array).first(2), ElementsAre(season, -1));
    EXPECT_EQ(game().Trophy_Array[0], -1);
}

TEST_F(PlayedSeason, ABetIsPaidOnlyWhenItsTeamWins) {
    // On the first days of the post-season I, as the top seed, can only watch.
    m_session.run("set CurrentSeasonType 2035; set CurrentWeek 6");
    // Ranks count from index 1, which puts my team first; index 0 is only a filler.
    game().RegularRankingArray = {0, kMyTeam, 1, 2, 4, 5, 6, 7, 8};
    exChange_Regular_To_Post(game());

    const struct {
        BetSide side;
        int stakeFromTheTop;
        const char* outcome;
        int gold;
    } bets[] = {
        {BET_LEFT, 4, "2310", 6310}, // a fifth, at x2.31
        {BET_RIGHT, 2, "-6310", 0},  // all in
    };
    // The second bet is made with the gold left by the first: 5000 less a stake of 1000 plus 2310
    // gives 6310, and all of that is then lost. sideA is made strong both times, so the left bet
    // wins and the right one loses.
    for (const auto& [side, stake, outcome, gold] : bets) {
        const Date date = today(game());
        growTeam(game(), gameOfTheDay(game(), date).sideA, 8);
        openToday();
        m_session.run(fmt::format(R"(tap "ui-betting.png"; until "ui-vs_betting.png"; wait 20; tap "ui-vs_betting.png"
                                     wait 10; tap "mm-recuirt-bt1.png" #{}; tap "ui-box.png" #{}; tap "START")",
                                  3 - side, stake));
        sitThroughTheMatch();
        m_session.run(fmt::format(R"(expect BettingResult; expect "{}")", outcome));
        // The save must hold the new gold while the result is still on show, before anything is
        // tapped away.
        EXPECT_EQ(saved().MyGold, gold);
        tapOnToTheHub();
        EXPECT_EQ(game().MyGold, gold);
        EXPECT_EQ(game().CurrentDay, date.day + 1);
        m_session.run("expect watchSig 0; expect betSig 0; expect betMoney 0");
    }
}

} // namespace
} // namespace mv::season
