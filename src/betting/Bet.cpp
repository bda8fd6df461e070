/*
 * Prices a bet on either side of the watched match, records the choice in GameData and takes the
 * stake. chooseSide and chooseStake fill in the side, odds and money in either order, and placeBet
 * then charges what they left there, so both must come before it. clearBet drops the choice but
 * gives no gold back.
 */
#include "betting/Bet.h"

#include <fmt/format.h>

#include "state/Growth.h"
#include "state/Standings.h"
#include "state/Wallet.h"

namespace mv::betting {

namespace {

constexpr float kOddsSpread = 2.7f;
constexpr float kShortestOdds = 1.1f;
constexpr float kShortestUnderdogOdds = 1.2f;

// In percent. A team without games or wins gets 0, which also avoids dividing by zero.
float winRate(const teamStrt_& team) {
    return team.WinCnt > 0 && team.GameCnt > 0 ? static_cast<float>(team.WinCnt) / team.GameCnt * 100 : 0;
}

} // namespace

Quote quote(const GameData& data, BetSide side) {
    const int team = side == BET_LEFT ? data.WatchTeam : data.CurrentEnemy;
    const int rival = side == BET_LEFT ? data.CurrentEnemy : data.WatchTeam;
    const int rank = regularRank(data, team);
    const float ranksBehind = rank - regularRank(data, rival);
    const float rate = winRate(data.TeamData[team]);

    // Each lost percent and each rank behind the rival lengthens the odds. A team winning 80
    // percent gets 0.54; standing the whole table ahead takes off 2.7, and the resulting -2.16 is
    // raised to 1.1. A lower-ranked team is never quoted below 1.2.
    float odds = (100 - rate) * kOddsSpread / 100 + ranksBehind / (kTeamCount - 1) * kOddsSpread;
    if (odds < kShortestOdds) odds = ranksBehind > 0 ? kShortestUnderdogOdds : kShortestOdds;
    return {team, rank, rate, odds};
}

void chooseSide(GameData& data, BetSide side) {
    data.betSig = side;
    // Kept in whole hundredths, so odds of 1.1 are stored as 110.
    data.betOdd = static_cast<int>(quote(data, side).odds * 100);
}

// Tags count from 1, so a tag of 0 or one beyond the number of shares must not be passed.
std::string chooseStake(GameData& data, int tag) {
    const float stake = static_cast<float>(data.MyGold) * static_cast<float>(kStakeShares[tag - 1]);
    data.betTag = tag;
    data.betMoney = static_cast<int>(stake);
    return fmt::format("{:.0f}", stake);
}

void clearBet(GameData& data) {
    data.betSig = BET_NONE;
    data.betMoney = 0;
    data.betOdd = 0;
}

void placeBet(GameData& data) {
    // Only 0 is replaced: a waiting 1 has to survive, because the hub announces the new season by
    // it.
    if (data.seasonStartSig == 0) data.seasonStartSig = -1;
    ++data.betCnt;
    do_Auto_Upgrade(data);
    creditGold(data, -data.betMoney); // rounding can make an all-in a little more than I have
}

} // namespace mv::betting
