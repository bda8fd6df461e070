/*
 * Settles ready-made results against a game record and checks the money, experience, counters and
 * next screen that follow, without playing a match. The fixture prepares a regular week and a won
 * match between two heroes. A test changes the data or the outcome and calls settle, which works
 * directly on the fixture's record. Several settlements in one test therefore build on each other
 * unless the record is put back.
 */
#include <gtest/gtest.h>

#include "host/ScriptedHost.h"
#include "match/Settlement.h"
#include "state/NewGame.h"
#include "state/Schedule.h"

namespace mv::match {
namespace {

constexpr int kMine = 3;
constexpr int kTheirs = 5;

class Settlement : public testing::Test {
protected:
    Settlement() {
        Init_GameData(data);
        Set_Fst_Data(data, random, kMine);
        data.CurrentSeasonType = SEASON_REGULAR;
        data.CurrentSeason = data.CurrentWeek = 2;
        data.CurrentEnemy = kTheirs;
        data.GameKind = MATCH_LEAGUE;
        // A win with 700 gold, 40 extra gold and 50 extra score, and one hero on each side, who
        // has earned 30 and 8 experience.
        outcome = {true, 700, 40, 50, {heroOf(kMine, 30)}, {heroOf(kTheirs, 8)}};
    }

    // The experience is added to a copy of the player's record. It reaches the game's own record
    // only if the settlement writes it back, which is what pendingXp looks for.
    Participant heroOf(int team, int experience) const {
        Participant hero{data.GetPlayerInfo(team, CHAR_TEAM_HERO), team, team == kMine};
        hero.record.lv_xp_add = experience;
        return hero;
    }
    int pendingXp(int team) const { return data.GetPlayerInfo(team, CHAR_TEAM_HERO).lv_xp_add; }
    SceneCode settle() { return settleMatch(data, random, host, outcome); }

    GameData data;
    Random random{1};
    ScriptedHost host;
    Outcome outcome;
};

TEST_F(Settlement, AWinPaysForStarsAndStreak) {
    data.StrghtWin = 11;
    data.JudgeBuySig = 2;
    EXPECT_EQ(settle(), SCENE_RESULT);
    EXPECT_EQ(data.GameResult, 3);
    EXPECT_EQ(data.MyGold, 700);
    // The sums are left open to show their parts. The first number is the outcome's own share, 40
    // gold here and 50 score below, and the rest, 84 and 227, is added by the settlement.
    EXPECT_EQ(data.MyExtraGold, 40 + 42 + 12 + 30);
    EXPECT_EQ(data.MyExtraScore, 50 + 200 + 15 + 12);
    EXPECT_EQ(data.MyExtraJewel, 1);
    // The bribe is used up by one with each match, from 2 to 1 here.
    EXPECT_EQ(data.JudgeBuySig, 1);
    EXPECT_EQ(data.TeamData[kMine].WinCnt, 1);
    EXPECT_EQ(data.TeamData[kTheirs].LoseCnt, 1);
    EXPECT_EQ(std::pair(pendingXp(kMine), pendingXp(kTheirs)), std::pair(30, 8));
}

TEST_F(Settlement, AFallenHeroCostsAStar) {
    outcome.left.push_back({.record = {.name = CHAR_ROSTER_00}, .team = kMine});
    // Only the hero is marked as fallen, and the result drops from 3 to 2.
    outcome.left[0].alive = false;
    settle();
    EXPECT_EQ(data.GameResult, 2);
}

TEST_F(Settlement, ALossKeepsTheLootAndAThirdOfTheExperience) {
    outcome.won = false;
    data.StrghtWin = 4;
    settle();
    EXPECT_EQ(std::tuple(data.GameResult, data.MyExtraScore, data.MyExtraGold), std::tuple(0, 0, 40));
    EXPECT_EQ(std::pair(data.StrghtWin, data.loseCnt), std::pair(0, 1));
    EXPECT_EQ(data.TeamData[kTheirs].XpAdd, 9);
    // A third of the 30 earned. The loot of 40 above is kept whole, while the score is lost.
    EXPECT_EQ(pendingXp(kMine), 10);
}

TEST_F(Settlement, TheKindDecidesWhatIsWrittenBack) {
    const struct {
        int kind, kindAfter, myXp, myGames, theirGames;
    } rows[] = {
        {MATCH_BAT_DAY, MATCH_LEAGUE, 30, 1, 1},
        {MATCH_1VS10, MATCH_LEAGUE, 30, 1, 1},
        {MATCH_MERCENARY_BATTLE, MATCH_MERCENARY_BATTLE, 0, 1, 0},
        {MATCH_R2B2, MATCH_R2B2, 0, 0, 0},
    };
    // The counters would add up from row to row, so each row starts from this copy.
    const GameData before = data;
    for (const auto& row : rows) {
        data = before;
        data.GameKind = row.kind;
        settle();
        // The opponents' experience is 0 in all the rows, although their hero brought 8 from the
        // match.
        EXPECT_EQ(std::tuple(data.GameKind, pendingXp(kMine), pendingXp(kTheirs), data.TeamData[kMine].GameCnt,
                             data.TeamData[kTheirs].GameCnt),
                  std::tuple(row.kindAfter, row.myXp, 0, row.myGames, row.theirGames));
    }
    EXPECT_EQ(data.TodaySpecial, CHAR_ROBOT);
}

// Two heroes share one code on my side and differ only in their team. Writing back by the code
// alone would leave 99 where my 30 belongs.
TEST_F(Settlement, AnotherTeamsHeroOnMySideDoesNotOverwriteMine) {
    data.GameKind = MATCH_HERO_BATTLE;
    outcome.left.push_back(heroOf(kTheirs, 99));
    settle();
    EXPECT_EQ(pendingXp(kMine), 30);
}

TEST_F(Settlement, TheFourthWinOfTheFinalLeadsToTheTrophy) {
    data.CurrentSeasonType = SEASON_POST;
    data.postGameSig = 1;
    data.WhichPostSeason = BRACKET_CHAMPION;
    data.CurrentWeek = kLastPostWeek;
    data.CurrentDay = 17;
    for (const int day : {18, 19, 20}) {
        vsStrt_& entry = scheduleEntry(data, SEASON_POST, kLastPostWeek - 1, day);
        entry.setSides(1, kTheirs, kMine);
        // My team is the second side. Days 18 and 19 end 0 to 2, two wins for me, and day 20 ends
        // 1 to 0, a loss. Today's win is the third, which is not enough.
        entry.setResults(1, day == 20, day == 20 ? 0 : 2);
    }
    EXPECT_EQ(settle(), SCENE_RESULT);

    // Yesterday's game becomes a win as well, so that today's is the fourth. The same standing
    // with a lost match, tried last, must not lead to the trophy.
    scheduleEntry(data, SEASON_POST, kLastPostWeek, 16).setResults(1, 0, 1);
    EXPECT_EQ(settle(), SCENE_POST_RESULT);
    outcome.won = false;
    EXPECT_EQ(settle(), SCENE_RESULT);
}

} // namespace
} // namespace mv::match
