/*
 * Works out both sides of a trade between gold and jewels and books it on the player's record. The
 * fee falls on the gold side in both directions: added to the price when buying, held back from
 * the proceeds when selling.
 */
#include "economy/Exchange.h"

#include "state/Wallet.h"

namespace mv::economy {

namespace {

int fee(const Trade& trade) {
    // Multiplied before dividing, since 5 / 100 alone would be 0; a fraction of a gold piece is
    // dropped.
    return trade.worth() * kExchangeFeePercent / 100;
}

} // namespace

int Trade::worth() const {
    return jewels * kGoldPerJewel;
}

int Trade::pay() const {
    return direction == Direction::BuyJewels ? worth() + fee(*this) : jewels;
}

int Trade::get() const {
    return direction == Direction::BuyJewels ? jewels : worth() - fee(*this);
}

TradeResult makeTrade(GameData& data, const Trade& trade) {
    const bool buying = trade.direction == Direction::BuyJewels;
    int& paidFrom = buying ? data.MyGold : data.MyJewel;
    int& paidInto = buying ? data.MyJewel : data.MyGold;
    if (paidFrom < trade.pay()) return buying ? TradeResult::TooLittleGold : TradeResult::TooFewJewels;
    // Compared by subtraction, so that a sum past the limit is never formed. Both checks come
    // before the first change, which keeps a refusal free of effects.
    if (paidInto > kMaxMoney - trade.get()) return buying ? TradeResult::TooManyJewels : TradeResult::TooMuchGold;

    paidFrom -= trade.pay();
    paidInto += trade.get();
    return TradeResult::Done;
}

} // namespace mv::economy
