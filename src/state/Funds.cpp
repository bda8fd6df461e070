/*
 * Plays the funds, which bet on the day's games. placeFundStakes takes a stake for each game out
 * of the fund, invest_Money_for_Funding settles one game at a time, and collectFundReturns puts
 * the results back. They share the fund's record for today, so they have to run in this order;
 * payOutFund finally turns the first fund into gold.
 */
#include "state/Funds.h"

#include <algorithm>

#include "state/Standings.h"
#include "state/Wallet.h"

namespace mv {

namespace {

struct Bet {
    int backed;
    int other;
    bool won;
};

/// What a stake is multiplied by.
struct Odds {
    float gain;
    float loss;
};

/// In tenths. The fund flatters beginners and takes some of it back on its last day.
int chanceOfBackingWinner(const GameData& data, const fundStrt_& fund, bool aWon) {
    if (fund.leftday == 1) return aWon ? 5 : 4;
    // In the first season a game that A lost gives 6 in every week, one that A won only in weeks 1
    // and 2. Otherwise it is 5.
    return data.CurrentSeason == 1 && (!aWon || data.CurrentWeek <= 2) ? 6 : 5;
}

/// From 0 for a team that always wins to 2 for one that never does.
float underdogBonus(const teamStrt_& team) {
    // A team without games counts as never winning and so gets the full 2. One that wins a quarter
    // of its games gets 2 * 75 / 100 = 1.5.
    const float winRate = team.GameCnt > 0 ? static_cast<float>(team.WinCnt) / team.GameCnt * 100 : 0;
    return 2 * (100 - std::clamp(winRate, 0.0f, 100.0f)) / 100;
}

/// Positive when the backed team stands below the other.
float placesBehind(const GameData& data, const Bet& bet) {
    return static_cast<float>(regularRank(data, bet.backed) - regularRank(data, bet.other));
}

/// The first weeks of a career can neither make nor break it.
Odds softened(const GameData& data, Odds odds) {
    const auto within = [&](float mostGain, float leastLoss) {
        // Caps the gain and lifts the loss: in week 2 of the first season 1.5 and 0.5 become 1.1
        // and 0.85.
        return Odds{std::min(odds.gain, mostGain), std::max(odds.loss, leastLoss)};
    };
    const bool earlyWeek = data.CurrentWeek <= 3;
    if (data.CurrentSeason == 1) return earlyWeek ? within(1.1f, 0.85f) : within(1.2f, 0.75f);
    return data.CurrentSeason == 2 && earlyWeek ? within(1.25f, 0.7f) : odds;
}

Odds firstFundOdds(const GameData& data, const Bet& bet) {
    const float behind = placesBehind(data, bet);
    float gain = underdogBonus(data.TeamData[bet.backed]) + behind / 7 * 1.8f;
    if (gain < 1.2f) gain = behind > 0 ? 1.15f : 1.2f;
    // A lost bet returns the digits behind the gain's point: 1.75 gives back 0.75 of the stake,
    // while 2.25 gives 0.25, which is raised to 0.5.
    const float fraction = static_cast<int>(gain * 100) % 100 / 100.0f;
    return softened(data, {gain, std::clamp(fraction, 0.5f, 0.99f)});
}

Odds secondFundOdds(const GameData& data, const Bet& bet) {
    const float behind = placesBehind(data, bet);
    float gain = underdogBonus(data.TeamData[bet.backed]) + 2 * behind / 7;
    if (gain < 1.1f) gain = behind > 0 ? 1.05f : 1.1f;
    // Losing returns one whole stake less than winning, so 1.5 goes with 0.5. The floor above
    // keeps this at about 0.05 or more.
    return {gain, gain - 1};
}

void settle(FundDay& day, int gameIndex, const Bet& bet, Odds odds) {
    day.invest_team[gameIndex] = bet.backed;
    day.get_money[gameIndex] = scaled(day.invest_money[gameIndex], bet.won ? odds.gain : odds.loss);
}

} // namespace

void placeFundStakes(GameData& data, Random& random) {
    for (fundStrt_& fund : data.my_Fund) {
        if (!fund.isRunning()) continue;
        for (int& stake : fund.today().invest_money) {
            // One to four fifths of what is left, not of the starting sum: from 1000 a draw of two
            // fifths stakes 400, and the next game draws on 600.
            stake = scaled(fund.current_money, (random(4) + 1) * 0.2f);
            fund.current_money -= stake;
        }
    }
}

void invest_Money_for_Funding(GameData& data, Random& random, int teamA, int teamB, bool aWon, int gameIndex) {
    const auto back = [&](bool theWinner) {
        // The fund chooses a result, not a team. If A lost and the winner is wanted, true differs
        // from aWon, so B is backed and the bet is won.
        return theWinner == aWon ? Bet{teamA, teamB, theWinner} : Bet{teamB, teamA, theWinner};
    };
    auto& [first, second] = data.my_Fund;
    if (first.isRunning()) {
        const Bet bet = back(random(10) < chanceOfBackingWinner(data, first, aWon));
        settle(first.today(), gameIndex, bet, firstFundOdds(data, bet));
    }
    if (second.isRunning()) {
        const Bet bet = back(random(2) == 0);
        settle(second.today(), gameIndex, bet, secondFundOdds(data, bet));
    }
}

void collectFundReturns(GameData& data) {
    for (fundStrt_& fund : data.my_Fund) {
        if (!fund.isRunning()) continue;
        for (const int64_t returned : fund.today().get_money) {
            // The sum is made in 64 bits and only then cut to range, so large returns cannot wrap
            // around.
            fund.current_money = saturate(fund.current_money + returned);
        }
    }
}

void payOutFund(GameData& data) {
    const double value = data.my_Fund[0].current_money;
    // The bank's share comes off the whole value, not just the profit: a share of 0.1 would pay
    // 900 for 1000.
    data.MyGold = clampMoney(static_cast<int64_t>(data.MyGold + (value - value * kFundBankShare)));
    data.my_Fund[0] = {};
    data.fundpayment = FUND_QUIET;
}

} // namespace mv
