#pragma once

#include "rig/Timeline.h"

// The moves that fighter and puppet have in common. Where a puppet plays one with other timing, it starts from a copy.
namespace mv::rig {

/// The move of an attack code, or the jab for a code that has none here.
const Timeline& commonAttack(int code);

/// The attack that a move set dashes with: `code` if that has a dash form, else the straight right.
int dashAttack(int code);

// LeftBlows.cpp
extern const Timeline ani_LeftJap, ani_LeftStrgt, ani_LeftUpper, ani_LeftHook, ani_LeftDang, ani_LeftJjik,
    ani_LeftKnuckle, ani_LeftSlap;

// RightBlows.cpp
extern const Timeline ani_RightStrgt, ani_RightLUpper, ani_RightUpper, ani_RightHook, ani_RightSlap, ani_RightDang,
    ani_RightJjik;

// Grabs.cpp
extern const Timeline ani_RightCatchPunch, ani_CatchJjik, ani_CatchHead, ani_Jjik, ani_Clap;

// Throws.cpp
extern const Timeline ani_LeftThrow, ani_RightThrow, ani_Throw;

/// The puff and the cloud of a rosin bag that leaves the hand at `release`; nothing for any other throw.
Windows rosinCloud(Bound release);

/// Both hands flat around a large object, or closed on it.
Cue flatHands();
Cue grippingHands();

// Kicks.cpp
extern const Timeline ani_LeftHkick, ani_LeftFkick, ani_LeftFlyKick, ani_LeftSlide, ani_RightSumkick, ani_RightLkick,
    ani_RightMkick, ani_LeftParkick;

// Charges.cpp
extern const Timeline ani_LeftTackle, ani_HeadingDash, ani_Heading, ani_DropKick, ani_Diving;

// SpecialBlows.cpp
extern const Timeline ani_LeftOryuken, ani_Earthquake, ani_SpinPunch, ani_RightSinjang, ani_PowerUp;

// Barrages.cpp
extern const Timeline ani_BungBungPunch, ani_CrazyPunch;

// Swings.cpp
extern const Timeline ani_RightSwing, ani_RightBatSpin, ani_BatSpin, ani_BigBat;

/// The power swing with whatever is in the hand, and a single arc for an effect.
extern const Timeline kPlainPowerSwing;

// Reactions.cpp
extern const Timeline ani_Fly, ani_Fail_type1, ani_Fail_type2, ani_Fail_type3;

/// Stops whatever a figure was doing when it was hit. It puts the counter back to 0, except on fans with a prop.
void shakeOff(Figure& figure);

/// Drops what is held, unless it is a fan's own prop.
void letGo(Figure& figure);

/// The blinking bolt over a figure struck by lightning, after `first` on the first tick.
Windows lightningFlash(Cues first);

/// The pictures of a dodge: ducking away, coming round again, and the left hand held across the body.
Cue duckAway();
Cue comeRound();
Cue coverUp();

} // namespace mv::rig
