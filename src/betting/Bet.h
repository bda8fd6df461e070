#pragma once

#include <array>
#include <string>

#include "state/GameData.h"

namespace mv::betting {

/// What the bookmaker says about one team of the watched game.
struct Quote {
    int team = 0;
    int rank = 0;
    float winRate = 0; ///< in per cent
    float odds = 0;
};

/// BET_LEFT is `WatchTeam`, BET_RIGHT is `CurrentEnemy`.
Quote quote(const GameData& data, BetSide side);

/// The stakes are numbered from 1 (`betTag`), and each is a share of my gold.
inline constexpr std::array kStakeShares{0.05, 0.1, 0.2, 0.5, 1.0};
inline constexpr int kAllIn = kStakeShares.size();

/// A stake that was chosen earlier goes over to the new side.
void chooseSide(GameData& data, BetSide side);
/// Gives the amount to show, which is rounded where the recorded one is cut off.
std::string chooseStake(GameData& data, int tag);
void clearBet(GameData& data);

/// Takes the stake, as the watched match begins.
void placeBet(GameData& data);

} // namespace mv::betting
