#pragma once

#include "state/GameData.h"

// Signing up for the bank's fund.

namespace mv::economy {

inline constexpr int kMinFundDeposit = 500;

bool hasRunningFund(const GameData& data);
/// Only while the regular season has enough days left for it.
bool isFundOnSale(const GameData& data);
/// The amount with one more digit, or as it was if that would be more than `limit`.
int appendDigit(int amount, int digit, int limit);
/// Moves the gold into a fresh fund.
void openFund(GameData& data, int deposit);

} // namespace mv::economy
