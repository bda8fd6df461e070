#pragma once

#include "rig/Track.h"

// A player offers the umpires a bribe, and then hands it over.
namespace mv::rig::scenes {

/// What the player and the two umpires do.
template <typename Role>
struct BribeCast {
    Role player;
    Role headUmpire;
    Role secondUmpire;
};

extern const BribeCast<Motion> kOffer;
extern const BribeCast<Motion> kHandOver;

const Track& roleOf(const Figure& figure, const BribeCast<const Track&>& cast);

Cue takeOut(int object);
void giveAway(Figure& figure);

/// The head umpire takes `object` into his left hand.
Cue accept(int object);

} // namespace mv::rig::scenes
