/*
 * Scripts the right-handed blows as tables of phases, each with a limit, a pose and the cues that
 * dress the figure for it. The limits rise from phase to phase and are sums with a lag, so a blow
 * stretches with the figure's pace instead of lasting a fixed number of frames. Wind-up phases
 * come first, and the one marked for the first half of the hit carries the blow. Where an effect
 * or an enlarged hand outlasts its phase, the end cues put it back.
 */
#include "rig/TimelineCues.h"
#include "rig/attacks/PunchPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

// Shared by all three phases of ani_RightStrgt, so the fist keeps one picture from wind-up to
// blow.
const Cue rightFist = rightHand(rhands(kFist));
// Shared by all phases of ani_RightLUpper. ani_RightHook names kCurled directly instead, because
// it also has to send the hand to kFarHand.
const Cue curledFist = rightHand(rhands(kCurled));

// A right-hand blow turns the back to the viewer and pivots on the left foot.
const Cue pivot = together({turnBack, stepping(SLOT_LFOOT)});
// The same turn as pivot, except that the left foot is sent to kFarFoot. The lunging uppercut, the
// hook, the slap and the hammer blow use it; the straight right and the plain uppercut keep to
// pivot.
const Cue stepThrough = together({turnBack, stepping(SLOT_LFOOT, kFarFoot)});

// The right slot wears a left-hand picture while the fist is up, so it has to be mirrored to look
// right.
const Cue hammerRaised = together({rightHand(lhands(kHammer)), flipX(SLOT_RHAND)});
// Goes back to a right-hand picture but does not touch the mirroring of hammerRaised.
// ani_RightDang therefore adds flipX(SLOT_RHAND, false) in its third phase, the first to use this
// cue; a new timeline that goes from one cue to the other needs the same.
const Cue hammerDown = together({stepThrough, rightHand(rhands(kHammer)), leftHand(lhands(kCurled, kMittClosed))});

// Decides whether ani_RightHook enlarges the fist to 1.5. The end of that timeline sets the size
// back to 1 without asking again, so a hook thrown outside a combo takes the same way out.
bool hooksInCombo(const Figure& figure) {
    return figure.comboAttack() == ATK_RIGHT_HOOK;
}

} // namespace

// clang-format off

// Straight right with the whole body behind it.
const Timeline ani_RightStrgt{.phases = {
    {.until = lag + 6, .dashUntil = 6, .pose = kRightStraight[0], .lean = -20, .cues = {rightFist}},
    {.until = lag + 10, .dashUntil = 10, .pose = kRightStraight[1], .lean = 0, .cues = {rightFist}},
    {.until = lag + thirdLag + 22, .dashUntil = kUntilStopped, .pose = kRightStraight[2], .lean = 40,
     .hit = Hit::FirstHalf, .cues = {pivot, rightFist}},
}};

// Long, lunging uppercut.
const Timeline ani_RightLUpper{.phases = {
    {.until = lag + 6, .dashUntil = 6, .pose = kLungingUppercut[0], .cues = {curledFist}},
    {.until = lag + 10, .dashUntil = 10, .pose = kLungingUppercut[1], .lean = 20, .cues = {curledFist}},
    {.until = lag + thirdLag + 22, .dashUntil = kUntilStopped, .pose = kLungingUppercut[2], .lean = 50,
     .hit = Hit::FirstHalf, .cues = {stepThrough, curledFist}},
}};

// Right uppercut: a step, a dip, and up.
const Timeline ani_RightUpper{.phases = {
    {.until = lag + 6, .pose = kRightUppercut[0]},
    {.until = lag + 8, .pose = kRightUppercut[1]},
    {.until = lag + 10, .pose = kRightUppercut[2], .lean = 10, .hit = Hit::None, .cues = {pivot}},
    {.until = lag + thirdLag + 22, .pose = kRightUppercut[3], .lean = 20, .hit = Hit::FirstHalf, .cues = {pivot}},
    {.until = lag + thirdLag + thirdLag + 24, .pose = kRightUppercut[4], .lean = 20, .hit = Hit::None, .cues = {pivot}},
}};

