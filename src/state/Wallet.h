#pragma once

#include <cstdint>

#include "state/GameData.h"

namespace mv {

/// The most gold, or jewels, that anyone can hold.
inline constexpr int kMaxMoney = 999'999'999;
inline constexpr int kGoldPerJewel = 100;

/// The amount held to 0 .. kMaxMoney.
int clampMoney(int64_t amount);
/// The amount held to what an int can store.
int saturate(int64_t amount);
/// The amount times the factor, in single precision like every price, cut to a whole number and saturated.
int scaled(int64_t amount, float factor);

/// Both stop at kMaxMoney, and at 0 for a negative amount.
void creditGold(GameData& data, int64_t amount);
void creditJewels(GameData& data, int64_t amount);

/// Both take the whole price, or nothing when there is too little.
bool spendGold(GameData& data, int price);
bool spendJewels(GameData& data, int price);

/// Pays a debt, changing as few jewels into gold as it takes. When even all of them are too few, they stay changed
/// and nothing is paid.
bool payDebt(GameData& data, int amount);

} // namespace mv
