#pragma once

#include <array>
#include <string_view>

#include "ui/Routes.h"

namespace mv {
struct GameData;
} // namespace mv

namespace mv::app {

// The sheets that come and go with the screens.
inline constexpr std::string_view kHubSheet = "mm-sheet-";
inline constexpr std::string_view kMarketSheet = "mk-sheet-";
inline constexpr std::string_view kTrainingSheet = "tr-sheet-";
inline constexpr std::string_view kResultSheet = "re-sheet-";
inline constexpr std::string_view kGroundSheet = "MyGround_1_";

/// What happens on the way to a screen.
struct TransitPlan {
    /// On which steps the sheets change, and on which the save is published.
    struct Program {
        int unloadStep;
        int loadStep;
        int lastStep;
    };

    Route target;
    Program program;
    std::array<std::string_view, 2> unload{};
    std::string_view load{};
    bool stopsMusic = false;
    std::string_view music{}; ///< started on arrival
    bool saves = true;
    bool taunts = false;         ///< the opponent has his say, and the steps slow down for it
    bool savesStakeBack = false; ///< the watched game that was bet on is still to be played
};

/// By the record's `NextScene`. A code that leads nowhere leads to the hub.
TransitPlan planTransit(const GameData& data);

} // namespace mv::app
