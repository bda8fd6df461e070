#pragma once

#include "ui/Widgets.h"

// The rounded bands on which the notices list their figures. Sizes are in units.

namespace mv::notices {

inline constexpr Color kPaleBand{202, 231, 255};
inline constexpr Color kBlueBand{150, 206, 255};
inline constexpr Color kTotalBand{232, 60, 78};
inline constexpr Color kLedgerInk{29, 21, 38};

/// Pale and blue by turns.
constexpr Color stripe(int row) {
    return row % 2 == 0 ? kPaleBand : kBlueBand;
}

/// For writing on a pale band.
constexpr TextStyle inkStyle(float size, float widest = 0) {
    return {.size = size, .koreanSize = 0.85f * size, .color = kLedgerInk, .shadow = std::nullopt, .fit = {widest, 0}};
}

/// A band `y` above its parent's origin. What is added to the returned group counts from the band's middle.
Node& addBand(Node& parent, float y, Size size, Color tint, int opacity = 255);

/// A band with a caption at its left end and a figure at its right.
struct Entry {
    Words caption;
    bool colon = false; ///< a ":" of its own stands after the caption
    Words figure;
    Color tint = kPaleBand;
    bool isGold = false; ///< puts a coin behind the figure
    std::optional<Color> figureColor{};
    int opacity = 255;                ///< of the band
    std::optional<TextStyle> style{}; ///< of both texts; dark ink sized to the band unless given
    std::optional<float> figureSize{};
};

Node& addEntry(Node& parent, float y, Size size, const Entry& entry);

/// An unseen button that keeps touches from the buttons and layers under it.
void addTouchShield(Node& parent, Size size);

} // namespace mv::notices
