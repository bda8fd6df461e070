/*
 * Closes a day: it books results, earnings and training into the game record, brings the tables up
 * to date and then has advanceDay move the calendar. A played, a watched, a skipped and a
 * forfeited day each have their own entry point, and the last two share their ending in
 * endDayWithoutMatch. The order is binding, because the pairings and tables are looked up for the
 * current day and have to be settled before it changes.
 */
#include "state/Booking.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "state/Collecting.h"
#include "state/EventRosters.h"
#include "state/Growth.h"
#include "state/Levels.h"
#include "state/Lineups.h"
#include "state/Loans.h"
#include "state/Schedule.h"
#include "state/Simulation.h"
#include "state/Standings.h"
#include "state/Wallet.h"

namespace mv {

namespace {

constexpr int kWatchedGameTrainingSteps = 5;

int otherGame(int gameNo) {
    return gameNo == 1 ? 2 : 1;
}

/// Has the computer play today's game 1 or 2, if it takes place. Gives the pairing when it did.
std::optional<Pairing> simulate(GameData& data, Random& random, int gameNo) {
    const Pairing pairing = todaysGames(data).pairing(gameNo);
    // A side without a team or a cancelled game leaves the record untouched, and the empty result
    // tells the caller to regroup nobody.
    if (!isTeam(pairing.sideA) || !isTeam(pairing.sideB) || pairing.resultA == GAME_CANCELLED) return std::nullopt;
    Save_Enemies_Game_Result(data, random, gameNo, pairing.sideA, pairing.sideB);
    trainSquad(data, random, pairing.sideA);
    trainSquad(data, random, pairing.sideB);
    return pairing;
}

void simulateAndRegroup(GameData& data, Random& random, int gameNo) {
    if (const std::optional<Pairing> pairing = simulate(data, random, gameNo)) {
        Save_Enemy_Sequence(data, random, pairing->sideA);
        Save_Enemy_Sequence(data, random, pairing->sideB);
    }
}

void updateTables(GameData& data) {
    if (data.CurrentSeasonType == SEASON_REGULAR) Save_Regular_Rank(data);
    if (data.CurrentSeasonType != SEASON_POST) return;
    // Both brackets are checked for cancelled games before the post-season result is worked out.
    // Outside the regular and the post season no table changes.
    Check_Cancel_PostGame(data, data.CurrentWeek, BRACKET_CHAMPION);
    Check_Cancel_PostGame(data, data.CurrentWeek, BRACKET_LOSER);
    Calc_Post_Result(data);
}

void bookEarnings(GameData& data) {
    // Each extra is set to 0 as it is read, so it cannot be credited twice. The best score is
    // compared last, when the new score is complete.
    creditGold(data, std::exchange(data.MyExtraGold, 0));
    creditJewels(data, std::exchange(data.MyExtraJewel, 0));
    data.MyScore += std::exchange(data.MyExtraScore, 0);
    data.MyBest = std::max(data.MyBest, data.MyScore);
}

/// A win is stored as its stars, the opponent's as 1.
void storeMyResult(GameData& data, int gameNo, bool onSideB, int stars) {
    // For example, 3 stars on side B are saved as 0 and 3, and 0 stars on side A as 0 and 1. A
    // negative count is a loss like 0.
    const int mine = std::max(stars, 0);
    const int theirs = stars > 0 ? 0 : 1;
    Save_Game_Score(data, gameNo, onSideB ? theirs : mine, onSideB ? mine : theirs);
}

// Nothing here remembers what was granted: the host is called again after each played match for as
// long as a condition holds.
void grantAchievements(const GameData& data, Host& host) {
    if (data.myTeamData().lv == kMaxLevel) {
        host.showachi(ACHI_TEAM_LV10);
        if (hasCollectedEveryone(data)) host.showachi(ACHI_FULL_ROSTER_LV10);
    }
    if (data.StrghtWin >= 5) host.showachi(ACHI_WIN_STREAK_5);
    if (data.StrghtWin >= 20) host.showachi(ACHI_WIN_STREAK_20);
}

void payBet(GameData& data, BetSide winner) {
    // A lost bet keeps its side in betSig; a won one is marked before it is paid.
    if (data.betSig != winner) return;
    data.betSig = BET_WON;
    creditGold(data, betPayout(data));
}

/// Gives my game away to the team that I was to play, and gives that team.
int forfeit(GameData& data, Random& random, int gameNo) {
    const Pairing pairing = todaysGames(data).pairing(gameNo);
    // If my team is not on side B it is taken to be on side A, so the caller must pass the number
    // of a game that is mine.
    const bool onSideB = pairing.sideB == data.MyTeam;
    const int opponent = onSideB ? pairing.sideA : pairing.sideB;
    countGame(data, data.MyTeam, false);
    storeMyResult(data, gameNo, onSideB, 0);
    if (isTeam(opponent)) {
        countGame(data, opponent, true);
        trainSquad(data, random, opponent);
        Save_Enemy_Sequence(data, random, opponent);
    }
    // May be no team at all: my loss is booked even then, and the caller has to check before using
    // it.
    return opponent;
}

/// What a match's end and the hub would have done, had there been a match.
DayChange endDayWithoutMatch(GameData& data, Random& random, Host& host) {
    updateTables(data);
    Check_Loan_Stuff(data);
    if (data.interestSig == 1) do_Interest(data);
    if (data.JudgeBuySig > 0) --data.JudgeBuySig;
    return advanceDay(data, random, host);
}

} // namespace

DayChange bookPlayedMatch(GameData& data, Random& random, Host& host) {
    do_Auto_Upgrade(data);
    levelUpTeam(data, random, data.MyTeam);
    bookEarnings(data);

    // A league game goes under its own number and my side. An event without an opponent is booked
    // as game 1 with me on side A, and its values are reset after the result is saved. Other kinds
    // store no result here.
    if (data.GameKind == MATCH_LEAGUE) {
        levelUpTeam(data, random, data.CurrentEnemy);
        storeMyResult(data, data.GameNo, data.MySide == 2, data.GameResult);
    } else if (isEventWithoutOpponent(data.GameKind)) {
        storeMyResult(data, 1, false, data.GameResult);
        Reset_Event_Values(data, random);
    }

    if (data.CurrentSeasonType == SEASON_POST) {
        // My match was one of the day's two, so after game 2 the computer plays game 1, and the
        // reverse.
        simulate(data, random, otherGame(data.GameNo));
        Calc_Post_Result(data);
    } else {
        Save_All_Enemies_Game_Result_Two_Team(data, random, data.MyTeam, data.CurrentEnemy);
        updateTables(data);
    }

    const DayChange change = advanceDay(data, random, host);
    grantAchievements(data, host);
    return change;
}

int betPayout(const GameData& data) {
    // A stake of 333 at odds of 150 gives 499.5, cut to 499. Multiplying as float keeps a large
    // stake from overflowing int before saturate limits the result.
    return saturate(static_cast<int64_t>(static_cast<float>(data.betMoney) * data.betOdd / 100));
}

DayChange bookWatchedMatch(GameData& data, Random& random, Host& host, bool watchTeamWon) {
    levelUpTeam(data, random, data.WatchTeam);
    levelUpTeam(data, random, data.CurrentEnemy);
    payBet(data, watchTeamWon ? BET_LEFT : BET_RIGHT);
    // The flags are saved as 1 and 0, with the watched team as side A.
    Save_Game_Score(data, data.GameNo, watchTeamWon, !watchTeamWon);

    // For the watched team, pending experience is applied to the players in its line-up; for the
    // opponent, to each one that exists.
    for (const int id : data.TeamSequenceArray[data.WatchTeam]) {
        if (PlayerStrt_* player = data.findPlayer(data.WatchTeam, id)) applyPendingXp(*player);
    }
    for (PlayerStrt_& player : data.TeamPlayer[data.CurrentEnemy]) {
        if (player.exists()) applyPendingXp(player);
    }
    for (int step = 0; step < kWatchedGameTrainingSteps; ++step) do_Upgrade(data, random, data.CurrentEnemy);

    simulate(data, random, otherGame(data.GameNo));
    updateTables(data);
    return advanceDay(data, random, host);
}

DayChange skipDay(GameData& data, Random& random, Host& host) {
    do_Auto_Upgrade(data);
    simulateAndRegroup(data, random, 1);
    simulateAndRegroup(data, random, 2);
    return endDayWithoutMatch(data, random, host);
}

DayChange dropDay(GameData& data, Random& random, Host& host) {
    do_Auto_Upgrade(data);
    ++data.loseCnt;
    data.StrghtWin = 0;

    // Outside the post season my game is number 1. In the post season it may be either, and if it
    // is not the first it is taken to be the second. Game 1 is settled before game 2 in both
    // cases.
    if (data.CurrentSeasonType != SEASON_POST) {
        const int opponent = forfeit(data, random, 1);
        if (isTeam(opponent)) Save_All_Enemies_Game_Result_Two_Team(data, random, data.MyTeam, opponent);
    } else if (todaysGames(data).pairing(1).has(data.MyTeam)) {
        forfeit(data, random, 1);
        simulateAndRegroup(data, random, 2);
    } else {
        simulateAndRegroup(data, random, 1);
        forfeit(data, random, 2);
    }
    return endDayWithoutMatch(data, random, host);
}

} // namespace mv
