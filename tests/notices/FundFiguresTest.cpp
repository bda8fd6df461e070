/*
 * Checks how a fund's daily records become the rates, gains and bars that are shown. The helper
 * builds a fund with 9 days left and its first day filled, and the tests change leftday to choose
 * another day: 9 reads the first record and 8 the second.
 */
#include <gtest/gtest.h>

#include "notices/FundFigures.h"

namespace mv::notices {
namespace {

fundStrt_ fundAfterOneDay(const FundDay& day) {
    return {.leftday = 9, .origin_money = 9000, .current_money = 10000, .report = {day}};
}

TEST(FundFigures, DetailTellsGainsLossesAndEmptyStakesApart) {
    const DayFigures day = lastFundDay(fundAfterOneDay({{1, 2, 3}, {200, 100, 0}, {250, 50, 0}})).value();
    // 200 became 250, a gain of 50 / 200 = 25%. The fourth column holds the sums: 300 put in and
    // 300 back.
    EXPECT_EQ(day[0].rate, (Figure{"+25.0%", Trend::Up}));
    EXPECT_EQ(day[1].rate, (Figure{"-50.0%", Trend::Down}));
    EXPECT_EQ(day[2].rate, (Figure{"+0.0%", Trend::None}));
    EXPECT_EQ(day[2].gain, (Figure{"0", Trend::Down}));
    EXPECT_EQ(day[3].put.text, "300");
    EXPECT_EQ(day[3].rate, (Figure{"0.0%", Trend::Down}));
    EXPECT_EQ(day[3].gain, (Figure{"+0", Trend::Up}));
}

TEST(FundFigures, ThereIsNoDetailWithoutADayOfGames) {
    fundStrt_ fund = fundAfterOneDay({{1, 2, 3}, {1, 1, 1}, {1, 1, 1}});
    fund.report.back() = fund.report.front();
    for (const int daysLeft : {10, -1, 8}) {
        fund.leftday = daysLeft;
        EXPECT_FALSE(lastFundDay(fund)) << daysLeft;
    }
}

TEST(FundFigures, BarsAreMeasuredAgainstTheGreatestDay) {
    fundStrt_ fund = fundAfterOneDay({{1, 2, 3}, {100, 0, 0}, {600, 0, 0}});
    fund.report[1] = {{1, 2, 3}, {0, 500, 0}, {0, 250, 0}};
    fund.leftday = 8;
    const auto bars = gainBars(fund);
    // The first day gained 500 and sets the scale; the second lost 250, which is -250 / 500 =
    // -0.5.
    EXPECT_EQ(bars[0].height, 1);
    EXPECT_EQ(bars[1].height, -0.5f);
    EXPECT_EQ(bars[1].label, (Figure{"-250", Trend::Down}));
    EXPECT_EQ(bars[2].label.text, "0");
    EXPECT_EQ(bars[3].label.text, "-");
}

} // namespace
} // namespace mv::notices
