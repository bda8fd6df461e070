#pragma once

#include <optional>

#include "state/Records.h"

namespace mv::team {

enum class GraphKind { Hits, Kills };

/// A player's hits, or his kills, over his last games.
struct Form {
    struct Game {
        float average; ///< over his career, up to and with this game
        float count;
    };

    std::array<std::optional<Game>, kHistoryLength> games; ///< oldest first; empty where none has been played yet
    float ceiling = 0;                                     ///< the top of a graph that holds them all

    float careerAverage() const;
};

Form formOf(const PlayerStrt_& player, GraphKind kind);

} // namespace mv::team
