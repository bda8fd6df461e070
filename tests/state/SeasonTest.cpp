/*
 * Plays leagues day by day, or jumps to a chosen date, and checks the season rules: fixtures,
 * standings, post-season ladders, prizes, salary and the daily tick. A test builds a League,
 * overwrites fields of its GameData, then either moves time on through the League or calls one
 * rule function directly. The rules and the assertions share that one GameData, so the order of
 * set-up, move and check matters. The long run over many seasons looks for states that break the
 * general rules, while the shorter tests pin single values and boundaries.
 */
#include <set>

#include <gmock/gmock.h>

#include "League.h"
#include "state/Calendar.h"
#include "state/Characters.h"
#include "state/Levels.h"
#include "state/Loans.h"
#include "state/Market.h"
#include "state/SaveFormat.h"
#include "state/Standings.h"
#include "state/Wallet.h"

namespace mv {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap the
// call in ASSERT_NO_FATAL_FAILURE, or a broken state would be played on for the remaining days.
void expectInRange(const GameData& data) {
    for (const SaveFile& file : saveFiles()) ASSERT_TRUE(file.isSound(data)) << file.name;
    for (const int team : kTeams) {
        // A multiset keeps duplicates, so a player listed twice in one team counts 2 and fails. A
        // plain set would report 1 for him both times.
        std::multiset<int> ids;
        for (const PlayerStrt_& player : data.TeamPlayer[team]) {
            if (!player.exists()) continue;
            ids.insert(player.name);
            ASSERT_EQ(ids.count(player.name), 1u);
            ASSERT_TRUE(data.Do_I_Have_This_Shit(team, player.name));
            // The two limits differ: condition may stand at its maximum, but experience must stay
            // below its own, since reaching it should already have raised the level.
            ASSERT_LE(player.condition, MAX_CONDITION(player.lv));
            ASSERT_LT(player.lv_xp, MAX_XP_PLAYER(player.lv));
        }
    }
}

// Checks that each computer team's line-up names players it really has, none of them twice. My own
// team is left out, so its line-up may have gaps.
void expectFullSquads(const GameData& data) {
    for (const int team : kTeams) {
        if (team == data.MyTeam) continue;
        std::set<int> squad;
        // The number of places to fill depends on the team's level, so entries beyond that size
        // are not looked at.
        const int size = MAX_SLOT_CNT(data.TeamData[team].lv);
        for (int place = 0; place < size; ++place) {
            const int id = data.TeamSequenceArray[team][place];
            ASSERT_NE(data.findPlayer(team, id), nullptr) << "team " << team << " place " << place;
            ASSERT_TRUE(squad.insert(id).second) << "team " << team << " fields " << id << " twice";
        }
    }
}

void expectRegularSeasonPlayed(const GameData& data) {
    EXPECT_EQ(data.myTeamData().GameCnt, 30);
    for (int rank = 1; rank <= kTeamCount; ++rank) {
        const teamStrt_& team = data.TeamData[data.RegularRankingArray[rank]];
        EXPECT_GE(team.GameCnt, 25);
        EXPECT_EQ(team.WinCnt + team.LoseCnt, team.GameCnt);
        // Rank 1 has nobody above it, so it is compared with itself. Without the max it would read
        // slot 0, which is not a rank.
        EXPECT_LE(team.WinCnt, data.TeamData[data.RegularRankingArray[std::max(rank - 1, 1)]].WinCnt);
    }
}

// In the ladder the winner of a pairing stands in front of its two candidates: slot 2 must repeat
// slot 3 or 4, slot 4 repeats 5 or 6, slot 8 repeats 9 or 10, and slot 10 repeats 11 or 12.
void expectLaddersFinished(const GameData& data) {
    const auto& ladder = data.PostRankingArray;
    for (const int slot : {2, 4, 8, 10}) EXPECT_THAT(ladder[slot], testing::AnyOf(ladder[slot + 1], ladder[slot + 2]));
    const int top = data.WhichPostSeason == BRACKET_CHAMPION ? 1 : 7;
    EXPECT_THAT(ladder[0], testing::AnyOf(ladder[top], ladder[top + 1]));
    EXPECT_TRUE(std::ranges::all_of(ladder, isTeam));
}

class EveryTeam : public testing::TestWithParam<int> {};

TEST_P(EveryTeam, PlaysThroughManySeasons) {
    constexpr int kSeasons = 14; // long enough for the computer teams to reach the top level
    League league(GetParam(), GetParam());
    GameData& data = league.data;
    for (int day = 0; day < kSeasons * 12 * kDaysPerWeek; ++day) {
        // Read before the day passes, so that after a change of phase it still names the phase
        // that has just ended and whose final tables are to be checked.
        const int phase = data.CurrentSeasonType;
        const DayChange change = league.passDay();
        ASSERT_NO_FATAL_FAILURE(expectInRange(data));
        // A new week's transfers leave a gap until the next line-up.
        if (!change.newWeek) {
            ASSERT_NO_FATAL_FAILURE(expectFullSquads(data));
        }
        if (phase == data.CurrentSeasonType) continue;
        EXPECT_TRUE(change.seasonNotice);
        if (phase == SEASON_REGULAR) expectRegularSeasonPlayed(data);
        if (phase == SEASON_POST) expectLaddersFinished(data);
    }
    // The loop runs for 14 seasons of 12 weeks, so the calendar must stand exactly on the first
    // day of season 15. A day lost or gained anywhere on the way shows up here.
    EXPECT_THAT((std::array{data.CurrentSeason, data.CurrentSeasonType, data.CurrentWeek, data.CurrentDay}),
                ElementsAre(kSeasons + 1, SEASON_REGULAR, 1, kFirstDay));
    EXPECT_EQ(data.StartRankingArray[1], data.MyTeam);
    EXPECT_THAT(data.TeamHaveMercen[data.MyTeam], ElementsAre(CHAR_NONE, CHAR_NONE));
    EXPECT_THAT(data.TeamData, Contains(testing::Field(&teamStrt_::lv, kMaxLevel)));
}

INSTANTIATE_TEST_SUITE_P(Season, EveryTeam, testing::ValuesIn(kTeams));

// Starting over in a used GameData must give the same saves as a League built from nothing. Both
// sides use team 3 and seed 1, so whatever differs is left over from the earlier game.
TEST(Season, ANewGameForgetsTheOldOne) {
    League used(5);
    Save_Loan(used.data, 20, 4, 90000, 9000, LOAN_EQUIPMENT);
    for (int day = 0; day < 20; ++day) used.passDay();
    // The twenty days have already drawn random numbers. Without a new seed the two leagues would
    // differ by chance and not by leftovers.
    used.random.seed(1);
    Set_Fst_Data(used.data, used.random, 3);

    League fresh(3, 1);
    for (const SaveFile& file : saveFiles()) {
        // Empty offers keep the levels of their last players.
        if (file.name != "MV2.DAT") {
            EXPECT_EQ(file.encode(used.data), file.encode(fresh.data)) << file.name;
        }
    }
    EXPECT_EQ(used.data.TeamData, fresh.data.TeamData);
    EXPECT_FALSE(used.data.overdueWarning);
}

TEST(Season, ANewLeagueStartsFromTheSameValuesWhateverCameBefore) {
    League used(5);
    for (int day = 0; day < 40; ++day) used.passDay();
    GameData& data = used.data;
    // None of these values equals the one expected below, so a field that the new start fails to
    // reset cannot pass by luck.
    data.MyHeal = data.TrainCnt = data.xp2x_time = data.betMoney = data.StrghtWin = data.Market_Refresh = 9;
    data.FacilityLv = data.xp2x = 3;
    data.Market_Sell_Weapon.fill(7);
    Set_Fst_Data(data, used.random, 3);

    // The table copies the values as it is built, so it has to come after Set_Fst_Data.
    const struct {
        const char* field;
        int value, expected;
    } kFields[] = {
        {"MyGold", data.MyGold, 5000},
        {"MyJewel", data.MyJewel, 300},
        {"MyHeal", data.MyHeal, 5},
        {"CurrentSeason", data.CurrentSeason, 1},
        {"CurrentSeasonType", data.CurrentSeasonType, SEASON_REGULAR},
        {"CurrentWeek", data.CurrentWeek, 1},
        {"CurrentDay", data.CurrentDay, 15},
        {"seasonStartSig", data.seasonStartSig, 1},
        {"FacilityLv", data.FacilityLv, 1},
        {"xp2x", data.xp2x, 1},
        {"xp2x_time", data.xp2x_time, 0},
        {"TrainCnt", data.TrainCnt, 0},
        {"betMoney", data.betMoney, 0},
        {"StrghtWin", data.StrghtWin, 0},
        {"Market_Refresh", data.Market_Refresh, 0},
        {"balls", data.Market_Sell_Weapon[OBJ_BALL - OBJ_BALL], 500},
        {"heavy balls", data.Market_Sell_Weapon[OBJ_HEAVY_BALL - OBJ_BALL], 0},
        {"bats", data.Market_Sell_Weapon[OBJ_BAT - OBJ_BALL], 504},
        {"my players", static_cast<int>(std::ranges::count_if(data.TeamPlayer[3], &PlayerStrt_::exists)), 4},
        {"first in the standings", data.RegularRankingArray[1], 3},
        {"first in the start order", data.StartRankingArray[1], 3},
    };
    for (const auto& [field, value, expected] : kFields) EXPECT_EQ(value, expected) << field;

    EXPECT_THAT(std::span(data.TeamHavePlayer[3]).first(5),
                ElementsAre(CHAR_TEAM_HERO, CHAR_ROSTER_19, CHAR_ROSTER_20, CHAR_ROSTER_21, CHAR_NONE));
    // My_Players is indexed by character id, counted from CHAR_ROSTER_00, and not by place in the
    // team.
    EXPECT_EQ(data.My_Players[CHAR_TEAM_HERO - CHAR_ROSTER_00], Get_Fst_PlayerStrt(CHAR_TEAM_HERO));
    EXPECT_FALSE(data.My_Players[0].exists());
    for (const int team : kTeams) {
        EXPECT_EQ(data.TeamData[team].lv, 1) << team;
        if (team == 3) continue;
        EXPECT_EQ(std::ranges::count_if(data.TeamPlayer[team], &PlayerStrt_::exists), kRosterSize) << team;
        EXPECT_NE(data.TeamSequenceArray[team][0], CHAR_NONE) << team;
    }
}

TEST(Season, TheFirstOpponentIsNeverMyOwnTeam) {
    for (int seed = 1; seed <= 40; ++seed) {
        // Runs through the teams in turn: seed 1 gives team 2, seed 7 gives team 8, and seed 8
        // wraps round to team 1.
        const int team = seed % kTeamCount + 1;
        const League league(team, seed);
        EXPECT_TRUE(isTeam(league.data.CurrentEnemy));
        EXPECT_NE(league.data.CurrentEnemy, team) << "seed " << seed;
    }
}

TEST(Season, FixturesFollowTheStartRankingAndTheSeason) {
    League league;
    // Ranks count from 1, so slot 0 is only a filler. Team 3 is first, team 8 second and team 6
    // fourth, which makes the opening fixture of 3 against 6 a game of first against fourth.
    league.data.StartRankingArray = {0, 3, 8, 7, 6, 5, 4, 2, 1};
    const struct {
        int season, phase, week, day;
        std::array<int, 4> sides;
    } cases[]{
        {1, SEASON_REGULAR, 1, 15, {3, 6, -1, -1}},
        {1, SEASON_REGULAR, 1, 14, {-1, -1, -1, -1}},
        {1, SEASON_REGULAR, 3, 17, {MATCH_1VS10, 8, -1, -1}},
        {2, SEASON_REGULAR, 3, 17, {MATCH_ROYAL_RUMBLE, MATCH_ROYAL_RUMBLE, -1, -1}},
        {1, SEASON_REGULAR, 7, 17, {-1, -1, -3, -3}},
        {1, SEASON_TRAINING, 1, 16, {-1, -1, -1, -1}},
        {1, SEASON_TRAINING, 2, 20, {8, 3, -1, -1}},
    };
    // The rows for week 3, day 17 differ only in the season, and the event changes with it, so the
    // season must be set before each lookup. Day 14 lies before the first day of a week and gives
    // no game.
    for (const auto& c : cases) {
        league.data.CurrentSeason = c.season;
        const vsStrt_ day = Get_Game_Schedule(league.data, c.phase, c.week, c.day);
        EXPECT_EQ((std::array{day.Game1A, day.Game1B, day.Game2A, day.Game2B}), c.sides) << c.week << "/" << c.day;
    }
}

// Two series run side by side in week 6 and end at three wins. Game 1 goes to side B by 3-0 on
// days 15 to 17; game 2 goes to side A by 3-1, with its last win on day 19.
TEST(Season, ADecidedSeriesCancelsOnlyItsRemainingGames) {
    League league;
    GameData& data = league.data;
    exChange_Regular_To_Post(data);
    // Save_Game_Score is given no date, so the calendar has to be moved first. The winner gets 1
    // and the loser 0.
    const auto win = [&](int day, int gameNo, bool sideA) {
        league.goTo(SEASON_POST, 6, day);
        Save_Game_Score(data, gameNo, sideA, !sideA);
    };
    for (const int day : {15, 16, 17}) win(day, 1, false);
    for (const int day : {15, 16, 18, 19}) win(day, 2, day != 16);

    const vsStrt_ day19 = Get_Game_Schedule(data, SEASON_POST, 6, 19);
    const vsStrt_ day20 = Get_Game_Schedule(data, SEASON_POST, 6, 20);
    // Game 1 was decided on day 17, so its days 19 and 20 read -3. Game 2 was still open on day 19
    // and keeps that result; only its day 20 is cancelled.
    EXPECT_THAT((std::array{day19.Game1AR, day20.Game1AR, day19.Game2AR, day20.Game2AR}), ElementsAre(-3, -3, 1, -3));
    Calc_Post_Result(data);
    EXPECT_EQ(data.PostRankingArray[4], data.RegularRankingArray[4]);
    EXPECT_EQ(data.PostRankingArray[10], data.RegularRankingArray[7]);
    // Both winners have moved up one step, but the next round has not been played, so slot 2 still
    // holds its marker.
    EXPECT_EQ(data.PostRankingArray[2], GAME_CANCELLED);
}

TEST(Season, AFinalEndsAtFourWinsAndOnlyMyBracketNamesTheChampion) {
    League league;
    GameData& data = league.data;
    exChange_Regular_To_Post(data);
    data.CurrentSeasonType = SEASON_POST;
    data.WhichPostSeason = BRACKET_CHAMPION;
    // The earlier rounds are not played here, so the finalists that they would have produced are
    // entered by hand.
    data.PostRankingArray[2] = data.RegularRankingArray[2];
    data.PostRankingArray[8] = data.RegularRankingArray[6];
    // Writes straight into the schedule without moving the calendar, so results can be entered for
    // whatever date the test needs.
    const auto play = [&](int week, int day, int gameNo, bool sideA) {
        scheduleEntry(data, SEASON_POST, week, day).setResults(gameNo, sideA, !sideA);
    };
    const auto result = [&](int week, int day, int gameNo) {
        return Get_Game_Score(data, SEASON_POST, week, day).pairing(gameNo).resultA;
    };
    // The upper final stands 3-1 after four games; the lower one is swept by its side B.
    for (const auto& [week, day, sideA] : {std::tuple{8, 18, true}, {8, 19, true}, {8, 20, false}, {9, 16, true}})
        play(week, day, 1, sideA);
    for (const auto& [week, day] : {std::pair{8, 17}, {8, 18}, {8, 19}, {9, 15}}) play(week, day, 2, false);

    Calc_Post_Result(data);
    EXPECT_EQ(data.PostRankingArray[0], GAME_NOT_PLAYED) << "the other bracket's champion is not mine";
    // Both games still read -1, unplayed: the upper final needs another win, and the lower one is
    // not cancelled while its bracket is not mine.
    EXPECT_THAT((std::array{result(9, 17, 1), result(9, 16, 2)}), ElementsAre(-1, -1));

    play(9, 17, 1, true);
    // The fourth win makes it 4-1, so the upper final's days 18 and 20 read -3 even before
    // Calc_Post_Result runs again. The lower final is still untouched.
    EXPECT_THAT((std::array{result(9, 18, 1), result(9, 20, 1), result(9, 19, 2)}), ElementsAre(-3, -3, -1));
    Calc_Post_Result(data);
    EXPECT_EQ(data.PostRankingArray[0], data.PostRankingArray[1]);

    // With the same results but the other bracket as mine, the champion becomes side B of the
    // lower final, the team put into slot 8 above.
    data.WhichPostSeason = BRACKET_LOSER;
    Calc_Post_Result(data);
    EXPECT_EQ(data.PostRankingArray[0], data.RegularRankingArray[6]);
    Check_Cancel_PostGame(data, 9, BRACKET_LOSER);
    EXPECT_THAT((std::array{result(9, 16, 2), result(9, 17, 2), result(9, 19, 2)}), ElementsAre(-3, -3, -3));
}

TEST(Season, StartingUpMarksEveryGameUnplayedAndKeepsTheChampion) {
    League league;
    GameData& data = league.data;
    // Slot 0 names the champion and has to survive the start-up. The same value in all the slots
    // shows that it is the only one kept.
    data.PostRankingArray.fill(4);
    for (const int week : {1, 9}) scheduleEntry(data, SEASON_POST, week, 20).setResults(2, 1, 0);
    scheduleEntry(data, SEASON_TRAINING, 3, 20).setResults(1, 3, 0);
    Init_GameData(data);

    EXPECT_EQ(data.PostRankingArray[0], 4);
    EXPECT_THAT(std::span(data.PostRankingArray).subspan(1), testing::Each(GAME_CANCELLED));
    for (const auto& [phase, week] : {std::pair{SEASON_POST, 1}, {SEASON_POST, 9}, {SEASON_TRAINING, 3}}) {
        const vsStrt_ day = Get_Game_Score(data, phase, week, 20);
        EXPECT_THAT((std::array{day.Game1AR, day.Game1BR, day.Game2AR, day.Game2BR}), testing::Each(-1));
    }
}

TEST(Season, TheStandingsRankByWinsThenLossesThenFormThenRatioAndLeaveTiesInPlace) {
    // Teams 1 to 3 as {wins, losses, games, level}; the others have not played. Then the standings that they make.
    using Record = std::array<int, 4>;
    // In the second case teams 1 and 3 both have one win, and team 3 goes ahead with one loss
    // against two. In the third, level 4 beats level 1, and then 2 wins in 3 games beat 2 in 4. In
    // the fourth, team 3 passes team 2 with 1 in 1 against 1 in 2, while team 1, with no games to
    // divide by, stays first.
    const struct {
        std::array<Record, 3> teams;
        std::array<int, kTeamCount> ranking;
    } cases[]{
        {{{{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}}}, {1, 2, 3, 4, 5, 6, 7, 8}},
        // Wins first, then fewer losses.
        {{{{1, 2, 3, 1}, {3, 0, 3, 1}, {1, 1, 2, 1}}}, {2, 3, 1, 4, 5, 6, 7, 8}},
        // Equal wins and losses: the higher level, then the better ratio.
        {{{{2, 1, 3, 1}, {2, 1, 3, 4}, {2, 1, 4, 4}}}, {2, 3, 1, 4, 5, 6, 7, 8}},
        // A team without games is never moved by its ratio.
        {{{{1, 0, 0, 2}, {1, 0, 2, 2}, {1, 0, 1, 2}}}, {1, 3, 2, 4, 5, 6, 7, 8}},
    };
    for (const auto& c : cases) {
        League league;
        for (const int team : kTeams) {
            const auto [wins, losses, games, level] = team <= 3 ? c.teams[team - 1] : Record{0, 0, 0, 1};
            league.data.TeamData[team] = {.lv = level, .WinCnt = wins, .GameCnt = games, .LoseCnt = losses};
        }
        Save_Regular_Rank(league.data);
        EXPECT_TRUE(std::ranges::equal(std::span(league.data.RegularRankingArray).subspan(1), c.ranking))
            << testing::PrintToString(league.data.RegularRankingArray);
    }
}

TEST(Season, WinningEverythingPaysBothPrizesOnce) {
    League league;
    while (league.data.CurrentSeasonType != SEASON_TRAINING) league.myGameNo() ? league.play(3) : league.skip();
    // The two prizes are 10 and 50 jewels. A prize paid twice would raise the sum, and gold must
    // not change at all.
    EXPECT_EQ(league.data.MyJewel, kStartingJewels + 10 + 50);
    EXPECT_EQ(league.data.MyGold, kStartingGold);
    EXPECT_THAT(league.host.unlocked, ElementsAre(ACHI_REGULAR_FIRST));
}

TEST(Season, AfterAnEventWithoutOpponentThreeGamesArePlayedAndOneTeamSitsOut) {
    for (const int me : kTeams) {
        League league(me);
        // The event replaces my opponent, so seven other teams are left. They make three pairs,
        // which gives six teams one game each and leaves one without.
        Save_All_Enemies_Game_Result_Two_Team(league.data, league.random, me, MATCH_HERO_BATTLE);
        EXPECT_EQ(league.data.myTeamData().GameCnt, 0);
        EXPECT_EQ(std::ranges::count(league.data.TeamData, 1, &teamStrt_::GameCnt), 6);
    }
}

TEST(Season, ResultsAreStoredOnTheRightSide) {
    League league;
    league.goTo(SEASON_TRAINING, 3, 15); // away games
    // Five below the limit with 20 to come: the gold must stop at the maximum, not pass it.
    league.data.MyGold = kMaxMoney - 5;
    league.data.MyExtraGold = 20;
    league.play(2);
    // Set after the first game, so that the zero at the end can only come from the drop.
    league.data.StrghtWin = 4;
    league.drop();

    const ScheduleWeek& week = league.data.TrainGameInfoArray[3];
    EXPECT_THAT((std::array{week[1].Game1AR, week[1].Game1BR, week[2].Game1AR, week[2].Game1BR}),
                ElementsAre(0, 2, 1, 0));
    EXPECT_EQ(league.data.MyGold, kMaxMoney);
    EXPECT_EQ(league.data.StrghtWin, 0);
    EXPECT_EQ(league.data.myTeamData().GameCnt, 0);
}

TEST(Season, ALostEventIsGameOneAndLeavesTheTeamsAlone) {
    League league;
    league.data.GameKind = MATCH_ROYAL_RUMBLE;
    // Deliberately the wrong game number: an event has to be booked as game 1 whatever stands
    // here.
    league.data.GameNo = 2;
    league.data.GameResult = 0;
    const auto teams = league.data.TeamData;
    league.data.MyBest = 900;
    league.data.MyExtraScore = 40;
    bookPlayedMatch(league.data, league.random, league.host);

    const vsStrt_& day = league.data.RegularPostGameInfoArray[1][1];
    EXPECT_THAT((std::array{day.Game1AR, day.Game1BR}), ElementsAre(0, 1));
    EXPECT_EQ(league.data.TeamData[league.data.MyTeam].lv, teams[league.data.MyTeam].lv);
    EXPECT_EQ(league.data.MyBest, 900) << "a score below the best leaves it";
    EXPECT_EQ(league.data.MyExtraScore, 0);
}

TEST(Season, AStreakOfTwentyEarnsBothStreakAchievements) {
    // The number is the streak held before the game. With 19 the second achievement stays locked,
    // although one more game is then played; with 20 it is earned.
    for (const auto& [streak, both] : {std::pair{19, false}, std::pair{20, true}}) {
        League league;
        league.data.StrghtWin = streak;
        league.play(1);
        EXPECT_THAT(league.host.unlocked, Contains(ACHI_WIN_STREAK_5));
        EXPECT_EQ(std::ranges::count(league.host.unlocked, ACHI_WIN_STREAK_20), both ? 1 : 0) << streak;
    }
}

TEST(Season, OnlyAWinningBetIsPaid) {
    for (const bool leftWins : {true, false}) {
        League league;
        exChange_Regular_To_Post(league.data);
        league.goTo(SEASON_POST, 6, 15);
        league.data.betSig = BET_LEFT;
        league.data.betMoney = 1000;
        // Odds are in hundredths, so a stake of 1000 at 381 pays 1000 * 381 / 100 = 3810. The bet
        // is written directly into the fields, without taking the stake, so a lost one leaves the
        // gold as it was.
        league.data.betOdd = 381;
        league.watch(2, leftWins);
        EXPECT_EQ(league.data.MyGold, kStartingGold + (leftWins ? 3810 : 0));
        EXPECT_EQ(league.data.betSig, leftWins ? BET_WON : BET_LEFT);
    }
}

TEST(Season, AWeeksSalaryStaysOwedUntilItIsPaid) {
    League league;
    GameData& data = league.data;
    league.goTo(SEASON_REGULAR, 1, 20);
    league.skip();
    EXPECT_EQ(data.salarySig, 1);
    league.skip();
    league.skip();
    EXPECT_EQ(data.salarySig, 1);

    const int jewels = data.MyJewel;
    // Paying on this team's account earns as many jewels as the team has levels, and the function
    // returns that number.
    EXPECT_EQ(paySalary(data), data.myTeamData().lv);
    EXPECT_EQ(data.MyJewel, jewels + data.myTeamData().lv);
    // One more day has to pass to show that a paid salary is not claimed again on the next tick.
    league.skip();
    EXPECT_EQ(data.salarySig, 0);
}

TEST(Season, AGivenUpDayCountsTheBribeDownAndADropAlsoEndsTheWinningStreak) {
    // A bribe goes from 3 to 2 but stays at 0 when there is none, never below. Skipping keeps the
    // streak of 4 and adds no loss; dropping clears the streak and counts one.
    constexpr struct {
        bool drop;
        int bribe;
        int bribeAfter;
        int streakAfter;
        int lossesAfter;
    } kCases[]{{false, 3, 2, 4, 0}, {false, 0, 0, 4, 0}, {true, 1, 0, 0, 1}, {true, 0, 0, 0, 1}};
    for (const auto& [drop, bribe, bribeAfter, streakAfter, lossesAfter] : kCases) {
        League league;
        GameData& data = league.data;
        // A training day without a game of mine, and a league game of mine.
        drop ? league.goTo(SEASON_REGULAR, 1, 15) : league.goTo(SEASON_TRAINING, 1, 15);
        data.JudgeBuySig = bribe;
        data.StrghtWin = 4;
        drop ? league.drop() : league.skip();
        EXPECT_THAT((std::array{data.JudgeBuySig, data.StrghtWin, data.loseCnt}),
                    ElementsAre(bribeAfter, streakAfter, lossesAfter))
            << (drop ? "drop" : "skip") << " with a bribe of " << bribe;
    }
}

TEST(Season, InTheThirdWeekOnlyEstablishedComputerTeamsRenewAMercenary) {
    // The boundary lies just above the start of level 6: level 6 with 1 point of experience
    // renews, level 6 with none does not, and 40 points do not make up for being level 5.
    constexpr struct {
        int team;
        int lv;
        int xp;
        bool renews;
    } kTeamsBefore[]{{4, 7, 0, true}, {5, 6, 1, true}, {6, 6, 0, false}, {7, 5, 40, false}};
    for (const SeasonType phase : {SEASON_REGULAR, SEASON_TRAINING}) {
        League league;
        GameData& data = league.data;
        for (const auto& [team, lv, xp, renews] : kTeamsBefore) {
            data.TeamData[team].lv = lv;
            data.TeamData[team].Xp = xp;
        }
        // Cleared first, so that a mercenary found afterwards must have been hired at the turn of
        // the week.
        for (auto& mercenaries : data.TeamHaveMercen) mercenaries.fill(CHAR_NONE);
        league.goTo(phase, 2, kRestDay);
        league.skip();
        ASSERT_EQ(data.CurrentWeek, 3);
        for (const auto& [team, lv, xp, renews] : kTeamsBefore) {
            EXPECT_EQ(std::ranges::count_if(data.TeamHaveMercen[team], isMercenary), renews ? 1 : 0)
                << "phase " << phase << ", team " << team;
        }
    }
}

TEST(Season, TheTickCountsEverythingDown) {
    League league;
    GameData& data = league.data;
    data.xp2x_time = 2;
    data.Market_Refresh = 1;
    data.Market_Sell_Player[0] = Get_Fst_PlayerStrt(CHAR_ROSTER_00);
    PlayerStrt_& hero = data.TeamPlayer[data.MyTeam][0];
    hero.leg_wounded = 1;
    // Two days of training are left: the first tick must not raise the level yet, the second takes
    // it from 1 to 2.
    hero.speed.time = 2;

    league.drop();
    EXPECT_THAT((std::array{data.xp2x, data.TrainCnt, hero.leg_wounded, hero.speed.lv}), ElementsAre(2, 4, 0, 1));
    EXPECT_FALSE(data.Market_Sell_Player[0].exists());
    league.drop();
    // The doubled experience was set for two days and is back to 1 now. The date has reached day
    // 17, when the robot's challenge is on.
    EXPECT_THAT((std::array{data.xp2x, data.TrainCnt, data.R2B2Sig, hero.speed.lv}), ElementsAre(1, 5, 1, 2));
}

TEST(Season, TheTickFeaturesNobodyTwoDaysRunningAndOffersTheRobotChallenge) {
    constexpr int kByChance = -1;
    // The date that the tick sees, the featured character and first offer before it; the challenge and the featured
    // character after it.
    const struct {
        int week, day, featured, firstOffer, challenge, featuredAfter;
    } cases[]{
        {1, 17, 0, CHAR_NONE, 1, 0},
        {1, 15, 0, CHAR_NONE, 0, 0},
        {2, 16, 0, CHAR_NONE, kByChance, CHAR_MERCENARY_1},
        {2, 16, 0, CHAR_MERCENARY_1, kByChance, 0},
        {2, 16, CHAR_MERCENARY_1, CHAR_NONE, kByChance, 0},
        {2, 19, 0, CHAR_NONE, kByChance, 0},
    };
    // Only the first of the four dates' rows for week 2, day 16 features the mercenary. He is
    // passed over when he already leads the offers, and also when somebody was featured the day
    // before.
    for (const auto& c : cases) {
        League league;
        GameData& data = league.data;
        league.goTo(SEASON_REGULAR, c.week, c.day);
        data.TodaySpecial = c.featured;
        data.Market_Sell_Player[0].name = c.firstOffer;
        Refresh_All_Time_Stuff(data, league.random, league.host);
        if (c.challenge != kByChance) {
            EXPECT_EQ(data.R2B2Sig, c.challenge) << c.week << "/" << c.day;
        }
        EXPECT_EQ(data.TodaySpecial, c.featuredAfter) << c.week << "/" << c.day;
    }

    // Between seasons the robot may be featured, and then it is not in the ring as well.
    League league;
    GameData& data = league.data;
    league.goTo(SEASON_TRAINING, 1, kRestDay);
    data.myTeamData().lv = kMaxLevel;
    int robotDays = 0;
    for (int day = 0; day < 300; ++day) {
        // A character left from the previous round would keep the next tick from featuring anyone,
        // so each round starts without one.
        data.TodaySpecial = 0;
        Refresh_All_Time_Stuff(data, league.random, league.host);
        if (data.TodaySpecial != CHAR_ROBOT) continue;
        ++robotDays;
        EXPECT_EQ(data.R2B2Sig, 0);
    }
    // The check inside the loop runs only on days with the robot. Without such a day the test
    // would pass without having checked anything.
    EXPECT_GT(robotDays, 0);
}

TEST(Season, BetweenSeasonsExpiredOffersAreReplacedAtOnceLedByTheFeaturedCharacter) {
    for (const int phase : {SEASON_REGULAR, SEASON_TRAINING}) {
        League league;
        GameData& data = league.data;
        league.goTo(static_cast<SeasonType>(phase), 2, 16);
        Refresh_Market(data, league.random);
        // One day left, so the offers run out in the very next tick.
        data.Market_Refresh = 1;
        data.TodaySpecial = CHAR_MERCENARY_5;
        Refresh_All_Time_Stuff(data, league.random, league.host);

        const bool refilled = phase == SEASON_TRAINING;
        EXPECT_EQ(data.Market_Sell_Player[0].name, refilled ? int{CHAR_MERCENARY_5} : CHAR_NONE);
        EXPECT_EQ(hasMarketOffers(data), refilled);
        // The featured character is gone in both phases. Only between seasons does a new period of
        // 7 days begin, marked as new.
        EXPECT_THAT((std::array{data.Market_Refresh, data.MarketNew, data.TodaySpecial}),
                    ElementsAre(refilled ? 7 : 0, refilled, 0));
    }
}

TEST(Season, TheTopLevelAchievementCountsOnlyTheCharactersIHaveOwned) {
    for (const int shortfall : {0, 1}) {
        League league;
        GameData& data = league.data;
        data.myTeamData().lv = kMaxLevel;
        for (PlayerStrt_& player : data.My_Players) {
            if (player.exists()) player.lv = kMaxLevel;
        }
        // Takes one of my own starting players a single level below the top in the second round,
        // which must be enough to withhold the achievement.
        data.My_Players[CHAR_ROSTER_20 - CHAR_ROSTER_00].lv -= shortfall;
        Refresh_All_Time_Stuff(data, league.random, league.host);
        EXPECT_EQ(std::ranges::count(league.host.unlocked, ACHI_ALL_MAX_LEVEL), 1 - shortfall);
    }
}

} // namespace
} // namespace mv
