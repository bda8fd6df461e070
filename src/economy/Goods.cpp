/*
 * Prices the shop's goods, counts what is held and sells one at a time. A good's kind decides the
 * currency and the counter it adds to, and buyGood hands nothing over until the payment has gone
 * through.
 */
#include "economy/Goods.h"

#include "state/Prices.h"
#include "state/Wallet.h"

namespace mv::economy {

namespace {

constexpr int kRedBallJewels = 35;
constexpr int kBoosterJewels = 300;
constexpr int kBoosterDays = 2;
/// Until the day ends; after that the booster doubles.
constexpr int kFreshBoost = 3;

} // namespace

int Good::price() const {
    if (isWeapon()) return Weapon_Price(object);
    return kind == Kind::RedBall ? kRedBallJewels : kBoosterJewels;
}

int Good::owned(const GameData& data) const {
    // The counters start at OBJ_BALL, so a weapon's object must not come before it.
    if (isWeapon()) return data.Market_Sell_Weapon[object - OBJ_BALL];
    return kind == Kind::RedBall ? data.MyHeal : data.xp2x_time;
}

bool buyGood(GameData& data, Host& host, const Good& good) {
    const auto spend = good.isWeapon() ? spendGold : spendJewels;
    if (!spend(data, good.price())) return false;

    switch (good.kind) {
        case Good::Kind::RedBall: ++data.MyHeal; break;
        case Good::Kind::Booster:
            // Days add up while the strength is set afresh: bought with 1 day left, the booster
            // has 3 days and is back at kFreshBoost.
            data.xp2x_time += kBoosterDays;
            data.xp2x = kFreshBoost;
            host.showachi(ACHI_EXP_BOOSTER);
            break;
        case Good::Kind::Weapon:
            ++data.Market_Sell_Weapon[good.object - OBJ_BALL];
            if (good.object == OBJ_MACHINEGUN) host.showachi(ACHI_MACHINEGUN);
            break;
    }
    return true;
}

} // namespace mv::economy
