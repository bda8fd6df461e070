#pragma once

// What a fighter does when nobody is hitting it: it waits, wanders and follows, a leg at a time.

#include "match/brawl/Brawl.h"

namespace mv::match {

/// Starts a leg of waiting or wandering.
void Choose_Next_Status(const Field& field, myHero& fighter);

void do_Waiting(Brawl& brawl, myHero& fighter);
void do_Wander(Brawl& brawl, myHero& fighter);
void do_Follow(Brawl& brawl, myHero& fighter);

/// A step of running onto the field, movement and animation included.
void do_ShownUp(Brawl& brawl, myHero& fighter);

/// Runs up and down the field for ten seconds, starting in that direction.
void set_JudgeRun(const Field& field, myHero& fighter, float direction);
void do_JudgeRun(const Field& field, myHero& judge);

/// Counts a wander leg down, and starts the next leg when it is over. False then.
bool continueLeg(const Field& field, myHero& fighter);

/// Now and then looks where it is going, or away from an edge.
void mindTheWay(const Field& field, myHero& fighter, float edgeJitter);

/// The gait runs on from one walk into the next; anything else starts from rest.
void restUnlessWalking(myHero& fighter);

/// How much the distance varies at which a fighter turns from an edge.
inline float edgeJitter(const Field& field) {
    return 20 * field.m_fUnit;
}

} // namespace mv::match
