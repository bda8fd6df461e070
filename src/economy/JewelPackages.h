#pragma once

#include <array>

#include "host/Host.h"
#include "state/GameData.h"
#include "state/SaveFolder.h"

// Jewels from the host's store. It only ever says that a purchase has completed, never which, so the record remembers
// what was asked for.

namespace mv::economy {

inline constexpr std::array kJewelPackages{200, 500, 1000, 2500, 5000, 10000};

/// Asks the store for the package of so many jewels, unless they would not fit into the purse, and saves the order
/// with the money.
void requestPurchasing(GameData& data, Host& host, SaveFolder& folder, int jewels);

enum class Delivery { None, Saved, Unsaved };

/// Credits a completed purchase and saves the game, or failing that the money, before the store is told that it has
/// arrived.
Delivery collectPurchase(GameData& data, Host& host, SaveFolder& folder);

} // namespace mv::economy
