#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/Geometry.h"
#include "engine/Name.h"
#include "state/Stats.h"

// A player's record as the figures that cards and lists print.

namespace mv::team {

inline constexpr Color kWarningRed{255, 0, 0};

/// One figure, and whether it calls for attention.
struct Reading {
    float value = 0;
    bool warns = false;

    Color color() const { return warns ? kWarningRed : kWhite; }
};

struct Readout {
    /// An injury cuts its stat to two thirds and makes it warn; so does a condition under a fifth. For a player who
    /// is out for the season everything warns.
    Reading level, condition, speed, power, health, dodge, combo;
    Reading hitsPerGame, killsPerGame;

    int tendency = 0;
    Name badge; ///< the frame of the position that the character's puppet plays

    /// The figure of a StatCode.
    const Reading& stat(int code) const;
};

/// `strength` multiplies speed, power and health.
Readout readOut(const PlayerStrt_& player, int team, float strength = 1);

/// The strength of a computer team's player of that level.
float rivalStrength(int playerLevel);

/// Two decimals, or one above 100.
std::string healthText(float health);

/// A mark for one of the things that can ail a player.
struct InjuryMark {
    std::string_view frame;
    int PlayerStrt_::*field;

    bool appliesTo(const PlayerStrt_& player) const { return player.*field > 0; }
};

inline constexpr std::array<InjuryMark, 4> kInjuryMarks{{
    {"ui-injury_1.png", &PlayerStrt_::arm_wounded},
    {"ui-injury_2.png", &PlayerStrt_::leg_wounded},
    {"ui-injury_3.png", &PlayerStrt_::back_wounded},
    {"ui-out.png", &PlayerStrt_::season_out},
}};

} // namespace mv::team