// Right hook that ends on the far side; in a combo the fist swells.
const Timeline ani_RightHook{
    .windows = {{.at = lag + 10, .cues = {streak(ATK_RIGHT_HOOK, 3)}}},
    .phases = {
        {.until = lag + 6, .pose = kRightHook[0], .lean = 10, .cues = {rightHand(rhands(kTucked), kNearHand)}},
        {.until = lag + 10, .pose = kRightHook[1], .lean = 30, .cues = {rightHand(rhands(kRelaxed), kNearHand)}},
        {.until = lag + thirdLag + 22, .pose = kRightHook[2], .lean = 70, .hit = Hit::FirstHalf,
         .cues = {stepThrough, rightHand(rhands(kCurled), kFarHand), when(hooksInCombo, enlarge(SLOT_RHAND, 1.5f))}},
    },
    .end = {.cues = {enlarge(SLOT_RHAND, 1), hideEffect}},
};

// Quick slap with a long follow-through, which leaves the hand empty.
const Timeline ani_RightSlap{
    .windows = {{.at = lag + 6, .dashAt = halfLag + 6, .cues = {streak(ATK_RIGHT_SLAP, 3)}}},
    .phases = {
        {.until = lag + 6, .dashUntil = halfLag + 6, .pose = kRightSlap[0],
         .cues = {rightHand(lhands(kFlat), kNearHand), flipX(SLOT_RHAND)}},
        {.until = lag + 10, .dashUntil = halfLag + 11, .pose = kRightSlap[1], .hit = Hit::FirstHalf,
         .cues = {stepThrough, rightHand(rhands(kFlat), kNearHand)}},
        {.until = lag + 22, .dashUntil = kUntilStopped, .pose = kRightSlap[2], .hit = Hit::Follow,
         .cues = {hideEffect, stepThrough, rightHand(lhands(kFlat), kFarHand), flipX(SLOT_RHAND)}},
    },
    .end = {.cues = {hideEffect, dropObject}},
};

// Overhead hammer blow with the right fist.
const Timeline ani_RightDang{.phases = {
    {.until = lag + 6, .pose = kRightHammer[0], .cues = {hammerRaised}},
    {.until = lag + 8, .pose = kRightHammer[1], .cues = {hammerRaised}},
    {.until = lag + 10, .pose = kRightHammer[2], .lean = 15, .cues = {hammerDown, flipX(SLOT_RHAND, false)}},
    {.until = lag + 20, .pose = kRightHammer[3], .lean = 15, .hit = Hit::FirstHalf, .cues = {hammerDown}},
    {.until = lag + thirdLag + 22, .pose = kRightHammer[4], .lean = 15, .hit = Hit::None, .cues = {hammerDown}},
}};

// Leaping stab; the players wind up for it like a pitcher.
const Timeline ani_RightJjik{.phases = {
    {.until = lag + 6, .pose = kRightStab[0],
     .cues = {when(isTeamType, together({flipX(SLOT_RFOOT), flipX(SLOT_LFOOT), flipX(SLOT_BODY)})),
              order(SLOT_RFOOT, kNearFoot), leftHand(lhands(kTucked, kMittBack), kNearHand)}},
    {.until = lag + 8, .pose = kRightStab[1],
     .cues = {faceFront, stepping(SLOT_LFOOT), stepping(SLOT_RFOOT), leftHand(lhands(kRelaxed, kMittOpen))}},
    {.until = lag + 10, .pose = kRightStab[2], .lean = 20},
    {.until = lag + thirdLag + 22, .pose = kRightStab[3], .lean = 60, .hit = Hit::FirstHalf,
     .cues = {when(isTeamType, turnBack, torso(kBackView)), stepping(SLOT_LFOOT)}},
}};

// clang-format on

} // namespace mv::rig
