#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv::season {

// What a match of mine leaves to be booked once the day itself has been.

/// Turns the pending experience of my squad into levels, and after a league game the opponent's too, who then trains.
/// Whoever is out for the season leaves my line-up.
void bookPlayerXp(GameData& data, Random& random);

/// Enters this season among my trophies or my cups. A final that is played again does not enter it twice.
void recordTitle(GameData& data);

} // namespace mv::season
