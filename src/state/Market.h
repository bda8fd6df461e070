#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv {

/// Five new offers that suit my team's level; the first is now and then a mercenary.
void Refresh_Market(GameData& data, Random& random);
/// The same with this character as the first offer.
void Refresh_Must_Have_Market(GameData& data, Random& random, int id);
/// The paid refresh: every second time the first offer is sure to be a mercenary.
void Rare_Refresh_Market(GameData& data, Random& random);
bool hasMarketOffers(const GameData& data);
/// Withdraws all offers.
void Format_Market(GameData& data);

} // namespace mv
