#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/Random.h"
#include "state/GameData.h"
#include "ui/PlayerTile.h"

// My side in the events that are not played by my line-up.

namespace mv::season {

enum class RosterMode { Single, Heroes, Mercenaries };

/// Nothing for a kind of match that my line-up plays.
std::optional<RosterMode> rosterMode(int matchCode);

constexpr int openPositions(RosterMode mode) {
    return mode == RosterMode::Single ? 1 : 3;
}

struct EventOffer {
    std::vector<Character> fighters;
    int bestLevel = 1;
    int bestCharacter = CHAR_MERCENARY_1; ///< lends its values to the card of a mercenary that I do not hold
};

/// Whom I can choose from.
EventOffer eventOffer(const GameData& data, RosterMode mode);

/// Fills both rosters of the coming event around those whom I chose, and empties the teams' line-ups.
void stageEvent(GameData& data, Random& random, std::span<const Character> chosen);

} // namespace mv::season
