#pragma once

// Where a fighter walks, and by which way.

#include "match/brawl/Targets.h"

namespace mv::match {

/// Enters ACT_FOLLOW with a single way point. Gait and step are still to be chosen.
void beginFollow(myHero& fighter, int kind, int index, Point wayPoint);

inline Point nextWayPoint(const myHero& fighter) {
    return fighter.m_ptWaypoint[fighter.m_iWaypointIdx];
}

/// Sets off after a find: straight to an object, and to a fighter's side with up to two bends on the way.
void Get_FollowPosition(const Brawl& brawl, myHero& fighter, const clsdatastrt& target);

/// Heads for a random spot nearby, at its present speed.
void Get_WanderPosition(const Field& field, myHero& fighter);

/// Heads for a team-mate to cheer at.
void Get_CheerPosition(const Brawl& brawl, myHero& fan);

/// Sprints, untouchable, to where the pending skill or the wrestler's charge is to strike.
void Get_SpecialFollowPosition(const Brawl& brawl, myHero& fighter);

} // namespace mv::match
