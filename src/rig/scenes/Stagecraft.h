#pragma once

#include "rig/TimelineCues.h"
#include "rig/Track.h"

// The cues that scenes need beyond those of the attacks.
namespace mv::rig::scenes {

void faceLeft(Figure& figure);
void faceRight(Figure& figure);

/// Puts the parts where `pose` says, in the middle of a scene.
Cue strike(const Step& pose);

/// Mirrors head and cap, or turns them back.
Cue turnHead(bool turned = true);

/// One of the mitt's pictures on the left hand, whatever the figure wears there.
Cue mitt(int pose);

/// The right hand as the mirror image of a left one, so that both palms face the same way.
Cue mirroredRightHand(int z);

bool carriesWithBothHands(const Figure& figure);

/// `track` with another ending.
Track ending(TrackEnd end, Track track);

/// `track` with one more tweak.
Track tweaked(Track track, Tweak tweak);

} // namespace mv::rig::scenes
