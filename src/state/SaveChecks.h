#pragma once

#include <span>

#include "state/GameData.h"

namespace mv {

// The ranges that the game relies on, file by file. No check looks across files, since some are saved on their own.

bool isCareerSound(const GameData& data);
bool areTeamsAndMarketSound(const GameData& data);
bool isScheduleSound(std::span<const ScheduleWeek> weeks);
bool isBankSound(const GameData& data);
bool arePlayersSound(std::span<const PlayerStrt_> players);

} // namespace mv
