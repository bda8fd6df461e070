#pragma once

#include <array>
#include <optional>

#include "engine/Sprite.h"
#include "state/GameData.h"

namespace mv::notices {

/// One rung of a stepladder: whoever has climbed this far challenges the next seed.
struct Series {
    int seed = 0;
    std::optional<int> winner;

    bool seedWon() const { return winner == seed; }
    bool challengerWon() const { return winner && !seedWon(); }
};

/// The post-season tournament that my team is in.
struct Bracket {
    int lowestSeed = 0;           ///< the first challenger
    std::array<Series, 3> series; ///< against seed 3, seed 2 and seed 1

    std::optional<int> champion() const { return series.back().winner; }
};

Bracket myBracket(const GameData& data);

/// The frame of what my tournament is played for: the trophy or the cup.
std::string_view prizePicture(const GameData& data);

/// Draws my tournament on a panel, hanging from its prize, which it returns. The winners' ways are red.
Node& Make_Post_Matches_Result(Sprite& panel, const GameData& data);

} // namespace mv::notices
