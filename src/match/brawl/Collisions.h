#pragma once

// Whom an attack reaches.

#include "match/brawl/Brawl.h"

namespace mv::match {

/// The test of punches, kicks and weapons: it strikes those in front of the attacker while the attack has blows left.
void chk_Attck_Collision(Brawl& brawl, myHero& attacker);

/// The test of sweeping attacks and skills: it strikes everybody in the attack's area.
void chk_Special_Atk_Collision(Brawl& brawl, myHero& attacker);

/// That, with the ground shaking.
void shakeAndSweep(Brawl& brawl, myHero& attacker);

} // namespace mv::match
