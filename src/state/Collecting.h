#pragma once

#include <algorithm>
#include <utility>

#include "host/Achievements.h"
#include "state/GameData.h"

namespace mv {

/// Owning one of these characters earns an achievement.
inline constexpr std::pair<int, AchievementId> kPrizedCharacters[] = {
    {CHAR_MERCENARY_1, ACHI_OWN_2022},
    {CHAR_MERCENARY_3, ACHI_OWN_2024},
    {CHAR_MERCENARY_5, ACHI_OWN_2026},
    {CHAR_ROBOT, ACHI_OWN_2031},
};

/// Whether I own, or have once owned, every character.
inline bool hasCollectedEveryone(const GameData& data) {
    return std::ranges::all_of(data.My_Players, [](const PlayerStrt_& player) { return player.name > 0; });
}

} // namespace mv
