#pragma once

#include <optional>

#include "engine/Geometry.h"

// Where the parts of each look sit when the pose is zero, in units from the corner of the part they hang on.
// The pictures are drawn to fit these numbers.

namespace mv::rig {

class Figure;

/// What hangs on the root.
struct LimbPlaces {
    Point body{0, 25};
    Point rightFoot{14, 25};
    Point leftFoot{-14, 25};
    Point leftHand{40, 51};
    Point rightHand{-15, 51};
    float leftHandAngle = -115; ///< hands are drawn hanging down; these turn them into a guard
    float rightHandAngle = -95;
};

inline constexpr Point kBottomCentre{0.5f, 0};
inline constexpr Point kCentre{0.5f, 0.5f};
inline constexpr Point kFootAnchor{0.25f, 0.65f};
inline constexpr Point kLeftHandAnchor{0.4f, 1};
inline constexpr Point kRightHandAnchor{0.5f, 1};

LimbPlaces limbPlaces(const Figure& figure);
Point headPlace(const Figure& figure);
Point capPlace(const Figure& figure);
Point capLayerPlace(const Figure& figure);
Point bodyLayerPlace(const Figure& figure);
Point headLayerPlace(const Figure& figure);

/// Of the first badge; a hero's second is at `kSecondBadgePlace`.
Point badgePlace(const Figure& figure);
inline constexpr Point kSecondBadgePlace{62, 32};

/// The z of a "cap" that is really long hair, hanging on the body behind the head; nothing for a true cap.
std::optional<int> longHairZ(int type);

} // namespace mv::rig
