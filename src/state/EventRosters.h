#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv {

/// Empties both event rosters and draws the opponents' levels around my team's.
void Reset_Event_Values(GameData& data, Random& random);

// Each of these fills in the opponents, once my side has been chosen.

/// One against many of that team, whose line-up it also becomes.
void Set_Enemy_1vs(GameData& data, Random& random, int team);
/// The royal rumble. Fills both rosters and leaves my first entry for my own fighter.
void Set_Enemy_Royal(GameData& data, Random& random);
/// The heroes that are not on my side.
void Set_Enemy_HeroEvent(GameData& data, Random& random);
/// The mercenaries that are not on my side, as strong as my first.
void Set_Enemy_MercenEvent(GameData& data, Random& random);
/// The other teams' heroes, against my mercenaries.
void Set_Enemy_MercenHero(GameData& data, Random& random);
/// All nine mercenaries, as strong as the league's heroes.
void Set_Enemy_HeroMercen(GameData& data, Random& random);

} // namespace mv
