/*
 * Ranks the teams by their records and turns that order into the next schedule, the play-off
 * ladders and my prize. RegularRankingArray is the shared source, so Save_Regular_Rank has to fill
 * it before the exchange functions or regularRank are used. Ranks count from 1.
 */
#include "state/Standings.h"

#include <algorithm>
#include <span>

#include "engine/Log.h"
#include "state/Ordering.h"
#include "state/Wallet.h"

namespace mv {

namespace {

/// The slot in `PostRankingArray` at which each rank enters its ladder.
constexpr std::array<int, kTeamCount> kSeedSlots{1, 3, 5, 6, 7, 9, 11, 12};
// Slots 1 to 6 form the champion ladder and 7 to 12 the other; slot 0 stands apart for the winner.
constexpr int kSlotsPerLadder = 6;

int64_t form(const teamStrt_& team) {
    return std::max<int64_t>(0, int64_t{team.WinCnt} + team.lv - team.LoseCnt);
}

bool isBetter(const teamStrt_& a, const teamStrt_& b) {
    if (a.WinCnt != b.WinCnt) return a.WinCnt > b.WinCnt;
    if (a.LoseCnt != b.LoseCnt) return a.LoseCnt < b.LoseCnt;
    if (form(a) != form(b)) return form(a) > form(b);
    // Without games there is no ratio, so the two count as equal and nothing is divided by zero.
    if (a.GameCnt <= 0 || b.GameCnt <= 0) return false;
    return static_cast<float>(a.WinCnt) / a.GameCnt > static_cast<float>(b.WinCnt) / b.GameCnt;
}

/// 1 for my bracket's champion, 2 for the other finalist, 3 for the team that lost before the final; else 0.
int myLadderPlace(const GameData& data) {
    const auto holdsMe = [&](int slot) { return data.PostRankingArray[slot] == data.MyTeam; };
    const int top = data.WhichPostSeason == BRACKET_CHAMPION ? 1 : 1 + kSlotsPerLadder;
    if (holdsMe(0)) return 1;
    if (holdsMe(top) || holdsMe(top + 1)) return 2;
    return holdsMe(top + 2) || holdsMe(top + 3) ? 3 : 0;
}

// Second place in the regular season of season 3 earns 300 * 3 = 900 gold; a place outside 1 to 3
// earns nothing.
void payPrize(GameData& data, const Prizes& prizes, int place) {
    const int64_t seasons = data.CurrentSeason;
    if (place == 1) creditJewels(data, prizes.firstJewels * seasons);
    if (place == 2) creditGold(data, prizes.secondGold * seasons);
    if (place == 3) creditGold(data, prizes.thirdGold * seasons);
}

} // namespace

void Save_Regular_Rank(GameData& data) {
    const std::span ranking = std::span(data.RegularRankingArray).subspan(1);
    std::ranges::copy(kTeams, ranking.begin());
    exchangeSort(ranking, [&](int a, int b) { return isBetter(data.TeamData[a], data.TeamData[b]); });
}

int regularRank(const GameData& data, int team) {
    const auto& ranking = data.RegularRankingArray;
    // The last place is left out of the search: a team not met before it gets that index, so the
    // result stays inside the array.
    return static_cast<int>(std::find(ranking.begin() + 1, ranking.end() - 1, team) - ranking.begin());
}

void exChange_Regular_To_Start(GameData& data) {
    for (int rank = 1; rank <= kTeamCount; ++rank) {
        data.StartRankingArray[rank] = data.RegularRankingArray[rank];
        logDebug("START RANK #{} : {}", rank, data.StartRankingArray[rank]);
    }
    // Ranked fourth, my team moves to 1 and the leader to 4. The log above shows the order before
    // this swap.
    std::swap(data.StartRankingArray[1], data.StartRankingArray[regularRank(data, data.MyTeam)]);
}

void exChange_Regular_To_Post(GameData& data) {
    Reset_Post_Season_Array(data);
    for (int rank = 1; rank <= kTeamCount; ++rank) {
        data.PostRankingArray[kSeedSlots[rank - 1]] = data.RegularRankingArray[rank];
    }
    // Rank 4 enters at slot 6, still in the champion ladder; rank 5 enters at slot 7, in the other
    // one.
    const int mySlot = kSeedSlots[regularRank(data, data.MyTeam) - 1];
    data.WhichPostSeason = mySlot <= kSlotsPerLadder ? BRACKET_CHAMPION : BRACKET_LOSER;
}

void Reset_Post_Season_Array(GameData& data) {
    std::fill(data.PostRankingArray.begin() + 1, data.PostRankingArray.end(), GAME_CANCELLED);
}

void Get_My_Prize(GameData& data) {
    // The current phase is already the next one: the post-season pays for the regular season, and
    // training pays for the post-season.
    if (data.CurrentSeasonType == SEASON_POST) {
        payPrize(data, kRegularPrizes, regularRank(data, data.MyTeam));
    } else if (data.CurrentSeasonType == SEASON_TRAINING) {
        payPrize(data, data.WhichPostSeason == BRACKET_CHAMPION ? kChampionPrizes : kLoserPrizes, myLadderPlace(data));
    }
}

} // namespace mv
