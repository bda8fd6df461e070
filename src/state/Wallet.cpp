/*
 * Changes and converts amounts of money. Credits are summed in 64 bits and kept between 0 and
 * kMaxMoney, while saturate also lets negative amounts through. A purse too small for a price
 * stays untouched.
 */
#include "state/Wallet.h"

#include <algorithm>
#include <limits>

namespace mv {

namespace {

bool spend(int& purse, int price) {
    if (purse < price) return false;
    purse -= price;
    return true;
}

} // namespace

int clampMoney(int64_t amount) {
    return static_cast<int>(std::clamp<int64_t>(amount, 0, kMaxMoney));
}

int saturate(int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(amount, Limits::min(), Limits::max()));
}

int scaled(int64_t amount, float factor) {
    return saturate(static_cast<int64_t>(static_cast<float>(amount) * factor));
}

void creditGold(GameData& data, int64_t amount) {
    data.MyGold = clampMoney(data.MyGold + amount);
}

void creditJewels(GameData& data, int64_t amount) {
    data.MyJewel = clampMoney(data.MyJewel + amount);
}

bool spendGold(GameData& data, int price) {
    return spend(data.MyGold, price);
}

bool spendJewels(GameData& data, int price) {
    return spend(data.MyJewel, price);
}

// Jewels cover the missing gold, rounded up to whole ones. If a jewel gave 100 gold, a debt of
// 1000 against 350 gold would take 7 jewels and leave 50 gold. When all jewels together fall
// short, they are still changed into gold, but nothing is deducted for the debt.
bool payDebt(GameData& data, int amount) {
    const int64_t missing = std::max<int64_t>(int64_t{amount} - data.MyGold, 0);
    const int64_t jewels = std::min<int64_t>((missing + kGoldPerJewel - 1) / kGoldPerJewel, data.MyJewel);
    const int64_t changed = jewels * kGoldPerJewel;
    const bool paid = changed >= missing;
    creditJewels(data, -jewels);
    creditGold(data, paid ? changed - amount : changed);
    return paid;
}

} // namespace mv
