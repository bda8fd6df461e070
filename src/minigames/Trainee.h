#pragma once

#include "state/GameData.h"
#include "ui/Puppet.h"

namespace mv::minigames {

/// The player who is being trained, as he looks at his level.
inline Puppet& addTrainee(Node& parent, const Place& place) {
    const int level = game().GetPlayerInfo(game().MyTeam, game().TrainPlayerId).lv;
    return addPuppet(parent, {.id = game().TrainPlayerId, .team = game().MyTeam, .level = level}, place);
}

} // namespace mv::minigames
