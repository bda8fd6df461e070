#pragma once

// A fighter's range is how far its blows carry; its reach, a little less, is how close it gets before it strikes.

#include "match/brawl/Brawl.h"

namespace mv::match {

/// The reach that goes with the fighter's present range.
Point get_AttackSight(const myHero& fighter);

/// The robot reaches further, the side that is bet on less far.
Point adjustReach(const Brawl& brawl, const myHero& fighter, Point reach);

/// The reach of somebody with something to throw: most of the field.
float throwingReach(const Field& field);

/// `get_AttackSight`, except that a thrower keeps the long reach that came with the object.
Point currentReach(const Field& field, const myHero& fighter);

/// Gives the range with which a fighter looks out for something to strike.
void setLookoutRange(myHero& fighter);

/// Gives the range of the running attack.
void setRange(const Field& field, myHero& fighter);

/// Gives the range of the running attack, and the reach to match.
void resetRange(const Field& field, myHero& fighter);

/// Gives the range and reach of hands that have just let go of an object.
void setBareHandedReach(const Brawl& brawl, myHero& fighter);

} // namespace mv::match
