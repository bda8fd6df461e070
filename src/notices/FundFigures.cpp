/*
 * Works out the texts and trends of the fund's reports from its stored amounts. A day's stakes go
 * through stakeFigures(), which derives gain and rate from what was put in and what came back, and
 * their total goes the same way as team 0. Sums and differences are made in 64 bits, so that
 * adding ints cannot overflow.
 */
#include "notices/FundFigures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "state/Funds.h"

namespace mv::notices {

namespace {

Figure signedFigure(int64_t amount, bool isUp) {
    return isUp ? Figure{fmt::format("+{}", amount), Trend::Up} : Figure{std::to_string(amount), Trend::Down};
}

Figure rateFigure(int64_t stake, int64_t gain) {
    // Avoids dividing by zero and leaves the trend at None; a real stake without gain gives 0.0%
    // and Down.
    if (stake == 0) return {"+0.0%"};
    const float rate = static_cast<float>(gain) / static_cast<float>(stake) * 100;
    if (rate > 0) return {fmt::format("+{:.1f}%", rate), Trend::Up};
    return {fmt::format("{:.1f}%", rate), Trend::Down};
}

StakeFigures stakeFigures(int team, int64_t stake, int64_t returned) {
    const int64_t gain = returned - stake;
    // A gain of zero reads +0 and Up in the total, but 0 and Down for a single team.
    const bool isTotal = team == 0;
    return {.team = team,
            .put = {std::to_string(stake)},
            .rate = rateFigure(stake, gain),
            .gain = signedFigure(gain, isTotal ? gain >= 0 : gain > 0),
            .returned = {std::to_string(returned), gain > 0 ? Trend::Up : Trend::Down}};
}

int64_t sum(const std::array<int, 3>& amounts) {
    return int64_t{amounts[0]} + amounts[1] + amounts[2];
}

int64_t dayGain(const FundDay& day) {
    return sum(day.get_money) - sum(day.invest_money);
}

} // namespace

Figure fundGain(const fundStrt_& fund) {
    const int64_t gain = int64_t{fund.current_money} - fund.origin_money;
    return signedFigure(gain, gain >= 0);
}

std::optional<DayFigures> lastFundDay(const fundStrt_& fund) {
    const int index = kFundDays - 1 - fund.leftday;
    // With leftday equal to kFundDays the index is -1: no day is over yet.
    if (index < 0 || index >= kFundDays) return std::nullopt;
    const FundDay& day = fund.report[index];
    if (!std::ranges::all_of(day.invest_team, isTeam)) return std::nullopt;

    DayFigures figures;
    for (size_t game = 0; game < day.invest_team.size(); ++game) {
        figures[game] = stakeFigures(day.invest_team[game], day.invest_money[game], day.get_money[game]);
    }
    figures.back() = stakeFigures(0, sum(day.invest_money), sum(day.get_money));
    return figures;
}

std::array<GainBar, kFundDays> gainBars(const fundStrt_& fund) {
    int64_t greatest = 0;
    for (const FundDay& day : fund.report) greatest = std::max(greatest, std::abs(dayGain(day)));

    std::array<GainBar, kFundDays> bars;
    for (int day = 0; day < kFundDays; ++day) {
        if (const int64_t gain = dayGain(fund.report[day]); gain != 0) {
            // Gains of 300 and -150 give heights 1 and -0.5. The divisor is zero only when every
            // gain is, and then no bar gets here.
            bars[day] = {static_cast<float>(gain) / static_cast<float>(greatest), signedFigure(gain, gain > 0)};
        }
        if (day > kFundDays - fund.leftday) bars[day].label = {"-"};
    }
    return bars;
}

PayoutFigures payoutFigures(const fundStrt_& fund) {
    const double value = static_cast<float>(fund.current_money);
    const double fee = value * kFundBankShare;
    // The total is rounded but the fee is cut: a fee of 130.65 on 1005 shows 874 and 130. The 13%
    // is fixed text that does not follow kFundBankShare.
    return {fmt::format("{:.0f}", value - fee), fmt::format("{} (13%)", static_cast<int>(fee))};
}

} // namespace mv::notices
