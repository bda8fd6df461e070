#pragma once

#include "engine/Random.h"
#include "state/GameData.h"
#include "training/Sessions.h"

namespace mv::training {

/// What a finished mini-game earns.
struct Reward {
    int grade = 0; ///< 0 to 3 stars
    int points = 0;
    int gold = 0;
    int playerXp = 0;
    int statXp = 0; ///< in the total facility the same as the player's, and booked once
};

int gradeOf(const Session& session, int score);

/// The level and experience that the session works on: a stat's, or the player's own.
StatProgress trainedProgress(const PlayerStrt_& player, const Session& session);
/// The experience that it needs to leave a level; 0 at the top.
int Calc_Max_Xp(const Session& session, int level);

/// Grades the record's `miniScore` for the player in `TrainPlayerId`.
Reward Calc_Result(const GameData& data, Random& random, const Session& session);
/// Books grade, gold, experience and the cost in condition, and lets every computer team train once.
void Save_Data(GameData& data, Random& random, const Session& session, const Reward& reward);

} // namespace mv::training
