#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv {

/// A computer team picks its squad in its own way, then orders it with Save_Sequence_Strategy.
void Save_Enemy_Sequence(GameData& data, Random& random, int team);

/// Puts the squad into one of nine orders, drawn at random. Empty places are filled first.
void Save_Sequence_Strategy(GameData& data, Random& random, int team);

} // namespace mv
