#pragma once

#include "rig/gaits/Gait.h"

// What the fans and hired characters do beside stepping, where fighter and puppet do it alike.
namespace mv::rig::gaits {

inline constexpr int kFanSheet = 14;
inline constexpr int kHiredSheet = 20;

// --- Hand pictures

/// Shows picture `pose` of sheet `sheet` on `hand`, in the glove of `gloveOf`.
Cue handPicture(PoseSlot hand, HandArt art, int sheet, PoseSlot gloveOf, int pose);

/// The left hand as the mirror image of a right hand of that sheet.
Cue mirroredLeftHand(int sheet, int z);

/// A hired character's left hand held across the chest: the right hand's picture, upside down and in front.
Cue leftHandAcross(PoseSlot gloveOf = SLOT_RHAND);

/// A hired character's left hand back behind the body.
Cue leftHandBehind(PoseSlot gloveOf = SLOT_LHAND);

/// A hired character's hand, or both, in another pose.
Cue hiredHand(PoseSlot hand, int pose);
Cue hiredHands(int pose);

/// The pose in which some hired characters hold their hands while they stand, walk or run.
inline constexpr int kGuardPose = 7;

/// The fielder's glove of mercenary 7.
void hiredMitt(Figure& figure);

/// Both hands of mercenary 2 turned over for the run.
Cue chargingHands();

/// The right hand of mercenary 3 turned about for the walk.
Cue prancingHand();

// --- Whole gaits

Gait drunkBreath();
Gait drunkWalk();
Gait drunkRun();
Gait butcherBreath();
Gait cheerleaderBreath();
Gait cheerleaderRun();

/// Mercenary 4.
Gait twistingWalk();
Gait sprintingRun();

/// Bobs the robot's upper head pieces, on their own counter.
void bobAntennas(Figure& figure, float speed);

} // namespace mv::rig::gaits
