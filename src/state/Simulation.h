#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv {

/// Decides today's game 1 or 2 by a draw weighted by strength, books it and stores its result.
void Save_Enemies_Game_Result(GameData& data, Random& random, int gameNo, int teamA, int teamB);

/// Plays three games among the teams other than these two, with the funds' stakes and the teams' training.
/// `teamB` may be an event code; then one more team sits out.
void Save_All_Enemies_Game_Result_Two_Team(GameData& data, Random& random, int teamA, int teamB);

/// Counts a win or a loss, in the regular season only.
void countGame(GameData& data, int team, bool won);

} // namespace mv
