#pragma once

// What fighters do with the field's objects.

#include "match/brawl/Brawl.h"

namespace mv::match {

// The places in `Brawl::m_pObjects`.
inline constexpr int kFirstWeapon = 2;
inline constexpr int kFirstBox = 22;
inline constexpr int kObjectCount = 25;

constexpr int fireBottleOf(int side) {
    return side - 1;
}

constexpr int trashCanOf(int side) {
    return kFirstWeapon + side - 1;
}

/// Puts the object at that place into the fighter's hands.
void takeInHand(Brawl& brawl, myHero& fighter, int index, int durability);

/// Lets what it carries fall. Like the next two, it does nothing with empty hands.
void release_MyObj(Brawl& brawl, myHero& fighter);
/// The same in the heat of the fight, in which only the demonstrator holds on to his bottle.
void loseGrip(Brawl& brawl, myHero& fighter);
void throw_MyObj(Brawl& brawl, myHero& fighter);

/// Fires the ball of its skill, if a shot is free.
void throw_MySpecialObj(Brawl& brawl, const myHero& fighter);

} // namespace mv::match
