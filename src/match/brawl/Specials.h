#pragma once

// Performing a skill: the pose, the sprint to the spot, the attack or buff, and its repeats.

#include "match/brawl/Brawl.h"

namespace mv::match {

/// Strikes the pose that opens the pending skill, if the fighter is in a state to.
void Set_Special_Attack(Brawl& brawl, myHero& fighter);

/// For a fighter who has picked up a machine gun: it runs off to fire it, without a pose.
void openFire(const Brawl& brawl, myHero& fighter);

void do_SpecialFollow(Brawl& brawl, myHero& fighter);
void do_SpecialAttack(Brawl& brawl, myHero& fighter);

} // namespace mv::match
