#pragma once

#include "state/GameData.h"
#include "state/Text.h"

namespace mv::team {

inline constexpr Text kNothingToHeal{"넌 건강해!", "YOU STRONG,\nDUDE!"};
inline constexpr Text kNoRedBall{"레드볼이 부족하다", "NOT ENOUGH\nRED-BALL"};

/// Tired, injured or out for the season.
bool needsRecovery(const PlayerStrt_& player);

/// One of my players drinks a red ball and is as good as new. False, and nothing changes, when I have none, or no
/// such player, or he needs none.
bool drinkRedBall(GameData& data, int id);

} // namespace mv::team
