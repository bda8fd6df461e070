/*
 * Timelines for attacks that throw the whole body at the opponent, as rows in order of time with a
 * pose, a hit rule and cues. The tackle and the ram run in laps and rewind to the bound of an
 * opening row, so their start is not repeated. In the ram a dash has bounds of its own; the first
 * four are 0, which leaves those rows no time. Its lap then runs from 1 to 16, 15 long, against 17
 * from lag + 11 to lag + 28. The tackle's times carry no lag.
 */
#include "rig/TimelineCues.h"
#include "rig/attacks/KickPoses.h"
#include "rig/attacks/SkillPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

// The four strides of the tackle each give this cue again, so hands and body are set alike
// wherever in the lap a stride begins.
const Cue shoulderFirst =
    together({leftHand(lhands(kTucked, kMittBack), kNearHand), rightHand(rhands(kTucked), kFarHand), flipX(SLOT_BODY)});

/// The tackle's bow wave and the trail behind it throb with the stride.
Cue throb(int waveOpacity, float trailHeight) {
    // The two move against each other: the wave at 150 goes with a trail 3 high, the wave at 255
    // with one 2 high. Just the trail's height is given here, and its place repeats that of the
    // opening window.
    return together({Fx{.opacity = waveOpacity}, Fx{.sprite = 1, .at = {-30, 50}, .scaleY = trailHeight}});
}

// This cue and the next each name both feet, so a phase can swap them without an undo from the one
// before. The ram uses this one until lag + 17 and the other in the three phases after it.
const Cue rightFootNear = together({order(SLOT_RFOOT, kNearFoot), order(SLOT_LFOOT, kFarFoot)});
const Cue leftFootNear = together({order(SLOT_RFOOT, kFarFoot), order(SLOT_LFOOT, kNearFoot)});
// The dive gives this from its second phase to its last, after a relaxed hand in the crouch.
const Cue leadingFist = rightHand(rhands(kFist));

// The drop kick uses 1.5 for the phase that hits and 1 for the next, which sets the shoes back as
// the fall begins.
Cue bothFeet(float size) {
    return together({enlarge(SLOT_RFOOT, size), enlarge(SLOT_LFOOT, size)});
}

} // namespace

// clang-format off

// Shoulder charge: four strides, over and over.
const Timeline ani_LeftTackle{
    .windows = {
        {.at = 1, .cues = {showEffect(ATK_LEFT_TACKLE, 2), Fx{.scale = 3},
                           Fx{.sprite = 1, .picture = 17, .at = {-30, 50}, .scale = 4, .angle = 0, .z = -2}}},
        {.at = 7, .cues = {throb(150, 3)}},
        {.at = 12, .cues = {throb(255, 2)}},
        {.at = 17, .cues = {throb(150, 3)}},
    },
    .phases = {
        {.until = 1, .pose = kTackle[0], .hit = Hit::Off, .cues = {hideEffect}},
        {.until = 7, .pose = kTackle[1], .hit = Hit::On, .cues = {shoulderFirst}},
        {.until = 12, .pose = kTackle[2], .hit = Hit::On, .cues = {shoulderFirst}},
        {.until = 17, .pose = kTackle[3], .hit = Hit::On, .cues = {shoulderFirst}},
        {.until = 22, .pose = kTackle[4], .hit = Hit::On, .cues = {shoulderFirst}},
    },
    .end = {.finish = Finish::Lap, .rewindTo = 1},
};

// Paws the ground and runs head first, like a bull. A dash is running already and skips the start.
const Timeline ani_HeadingDash{
    .phases = {
        {.until = lag + 2, .dashUntil = 0, .pose = kRam[0]},
        {.until = lag + 4, .dashUntil = 0, .pose = kRam[1]},
        {.until = lag + 6, .dashUntil = 0, .pose = kRam[2]},
        {.until = lag + 8, .dashUntil = 0, .pose = kRam[3]},
        {.until = lag + 11, .dashUntil = 1, .pose = kRam[4], .hit = Hit::On},
        {.until = lag + 14, .dashUntil = 4, .pose = kRam[5], .hit = Hit::On},
        {.until = lag + 17, .dashUntil = 7, .pose = kRam[6], .hit = Hit::On, .cues = {rightFootNear}},
        {.until = lag + 20, .dashUntil = 10, .pose = kRam[7], .hit = Hit::On, .cues = {leftFootNear}},
        {.until = lag + 23, .dashUntil = 13, .pose = kRam[8], .hit = Hit::On, .cues = {leftFootNear}},
        {.until = lag + 28, .dashUntil = 16, .pose = kRam[9], .hit = Hit::None, .cues = {leftFootNear}},
    },
    .end = {.finish = Finish::Lap, .rewindTo = lag + 11, .dashRewindTo = 1},
};

// Standing head-butt, which lands late.
const Timeline ani_Heading{.phases = {
    {.until = lag + 6, .pose = kHeadButt[0], .cues = {coverUp()}},
    {.until = lag + 10, .pose = kHeadButt[1], .cues = {coverUp()}},
    {.until = lag + 20, .pose = kHeadButt[2], .lean = 10,
     .cues = {leftHand(lhands(kRelaxed, kMittOpen), kFarHand), flipX(SLOT_LHAND, false)}},
    {.until = lag + 22, .dashUntil = lag + 220, .pose = kHeadButt[3], .lean = 15, .hit = Hit::On,
     .cues = {stepping(SLOT_LFOOT, kFarFoot), flipX(SLOT_LHAND, false)}},
}};

// Drop kick: turns about in the air, kicks with both feet and stays down.
const Timeline ani_DropKick{.phases = {
    {.until = lag + 6, .pose = kDropKick[0], .hit = Hit::Crouch},
    {.until = lag + 9, .pose = kDropKick[1], .hit = Hit::Off},
    {.until = lag + 10, .cues = {unmirror}},
    {.until = lag + 13, .pose = kDropKick[2], .hit = Hit::Off, .cues = {mirror}},
    {.until = lag + 31, .pose = kDropKick[3], .hit = Hit::On, .cues = {bothFeet(1.5f)}},
    {.until = lag + 43, .pose = kDropKick[4], .hit = Hit::Off, .finish = Finish::Falling, .cues = {bothFeet(1)}},
    {.until = lag + 243, .dashUntil = kUntilStopped, .pose = kDropKick[5], .hit = Hit::Landed, .finish = Finish::Lap},
}};

// Dives fist first and lands on the belly.
const Timeline ani_Diving{.phases = {
    {.until = lag + 6, .pose = kDive[0], .hit = Hit::Crouch, .cues = {rightHand(rhands(kRelaxed))}},
    {.until = lag + 12, .pose = kDive[1], .hit = Hit::Off, .cues = {leadingFist}},
    {.until = lag + 30, .pose = kDive[2], .hit = Hit::On, .cues = {leadingFist}},
    {.until = lag + 42, .pose = kDive[3], .hit = Hit::Off, .cues = {leadingFist}},
    {.until = kUntilStopped, .pose = kDive[4], .hit = Hit::Landed, .cues = {leadingFist}},
}};

// clang-format on

} // namespace mv::rig
