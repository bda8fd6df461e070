#pragma once

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv {

/// Every running fund puts a share of what it holds on each of the day's three computer games.
void placeFundStakes(GameData& data, Random& random);
/// Decides which side the funds backed in game 0, 1 or 2, and what their stakes return.
void invest_Money_for_Funding(GameData& data, Random& random, int teamA, int teamB, bool aWon, int gameIndex);
/// Adds the day's returns to the funds.
void collectFundReturns(GameData& data);

/// What the bank keeps of a matured fund.
inline constexpr double kFundBankShare = 0.13;

/// Pays my matured fund out, less the bank's share, empties it and clears `fundpayment`.
void payOutFund(GameData& data);

} // namespace mv
