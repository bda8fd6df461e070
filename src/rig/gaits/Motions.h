#pragma once

#include "rig/Motion.h"

// The numbers of every breath, walk and run. Fighter and puppet play the same ones.
namespace mv::rig::gaits {

struct GaitMotions {
    Motion breath;
    Motion walk;
    Motion run;
};

/// The heroes, by team.
extern const GaitMotions kHero1, kHero2, kHero3, kHero4, kHero5, kHero6, kHero7, kHero8;

/// Ordinary players, by build and height.
extern const GaitMotions kSkinnyShort, kSkinnyMid, kSkinnyTall;
extern const GaitMotions kBasicShort, kBasicMid, kBasicTall;
extern const GaitMotions kMuscleShort, kMuscleMid, kMuscleTall;
extern const GaitMotions kFatShort, kFatMid, kFatTall;

/// The short fat man's walk with a pause for breath between its strides.
extern const Motion kFatShortLingeringWalk;

/// Anybody with his hands full.
extern const Motion kCarryBreath, kCarryStride;

extern const GaitMotions kHeadUmpire, kSideUmpire;

/// The fans. The last three kinds look and move differently on either side.
extern const GaitMotions kOrangeFan, kDemonstrator, kDrunk, kLoser, kButcher, kCheerleader, kWrestler;
extern const GaitMotions kCleaner1, kCleaner2, kChild1, kChild2, kModel1, kModel2;

/// The hired characters, numbered like their character ids.
extern const GaitMotions kMercenary1, kMercenary2, kMercenary3, kMercenary4, kMercenary5;
extern const GaitMotions kMercenary6, kMercenary7, kMercenary8, kMercenary9;
extern const GaitMotions kRobot;

} // namespace mv::rig::gaits
