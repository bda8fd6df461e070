/*
 * Tells whether the bank's fund can be had today, builds up the deposit digit by digit and opens
 * the fund in slot 0 of the record.
 */
#include "economy/FundSale.h"

#include "state/Wallet.h"

namespace mv::economy {

namespace {

constexpr int kLastSaleWeek = 4;
constexpr int kLastSaleDay = 17;

} // namespace

bool hasRunningFund(const GameData& data) {
    return data.my_Fund[0].isRunning() && data.my_Fund[0].origin_money > 0;
}

bool isFundOnSale(const GameData& data) {
    if (data.CurrentSeasonType != SEASON_REGULAR) return false;
    // Before week 4 the day does not matter; in week 4 sale ends after day 17.
    if (data.CurrentWeek != kLastSaleWeek) return data.CurrentWeek < kLastSaleWeek;
    return data.CurrentDay >= kFirstDay && data.CurrentDay <= kLastSaleDay;
}

int appendDigit(int amount, int digit, int limit) {
    // Widened first: 300,000,000 with a 5 appended is 3,000,000,005, too much for an int.
    const int64_t longer = int64_t{amount} * 10 + digit;
    return longer > limit ? amount : static_cast<int>(longer);
}

void openFund(GameData& data, int deposit) {
    data.my_Fund[0] = {.leftday = kFundDays, .origin_money = deposit, .current_money = deposit};
    creditGold(data, -deposit);
}

} // namespace mv::economy
