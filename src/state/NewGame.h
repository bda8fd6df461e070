#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv {

/// The record as the title finds it: empty teams, no results, the starting money.
void Init_GameData(GameData& data);

/// Starts a new league with this team as mine.
void Set_Fst_Data(GameData& data, Random& random, int team);

} // namespace mv
