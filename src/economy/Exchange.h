#pragma once

#include <array>

#include "state/GameData.h"

// Changing gold into jewels and back.

namespace mv::economy {

inline constexpr int kExchangeFeePercent = 5;

enum class Direction { BuyJewels, SellJewels };

struct Trade {
    Direction direction;
    int jewels;

    /// What the jewels are worth in gold, before the fee.
    int worth() const;
    /// Gold when buying, jewels when selling.
    int pay() const;
    /// Jewels when buying, gold when selling.
    int get() const;
};

inline constexpr std::array kJewelsToBuy{200, 500, 1000};
inline constexpr std::array kJewelsToSell{100, 500, 1000};

enum class TradeResult { Done, TooLittleGold, TooFewJewels, TooMuchGold, TooManyJewels };

/// A refused trade changes nothing.
TradeResult makeTrade(GameData& data, const Trade& trade);

} // namespace mv::economy
