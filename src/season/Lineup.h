#pragma once

#include <span>

#include "state/GameData.h"

namespace mv::season {

/// Writes the open places of my line-up. A place stays empty when the list has nobody for it, or somebody whom my team
/// does not hold or who stands at an earlier place: else the event screen's hired guests, and its heroes that all
/// carry one id, would walk into my next league match.
void storeMyLineup(GameData& data, std::span<const int> ids);

/// Empties the open places of those who cannot play in them, being out for the season, gone or there twice.
void weedMyLineup(GameData& data);

} // namespace mv::season
