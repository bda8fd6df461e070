#pragma once

// The fans who have ways of their own.

#include "match/brawl/Brawl.h"

namespace mv::match {

/// Steps for which the orange fan keeps flailing once he has begun.
inline constexpr int kFrenzyTime = 300;

// The wrestler paces the ropes, circles the ring and charges.

/// A step of that round. False when he is attacking or reacting, which he does like anybody else.
bool Wrestler_Ctrl(Brawl& brawl, myHero& wrestler);

// The demonstrator runs to an edge, throws his fire bottle and fetches the next.

void do_FireWaiting(Brawl& brawl, myHero& fireman);
void do_FireWander(Brawl& brawl, myHero& fireman);
void do_FireFollow(const Brawl& brawl, myHero& fireman);

// The cleaner grows, once, when badly hurt.

/// Begins the change when it is due; false for everybody else.
bool startsGrowing(myHero& fighter);
bool isGrowing(const myHero& fighter);
void continueGrowing(const Field& field, myHero& cleaner);

// The cheerleader, the children and the model go from one team-mate to the next, and leave when their time is up.

/// For a fan who has just run onto the field.
void beginCheering(const Brawl& brawl, myHero& fan);
/// A whole step, movement and animation included.
void Cheer_Ctrl(Brawl& brawl, myHero& fan);

} // namespace mv::match
