#pragma once

#include "rig/Track.h"

// The two scenes in which a pitch starts the brawl. Every role runs at the figure's speed and restarts at the end.
namespace mv::rig::scenes {

/// The pictures in which the pitchers of the two scenes and the two rigs differ.
struct PitcherLook {
    Cue gloveBack; ///< the left hand during the wind-up
    Cue gloveOpen; ///< the left hand from the throw on
    FootArt landingShoe;
};

/// The batter is hit by the pitch, flings his bat away and charges the mound.
namespace offence {
Track pitcher(const PitcherLook& look);
Track batter();
Track catcher();
Track headUmpire();
Track bystander();
} // namespace offence

/// The batter lets his bat fly and fells the pitcher with it, and the catcher has words with him.
namespace defence {
Track pitcher(const PitcherLook& look);
Track batter();
Track catcher();
Track headUmpire();
Track secondUmpire();
Track bystander();
} // namespace defence

} // namespace mv::rig::scenes
