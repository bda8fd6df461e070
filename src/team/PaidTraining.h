#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

// For gold, a player works on one stat by himself for some days. The daily tick counts them down.

namespace mv::team {

inline constexpr int kPaidTrainingDays = 5;
inline constexpr int kPaidTrainingFacilityLevel = 3;
inline constexpr int kNoStat = 0;

/// The StatCode that he is working on, or kNoStat.
int runningTraining(const PlayerStrt_& player);

int trainingPrice(const PlayerStrt_& player, int stat);

/// A stat at random, or the next after it that can still rise.
int drawTrainingStat(const PlayerStrt_& player, Random& random);

/// Charges me and starts the training. False, and nothing changes, without the gold or without such a player.
bool buyTraining(GameData& data, int id, int stat);

/// What his puppet plays during a training of that stat.
int trainingPreview(int stat);

} // namespace mv::team
