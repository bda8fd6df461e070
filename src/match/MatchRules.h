#pragma once

#include "state/Codes.h"

namespace mv::match {

/// Who makes up one side.
enum class Squad {
    Lineup,      ///< the team's line-up
    Chosen,      ///< so many of the team, from the event roster
    Heroes,      ///< the heroes of the teams in the event roster
    Mercenaries, ///< those of the event roster
    Rumble,      ///< players of any team, each team for itself
    Robot,
};

/// As a number of places: those that the team's level allows.
inline constexpr int kByTeamLevel = 0;

/// What sets one kind of match apart, outside the fight itself.
struct MatchRules {
    MatchCode kind;
    Squad left;
    Squad right;
    int leftPlaces; ///< in the player window, and in a chosen squad
    int rightPlaces;
    float m_fCallInterval; ///< seconds between waves

    /// I have one fighter, with a chosen skill and five items, and nobody to send all in.
    constexpr bool isSolo() const { return left == Squad::Chosen || left == Squad::Rumble; }
    /// Both sides wear team colours, so that players can act in the intro.
    constexpr bool hasCast() const {
        return left != Squad::Mercenaries && right != Squad::Mercenaries && left != Squad::Rumble;
    }
};

/// Any kind without rules of its own is played like a league game.
const MatchRules& rulesOf(int kind);

} // namespace mv::match
