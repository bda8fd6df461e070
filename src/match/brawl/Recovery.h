#pragma once

// How a fighter comes out of reeling, guarding, dodging, flying and lying down, or does not.

#include "match/brawl/Brawl.h"

namespace mv::match {

void do_Hitted(Brawl& brawl, myHero& fighter);
void do_Guarding(Brawl& brawl, myHero& fighter);
void do_Escape(const Field& field, myHero& fighter);
void do_LightningHitted(const Field& field, myHero& fighter);
void do_Fly(myHero& fighter);
void do_Down(Brawl& brawl, myHero& fighter);
void do_Dead(myHero& fighter);

} // namespace mv::match
