#pragma once

#include <optional>

#include "ui/Place.h"

namespace mv {

inline constexpr Color kResultLime{154, 253, 15};
inline constexpr Color kResultGreen{125, 208, 6};

/// How the pattern's tiles are laid, in units.
struct Tiling {
    float overlap = 0;          ///< of neighbouring tiles
    std::optional<float> above; ///< rows hang from so far above the top edge; without it they rise from the bottom
};

/// From the top-left corner, neighbouring tiles a little over each other, as behind most menus.
inline constexpr Tiling kMenuTiling{.overlap = 3, .above = 0};

/// The pattern behind the menus, over the whole window.
Node& addTiledBackground(Node& parent, int z = 0, const Tiling& tiling = {});
/// The backdrop of the result screens: one quarter, mirrored into the other three, at twice its size unless the
/// screen says otherwise.
Node& addMirroredBackground(Node& parent, Color tint = kResultGreen, int z = 0, std::optional<float> quarterScale = {});
/// That backdrop on a plain ground, with rays in the middle: for a screen that shows off one thing.
void addShowBackdrop(Node& parent, Color ground, Color tint, float raysScale, std::optional<float> quarterScale = {});
/// The ballpark behind the hub and the schedule.
Node& addBallpark(Node& parent, int z = 0);

/// Darkens what lies behind it, from wherever in the window its parent is. It blocks no touch.
Node& addDimmer(Node& parent, int z, int opacity = 180, Color color = kBlack);

/// Two wheels of light that turn against each other for ever.
Node& addRays(Node& parent, const Place& place = {});

} // namespace mv
