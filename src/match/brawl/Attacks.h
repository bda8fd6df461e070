#pragma once

// Starting attacks, ending them, and chaining them into combos.

#include "match/brawl/Brawl.h"

namespace mv::match {

/// Attacks when something is within reach.
void excute_Attack(Brawl& brawl, myHero& fighter);

/// Starts the next blow of its combo, a blow with its weapon, or out of a run most often its dash.
void set_myAttack(const Brawl& brawl, myHero& fighter);

/// Strikes back at once with its dash.
void set_PayBack(Brawl& brawl, myHero& fighter);

/// Gives the body the motion of an attack code, and the attack its extra blows.
void set_RegularUniqueAttack(const Field& field, myHero& fighter, int code);

void do_RegularAttack(Brawl& brawl, myHero& fighter);
void do_DashAttack(const Field& field, myHero& fighter);

/// A step of a jumping or travelling attack, regular or special, whose animation gives that AttackPoint.
/// True when it is over.
bool finishesMoving(Brawl& brawl, myHero& fighter, int signal);

/// Goes on with the combo, steps back or takes a breather.
void Attck_After_Status(const Brawl& brawl, myHero& fighter);

/// A combo that is not continued lapses. Once a step.
void reduceComboCnt(myHero& fighter);

} // namespace mv::match
