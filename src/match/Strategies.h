#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv::match {

struct Strategies {
    Strategy m_iStrategy1;
    Strategy m_iStrategy2;
};

/// How the two sides of the coming match will send in their players and fans.
Strategies drawStrategies(const GameData& data, Random& random);

} // namespace mv::match
