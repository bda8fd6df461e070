#pragma once

#include "state/GameData.h"

namespace mv {

/// Sorts the teams into `RegularRankingArray`.
void Save_Regular_Rank(GameData& data);
/// The team's place in the standings, 1 to 8.
int regularRank(const GameData& data, int team);

/// Makes the standings, with my team swapped to the front, the order that the schedule is made from.
void exChange_Regular_To_Start(GameData& data);
/// Seeds both ladders from the standings and finds my bracket.
void exChange_Regular_To_Post(GameData& data);
/// Marks every place on both ladders as undecided.
void Reset_Post_Season_Array(GameData& data);

/// Each amount is paid once for every season played.
struct Prizes {
    int firstJewels;
    int secondGold;
    int thirdGold;
};

inline constexpr Prizes kRegularPrizes{10, 300, 100};
inline constexpr Prizes kChampionPrizes{50, 1000, 500};
inline constexpr Prizes kLoserPrizes{5, 300, 100};

/// Pays my prize for the phase that has just ended; the new one must be current already.
void Get_My_Prize(GameData& data);

} // namespace mv
