/*
 * Settles league games by a weighted draw. Both entry points go through play, which invents
 * statistics, compares the teams' strengths, draws the winner and counts the game; experience
 * follows through award. Today's fixtures also store their result, while the side games are tied
 * to the funds, whose stakes are placed before the first game and collected after the last.
 */
#include "state/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "state/Funds.h"
#include "state/Growth.h"
#include "state/Ordering.h"
#include "state/Schedule.h"

namespace mv {

namespace {

constexpr int kWinnerXp = 9;
constexpr int kScheduledLoserXp = 3;
constexpr int kSideGameLoserXp = 2;
constexpr int kSideGames = 3;

// Experience counts beside the levels. The absolute value keeps the strength from going below zero
// when losses outweigh the rest, which the percentage in play relies on.
int64_t strength(const GameData& data, int team) {
    const teamStrt_& record = data.TeamData[team];
    int64_t sum = int64_t{record.lv} + record.WinCnt - record.LoseCnt;
    for (const PlayerStrt_& player : data.TeamPlayer[team]) {
        if (!player.exists()) continue;
        sum += int64_t{player.lv} + player.lv_xp;
        for (const int stat : kStats) sum += int64_t{player.stat(stat).lv} + player.stat(stat).xp;
    }
    return std::abs(sum);
}

/// Makes up everyone's hits and knock-outs, halfway between chance and their last game.
void inventStatistics(GameData& data, Random& random, int team) {
    for (PlayerStrt_& player : data.TeamPlayer[team]) {
        if (!player.exists()) continue;
        // The entry before the open slot is read as the last game, so the slot must be at least 1.
        // A draw of 30 after 20 hits gives 25.
        const int slot = player.openHistorySlot();
        const int hits = (random(50) + player.rhit_cnt[slot - 1]) / 2;
        const int kills = (random(10) + player.rkill_cnt[slot - 1]) / 2;
        player.recordGame(slot, hits, kills);
    }
}

/// Plays the game and counts it. True when A won.
bool play(GameData& data, Random& random, int teamA, int teamB) {
    inventStatistics(data, random, teamA);
    inventStatistics(data, random, teamB);

    const auto a = static_cast<float>(strength(data, teamA));
    const auto b = static_cast<float>(strength(data, teamB));
    // Strengths of 300 and 100 give A 75 per cent. A strength of zero skips the division, which
    // would be 0 / 0 if B had none either.
    const int percentForA = a > 0 ? static_cast<int>(a / (a + b) * 100) : 0;
    const bool aWon = random(100) + 1 < percentForA;

    countGame(data, teamA, aWon);
    countGame(data, teamB, !aWon);
    return aWon;
}

void award(GameData& data, Random& random, int team, int xp) {
    data.TeamData[team].XpAdd += xp;
    levelUpTeam(data, random, team);
}

void moveTo(std::span<int> teams, int team, size_t place) {
    const auto found = std::ranges::find(teams, team);
    if (found != teams.end()) std::swap(*found, teams[place]);
}

} // namespace

void Save_Enemies_Game_Result(GameData& data, Random& random, int gameNo, int teamA, int teamB) {
    const bool aWon = play(data, random, teamA, teamB);
    award(data, random, teamA, aWon ? kWinnerXp : kScheduledLoserXp);
    award(data, random, teamB, aWon ? kScheduledLoserXp : kWinnerXp);
    Save_Game_Score(data, gameNo, aWon, !aWon);
}

void Save_All_Enemies_Game_Result_Two_Team(GameData& data, Random& random, int teamA, int teamB) {
    placeFundStakes(data, random);

    std::array teams = kTeams;
    moveTo(teams, teamA, 0);
    // Searching from the second place on keeps teamA in front. An event code is not found, so the
    // team already standing second sits out.
    moveTo(std::span(teams).subspan(1), teamB, 0);
    const std::span others = std::span(teams).subspan(2);
    // The two teams in front stay out of the shuffle; neighbours in the new order then meet each
    // other.
    shuffleItems(others, random);

    for (int index = 0; index < kSideGames; ++index) {
        const int home = others[2 * index];
        const int guest = others[2 * index + 1];
        const bool homeWon = play(data, random, home, guest);
        invest_Money_for_Funding(data, random, home, guest, homeWon, index);
        award(data, random, home, homeWon ? kWinnerXp : kSideGameLoserXp);
        award(data, random, guest, homeWon ? kSideGameLoserXp : kWinnerXp);
        trainSquad(data, random, home);
        trainSquad(data, random, guest);
    }
    collectFundReturns(data);
}

void countGame(GameData& data, int team, bool won) {
    if (data.CurrentSeasonType != SEASON_REGULAR) return;
    teamStrt_& record = data.TeamData[team];
    ++record.GameCnt;
    ++(won ? record.WinCnt : record.LoseCnt);
}

} // namespace mv
