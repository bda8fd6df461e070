#pragma once

// What a blow does to the fighter whom it reaches.

#include "match/brawl/Brawl.h"

namespace mv::match {

struct Blow {
    float direction = 1; ///< 1 to the right, -1 to the left
    float damage = 0;
    int kind = ATK_RIGHT_STRGT; ///< an AttackCode, or ACT_ATTACK for any standing blow: it shapes the flight
};

/// The target dodges, guards or takes the blow. False when it has dodged.
bool set_Hitted(Brawl& brawl, myHero& target, const Blow& blow);

/// The target takes the blow and reels, or flies when that was too much for it.
void save_HittedStatus(Brawl& brawl, myHero& target, const Blow& blow);

/// The target takes the blow and flies.
void save_CounterHitted(Brawl& brawl, myHero& target, const Blow& blow);

/// The target takes the damage and stands twitching, or flies when that was too much for it.
void save_LightningHitted(Brawl& brawl, myHero& target, float damage);

/// Starts a dodge: back in that direction, or up or down the field.
void save_EscapeStatus(const Field& field, myHero& fighter, float direction);

/// One of the three thuds.
void playHitSound();

} // namespace mv::match
