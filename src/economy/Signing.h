#pragma once

#include "engine/Random.h"
#include "host/Host.h"
#include "state/GameData.h"

// The rules of the player market.

namespace mv::economy {

inline constexpr int kRareRefreshJewels = 100;

enum class Signing { Done, AlreadyOwned, TooManyMercenaries, TooLittleGold };

/// Buys the offered player for my team. The offer stays on the list, and a refusal changes nothing.
Signing signPlayer(GameData& data, Host& host, const PlayerStrt_& offer);

/// Pays for five new offers, led by the day's special character if there is one. False with too few jewels.
bool buyRareRefresh(GameData& data, Random& random);

} // namespace mv::economy
