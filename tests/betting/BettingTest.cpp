/*
 * Tests a bet from the odds to the payout. The first two tests call the rules directly on a
 * GameData of their own; the others send a drive session through the screens with short scripts of
 * taps, waits and expectations, and look at the shared game state between them. A bet is chosen in
 * two steps, first the side and then the stake, and takes money when START is pressed. Script
 * positions are in units, while those that drive::locate gives are in pixels, so they have to be
 * converted by the resolution factor.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "betting/Bet.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/Director.h"
#include "state/Booking.h"
#include "state/Characters.h"
#include "state/Standings.h"
#include "state/Wallet.h"
#include "team/InfoLayer.h"
#include "ui/Metrics.h"

namespace mv::betting {
namespace {

TEST(Odds, ComeFromTheWinRateAndTheStandings) {
    struct Form {
        int wins, games, rank, betOdd;
    };
    // Each row is one game, left side first, and the odds are in hundredths, so 381 means 3.81.
    // The last row has equal records and differs by rank alone, 110 against 120; the second has no
    // games played, where a win rate cannot be had by dividing.
    constexpr std::array<Form, 2> kGames[] = {
        {{{6, 10, 2, 110}, {3, 10, 7, 381}}},
        {{{0, 0, 1, 231}, {0, 0, 2, 308}}},
        {{{2, 10, 8, 486}, {8, 10, 1, 110}}},
        {{{9, 10, 1, 110}, {9, 10, 2, 120}}},
    };
    for (const auto& sides : kGames) {
        GameData data;
        data.WatchTeam = BET_LEFT;
        data.CurrentEnemy = BET_RIGHT;
        for (const BetSide side : {BET_LEFT, BET_RIGHT}) {
            // The sides count from 1 and also serve as team numbers here, so the left one finds
            // its form at index 0.
            const Form& form = sides[side - 1];
            data.TeamData[side] = {.WinCnt = form.wins, .GameCnt = form.games};
            data.RegularRankingArray[form.rank] = side;
        }
        for (const BetSide side : {BET_LEFT, BET_RIGHT}) {
            chooseSide(data, side);
            EXPECT_EQ(data.betOdd, sides[side - 1].betOdd);
        }
    }
}

TEST(Stakes, AreShownRoundedButNeverTakeMoreThanIHave) {
    GameData data;
    data.MyGold = 30;
    // The button shows a rounded share of the purse and the bet takes a truncated one. A share
    // that reads as 2 and stakes 1 lies between 1.5 and 2.
    EXPECT_EQ(chooseStake(data, 1), "2");
    EXPECT_EQ(data.betMoney, 1);

    // At the largest purse, an overflow or a rounding error in the share would leave something
    // other than 0.
    data.MyGold = kMaxMoney;
    chooseStake(data, kAllIn);
    placeBet(data);
    EXPECT_EQ(data.MyGold, 0);
}

/// The first day of the post-season, on which I, as the top seed, can only watch.
class Betting : public testing::Test {
protected:
    Betting() {
        m_session.run(
            "new-game 3; set TrainCnt 0; set CurrentSeasonType 2035; set CurrentWeek 6; set CurrentDay 15;"
            "set seasonStartSig 0");
        // Ranks start at 1 and slot 0 is a filler, so team 3, the one that new-game gave me, comes
        // first. The table has to be in place before the change to the post-season.
        game().RegularRankingArray = {0, 3, 1, 2, 4, 5, 6, 7, 8};
        exChange_Regular_To_Post(game());
    }

    void openWindow() {
        // Goes the whole way from the schedule to the open betting window, so it can be called
        // again after a test has left the scene.
        m_session.run(R"(open ScheduleLayer; wait 20; tap "ui-box1.png" #7; wait 10; tap "ui-betting.png"
                         until BetVsScene; until "ui-vs_betting.png"; wait 20; tap "ui-vs_betting.png"; wait 10)");
    }

    void choose(BetSide side, std::string_view stake) {
        // The buttons are found in the opposite order to the sides: left, 1, is button #2 and
        // right, 2, is button #1.
        m_session.run(fmt::format(R"(tap "mm-recuirt-bt1.png" #{}; tap "{}"; wait 1)", 3 - side, stake));
    }

    drive::Session m_session;
};

TEST_F(Betting, StartIsThereExactlyWhileSomethingIsStaked) {
    // A purse this small makes the half stake 5 and lets the smallest share truncate to 0, which
    // the last step needs.
    game().MyGold = 10;
    openWindow();
    m_session.run(R"(expect no "START"; expect "0.0%")");
    choose(BET_LEFT, "5");
    m_session.run(R"(expect "START"; expect betMoney 5; tap "mm-recuirt-bt1.png" #2; tap "ui-box.png" #6
                     expect betMoney 0; expect no "START")");
    choose(BET_LEFT, "5");
    // CLOSE stands among the stakes and is tapped like one, but drops the whole bet, side and odds
    // included.
    choose(BET_RIGHT, "CLOSE");
    m_session.run(R"(expect no "START"; expect betSig 0; expect betOdd 0)");
    // A stake that truncates to nothing takes START away again.
    choose(BET_LEFT, "5");
    m_session.run(R"(tap "mm-recuirt-bt1.png" #2; tap "ui-box.png" #1; expect betMoney 0; expect no "START")");
}

TEST_F(Betting, TheStakeIsShownOnTheSideThatItWouldGoTo) {
    openWindow();
    choose(BET_LEFT, "2500");
    // Picks the right side and then goes back without a new stake. The 2500 chosen for the left
    // must now stand with the right.
    m_session.run(R"(tap "mm-recuirt-bt1.png"; back; wait 2; tap "ui-vs_betting.png"; wait 10; expect betSig 2)");
    EXPECT_GT(drive::locate("2500").x, 480);
}

TEST_F(Betting, BackingOutCostsNothingAndEndsTheWatching) {
    for (const char* exit : {"back; until ScheduleLayer", R"(tap "ui-backbt.png"; until ScheduleLayer)",
                             R"(tap "ui-Chargebt.png"; expect NextScene 2080)"}) {
        openWindow();
        choose(BET_LEFT, "500");
        // The stake is chosen but START has not been pressed, so the purse must still be at 5000
        // whichever way out is taken. Each exit must also leave no bet behind, since the next
        // round starts from there.
        m_session.run(R"(tap "ui-close.png"; wait 2)");
        m_session.run(exit);
        m_session.run("expect watchSig 0; expect betMoney 0; expect betSig 0; expect MyGold 5000; expect betCnt 0");
    }
}

TEST_F(Betting, NothingChangesBehindTheClosingDoor) {
    openWindow();
    choose(BET_LEFT, "1000");
    // The first START takes the 1000 and begins to shut the door. A second one that got through
    // would leave 3000 and a betCnt of 2, and the side button would change betSig.
    m_session.run(R"(tap "START"; tap "mm-recuirt-bt1.png"; tap "START"; back; wait 2
                     expect betSig 1; expect betMoney 1000; expect MyGold 4000; expect betCnt 1; until BridgeScene)");
}

TEST_F(Betting, TheBookmakerStandsInTheLowerLeftCorner) {
    // Her rig keeps hidden copies of some parts; the one that is seen is the one placed.
    openWindow();
    const Size body = pictureSize("body30-4-1.png");
    const Point seen = drive::lookFor("body30-4-1.png").front().box.centre();
    // The y axis points up from the lower edge. A centre at half her width puts her left edge on
    // the window's own.
    EXPECT_NEAR(seen.x, 0.5f * body.width, 1);
    EXPECT_NEAR(seen.y, 0.7f * body.height, 1);
}

TEST_F(Betting, AnAllInIsPaidAtTheOddsThatWereShown) {
    openWindow();
    m_session.run(R"(expect "x3.09"; tap "mm-recuirt-bt1.png"; tap "ui-box.png" #2; tap "START"; expect MyGold 0)");
    bookWatchedMatch(game(), gameRandom(), m_session.host(), false);
    // The whole purse of 5000 was staked at 308 hundredths, and 5000 x 308 / 100 = 15400. As the
    // purse was at 0, the gold on the menu is the payout alone.
    m_session.run(R"(set NextScene 2053; until BettingResult; expect "15400"; wait 2; tap 50 50
                     until MainMenuScene; expect MyGold 15400; expect CurrentDay 16)");
}

TEST_F(Betting, AnUpperPlayerOpensFromFartherThanALowerOne) {
    struct Case {
        int team;
        float away; ///< units left of his portrait, the first in his row
        bool opens;
    };
    m_session.run("set WatchTeam 1; set CurrentEnemy 4; open BetVsScene; wait 90");
    // Each pair closes in on a limit: between 33 and 37 units for the upper team, between 18 and
    // 22 for the lower. He is first in his row, so no neighbour to his left can take the tap.
    for (const auto& [team, away, opens] :
         {Case{1, 33, true}, Case{1, 37, false}, Case{4, 18, true}, Case{4, 22, false}}) {
        const Point face = drive::locate(What_HeadName(game().GetPlayerInfoInSequenceArray(team, 0).name, team));
        const float unit = game().resolutionFactor;
        m_session.run(fmt::format("tap {} {}; wait 2", face.x / unit - away, face.y / unit));
        const auto* card = director().runningScene()->findChild<team::InfoLayer>();
        EXPECT_EQ(card->isOpen(), opens) << "team " << team << ", " << away << " units away";
        // An open card has to be closed, or the next tap would meet it instead of the faces.
        if (card->isOpen()) m_session.run("back; wait 2");
    }
}

TEST_F(Betting, TheCloseButtonLeavesTheStakesOfferedUntilOneIsTaken) {
    openWindow();
    // Closing the window with its button hides it but keeps the side that was picked, so the
    // stakes are still there without the side buttons when it is opened again. Taking a stake ends
    // that state.
    m_session.run(R"(tap "mm-recuirt-bt1.png"; expect "CLOSE"; tap "ui-close.png"; wait 2
                     expect "CLOSE"; expect no "mm-recuirt-bt1.png"; expect no "ui-money1.png"
                     tap "ui-vs_betting.png"; wait 2; expect no "mm-recuirt-bt1.png"
                     tap "500"; wait 2; expect no "CLOSE"; expect betMoney 500
                     tap "ui-vs_betting.png"; wait 2; expect "START")");
}

TEST_F(Betting, TheOtherSideTakesTheBetOverWhileTheStakesAreOffered) {
    openWindow();
    // The second tap comes before any stake is taken: side and odds change together, from 1 and
    // 231 to 2 and 308, and the 500 then goes to the right.
    m_session.run(R"(tap "mm-recuirt-bt1.png" #2; expect betSig 1; expect betOdd 231
                     tap "mm-recuirt-bt1.png" #1; expect betSig 2; expect betOdd 308; tap "500"; wait 2
                     expect no "CLOSE"; expect betMoney 500)");
    EXPECT_GT(drive::locate("500").x, 480);
}

TEST_F(Betting, ATapIsMeasuredFromTheFaceItStartedOn) {
    struct Case {
        float below; ///< units under the first upper face where the finger comes down, before it slides onto it
        bool opens;
    };
    m_session.run("set WatchTeam 1; set CurrentEnemy 4; open BetVsScene; wait 90");
    const Point face =
        drive::locate(What_HeadName(game().GetPlayerInfoInSequenceArray(1, 0).name, 1)) * (1 / game().resolutionFactor);
    // Both strokes end on the face itself and differ in where they begin. So it is the starting
    // point that decides: 25 units below still opens the card, 45 does not.
    for (const auto& [below, opens] : {Case{25, true}, Case{45, false}}) {
        m_session.run(fmt::format("press {} {}; move {} {}; release {} {}; wait 2", face.x, face.y - below, face.x,
                                  face.y, face.x, face.y));
        const auto* card = director().runningScene()->findChild<team::InfoLayer>();
        EXPECT_EQ(card->isOpen(), opens) << below << " units under the face";
        if (card->isOpen()) m_session.run("back; wait 2");
    }
}

TEST_F(Betting, TheBackKeyClosesAnOpenCardAsItClosesTheWindow) {
    m_session.run("set WatchTeam 1; set CurrentEnemy 4; open BetVsScene; wait 90");
    // The session's own tap takes pixels, so the position is passed on as it was found, unlike in
    // the scripts.
    m_session.tap(drive::locate(What_HeadName(game().GetPlayerInfoInSequenceArray(1, 0).name, 1)));
    // Counted after the card has opened, so its opening is not part of the difference.
    const int clicks = m_session.timesPlayed("button.mp3");
    m_session.run("back; wait 2; expect BetVsScene");
    EXPECT_FALSE(director().runningScene()->findChild<team::InfoLayer>()->isOpen());
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks + 2) << "the card's and the window's";
    EXPECT_EQ(m_session.timesPlayed("touch-start.mp3"), 1);
}

TEST_F(Betting, WhileTheGuideTalksAFaceTapDoesNothing) {
    m_session.run("set WatchTeam 1; set CurrentEnemy 4; set tutorialStage 2; open BetVsScene; wait 90");
    const int clicks = m_session.timesPlayed("button.mp3");
    m_session.tap(drive::locate(What_HeadName(game().GetPlayerInfoInSequenceArray(1, 0).name, 1)));
    m_session.wait(2);
    EXPECT_FALSE(director().runningScene()->findChild<team::InfoLayer>()->isOpen());
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks);
}

TEST(BettingBoard, LeavesEachTeamsLevelClearOfTheNamesAtBothWindows) {
    // The window size is set when a session is made, so each size gets a session of its own
    // instead of the fixture's.
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        drive::Session session({.size = size});
        session.run("new-game 3; set WatchTeam 1; set CurrentEnemy 4; open BetVsScene; wait 90");
        const std::vector<drive::Sighting> levels = drive::lookFor("LV 1");
        const std::vector<drive::Sighting> names = drive::lookFor("ui-se_namebox.png");
        ASSERT_EQ(levels.size(), 4u) << "each bar's level and its shadow";
        // Without this, a missing name box would leave the loops nothing to compare and the test
        // would pass.
        ASSERT_FALSE(names.empty());
        for (const drive::Sighting& level : levels) {
            for (const drive::Sighting& name : names) EXPECT_FALSE(level.box.intersects(name.box));
        }
    }
}

TEST_F(Betting, ThePayoutScreenShowsTheOutcomeAndClearsTheBet) {
    // A betSig that still names a side when the result opens means a lost bet, so the stake is
    // shown as a loss and no odds appear.
    m_session.run(R"(set betSig 2; set betMoney 1000; set betOdd 381; set betTag 5
                     open BettingResult; expect "-1000"; expect no "x3.81"; expect betMoney 0)");
    EXPECT_THAT(m_session.host().unlocked, testing::IsEmpty());
    // With betSig 10 the bet is won: 1000 at the odds of 381 left from the first round gives 3810.
    // The purse stays at 5000, so this screen shows the payout and does not add it.
    m_session.run(R"(set betSig 10; set betMoney 1000; open BettingResult; expect "3810"; expect "x3.81"
                     wait 2; tap 50 50; until MainMenuScene; expect betSig 0; expect betOdd 0; expect MyGold 5000)");
    EXPECT_THAT(m_session.host().unlocked, testing::Contains(ACHI_ALL_IN_WON));
}

} // namespace
} // namespace mv::betting
