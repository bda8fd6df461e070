#pragma once

#include <vector>

#include "engine/Random.h"
#include "host/Host.h"
#include "state/GameData.h"

namespace mv::match {

/// How a player came out of a match.
struct Participant {
    PlayerStrt_ record;
    int team = 0;         ///< whose colours he wore
    bool onMySide = true; ///< the royal rumble's first roster holds others too
    bool gone = false;    ///< knocked out or withdrawn
    bool alive = true;
    bool unhurt = true;

    bool isHero() const { return record.name == CHAR_TEAM_HERO; }
};

/// What a match leaves to be booked. The kind and the teams are the record's.
struct Outcome {
    bool won = false; ///< by the left side
    int m_iGold = 0;  ///< what I brought, less what fans cost beyond the match's earnings
    int m_iMatchGold = 0;
    int m_iMatchScore = 0;
    std::vector<Participant> left;
    std::vector<Participant> right;
};

/// Books the teams, the players and my earnings, and gives the screen that comes next. The result screen ends the day
/// of a match of my own; a watched one ends it here, and the robot challenge takes no day.
SceneCode settleMatch(GameData& data, Random& random, Host& host, Outcome outcome);

} // namespace mv::match
