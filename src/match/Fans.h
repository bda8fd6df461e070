#pragma once

#include <array>
#include <string_view>

#include "match/brawl/Field.h"
#include "state/Records.h"

namespace mv::match {

/// As a position: the factor is the value itself.
inline constexpr int kFixedStrength = 0;

/// So many times the power or health of a junior at that field position and of the team's level.
struct FanStrength {
    int position;
    float factor;
};

struct FanProfile {
    FanKind kind;
    CharacterType type;
    bool hasTwoLooks; ///< one for each side of the pairing
    float speed;      ///< this and the next two are in units
    Point attackRange;
    Point sight; ///< half the box in which it looks for targets
    FanStrength power;
    FanStrength health;
    std::string_view entrySound;
};

inline constexpr Point kWholeField{kStadiumSize.width, 360};

/// A side's crowd, in the order of the fan window.
// clang-format off
inline constexpr std::array<FanProfile, 10> kFans{{
    {FAN_LOSER,       TYPE_LOSER,       false, 2.4f, {120, 12}, kWholeField, {2, 0.7f}, {8, 0.6f},  "fan-rush-loser.mp3"},
    {FAN_ORANGE,      TYPE_ORANGE,      false, 3.0f, {100, 12}, {0, 0},      {3, 0.6f}, {3, 0.6f},  "fan-rush-orange.mp3"},
    {FAN_DRUNKEN,     TYPE_DRUNKEN,     false, 2.8f, {100, 12}, {512, 180},  {2, 1.2f}, {11, 0.7f}, "fan-rush-drunken.mp3"},
    {FAN_DEMO,        TYPE_DEMO,        false, 2.4f, {120, 12}, {0, 0},      {1, 0.9f}, {3, 0.7f},  "fan-rush-fireman.mp3"},
    {FAN_BUTCHER,     TYPE_BUTCHER,     false, 2.3f, {100, 12}, {200, 24},   {4, 0.8f}, {11, 1.2f}, "fan-rush-murderer.mp3"},
    {FAN_WRESTLER,    TYPE_WRESTLER,    false, 2.3f, {100, 14}, {400, 56},   {6, 1.5f}, {4, 0.65f}, "fan-rush-wrestler.mp3"},
    {FAN_MODEL,       TYPE_MODEL,       true,  2.2f, {100, 12}, kWholeField, {0, 6},    {0, 50},    "fan-rush-model.mp3"},
    {FAN_CHILDREN,    TYPE_CHILDREN,    true,  2.5f, {100, 12}, kWholeField, {0, 6},    {0, 50},    "fan-rush-kid2.mp3"},
    {FAN_CLEANING,    TYPE_CLEANING,    true,  2.8f, {200, 18}, {1200, 108}, {3, 1.2f}, {6, 0.7f},  "fan-rush-mario.mp3"},
    {FAN_CHEERLEADER, TYPE_CHEERLEADER, false, 3.0f, {100, 12}, kWholeField, {0, 2},    {0, 70},    "fan-rush-cheer2.mp3"},
}};
// clang-format on

/// How many of those, from the first, follow a team of that level.
constexpr int fanKindsAt(int teamLevel) {
    return teamLevel < 5 ? teamLevel - 1 : teamLevel;
}

/// How many fans the left side may call in a match. The right side, if it has any, gets one more.
constexpr int fanBudgetAt(int teamLevel) {
    constexpr std::array<int, kMaxLevel + 1> kBudgets{0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 4};
    return teamLevel >= 0 && teamLevel <= kMaxLevel ? kBudgets[teamLevel] : 0;
}

} // namespace mv::match
