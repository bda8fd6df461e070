#pragma once

#include <array>
#include <optional>
#include <string>

#include "state/Records.h"

// What the fund's reports say, apart from how they are laid out.

namespace mv::notices {

enum class Trend { None, Up, Down };

struct Figure {
    std::string text = "0";
    Trend trend = Trend::None;

    bool operator==(const Figure&) const = default;
};

/// What the fund has made since it was opened.
Figure fundGain(const fundStrt_& fund);

/// One stake of a day, or all three together.
struct StakeFigures {
    int team = 0; ///< none for the total
    Figure put{};
    Figure rate{"+0%"};
    Figure gain{};
    Figure returned{};
};

/// The three stakes, then their total.
using DayFigures = std::array<StakeFigures, 4>;

/// None before the first day, and after a day without games.
std::optional<DayFigures> lastFundDay(const fundStrt_& fund);

struct GainBar {
    float height = 0; ///< from -1 to 1, against the greatest gain or loss
    Figure label{};
};

std::array<GainBar, kFundDays> gainBars(const fundStrt_& fund);

struct PayoutFigures {
    std::string total;
    std::string fee;
};

PayoutFigures payoutFigures(const fundStrt_& fund);

} // namespace mv::notices
