#pragma once

#include <optional>
#include <span>
#include <vector>

#include "match/brawl/Kinds.h"

namespace mv::match {

/// What one actor, or with ROLE_NONE everybody, is told at a tick. Lengths are in units.
struct Direction {
    int tick;
    IntroRole role;
    std::optional<Point> move{};  ///< for each tick from now on
    float face = 0;               ///< 1 or -1; 0 leaves it
    std::optional<Point> place{}; ///< x counts from the middle of the field
};

struct CastMember {
    IntroRole role;
    Side side;
    ObjectKind prop = OBJ_NONE;
};

/// One of the scenes that start a brawl. The three judges act in all; the gestures are the figures' own.
struct IntroScript {
    EventGroup group;
    int firstTick;
    int lastTick;
    std::vector<CastMember> cast;
    std::vector<Direction> directions;
};

/// The scenes with players.
std::span<const IntroScript> castScripts();
/// The one that needs none.
const IntroScript& judgesScript();

} // namespace mv::match
