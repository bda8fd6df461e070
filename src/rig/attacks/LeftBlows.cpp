#include "rig/TimelineCues.h"
#include "rig/attacks/PunchPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

const Cue hookWindUp = together({turnBack, leftFist, stepping(SLOT_RFOOT, kFarFoot)});
const Cue hammerFist = leftHand(lhands(kHammer, kMittOpen));
const Cue slapHand = together({leftHand(rhands(kFlat, kMittBack)), flipX(SLOT_LHAND)});

// Only the players have a back view that can hide the head.
const Cue stabWindUp = together({torso(kBackView), when(isTeamType, order(SLOT_HEAD, kHeadBehind))});

/// The stabbing hand is not blown up around a bottle, nor as part of a two-handed blow.
bool stabsAtLifeSize(const Figure& figure) {
    return figure.comboAttack() == ATK_JJIK || figure.m_iAltHeldObject == OBJ_SOJU_BOTTLE ||
           figure.m_iAltHeldObject == OBJ_BEER_BOTTLE;
}

/// Half-way through the back-knuckle the figure looks the other way, part by part.
Cue lookBack(bool turned) {
    return together({flipX(SLOT_BODY, turned), flipX(SLOT_HEAD, turned), flipX(SLOT_CAP, turned),
                     flipY(SLOT_RHAND, turned), stepping(SLOT_LFOOT, kNearFoot), stepping(SLOT_RFOOT, kFarFoot),
                     flipX(SLOT_LFOOT), flipX(SLOT_RFOOT)});
}
const Cue knuckleOut = together({faceFront, rightHand(rhands(kRelaxed)), lookBack(false)});

} // namespace

// clang-format off

// Jab: the guard, a slight lean, the punch.
const Timeline ani_LeftJap{.phases = {
    {.until = lag + 6, .pose = kJab[0]},
    {.until = lag + 10, .pose = kJab[1]},
    {.until = lag + thirdLag + 22, .pose = kJab[2], .hit = Hit::FirstHalf, .cues = {leftFist}},
}};

// Straight left: two wind-ups, then the blow.
const Timeline ani_LeftStrgt{.phases = {
    {.until = lag + 6, .pose = kLeftStraight[0], .lean = -17.5f,
     .cues = {turnBack, leftFist, stepping(SLOT_LFOOT, kFarFoot), flipX(SLOT_LFOOT)}},
    {.until = lag + 10, .pose = kLeftStraight[1], .lean = 0, .cues = {faceFront, leftFist, stepping(SLOT_LFOOT)}},
    {.until = lag + thirdLag + 22, .pose = kLeftStraight[2], .lean = 5, .hit = Hit::FirstHalf,
     .cues = {leftFist, stepping(SLOT_LFOOT, kNearFoot), order(SLOT_LHAND, kFarHand), order(SLOT_HEAD, kHeadInFront)}},
}};

// Left uppercut out of a crouch.
const Timeline ani_LeftUpper{.phases = {
    {.until = lag + 6, .pose = kLeftUppercut[0]},
    {.until = lag + 10, .pose = kLeftUppercut[1], .cues = {flipX(SLOT_LFOOT)}},
    {.until = lag + thirdLag + 22, .pose = kLeftUppercut[2], .hit = Hit::FirstHalf, .cues = {flipX(SLOT_LFOOT)}},
    {.until = lag + thirdLag + 24, .pose = kLeftUppercut[3], .hit = Hit::None, .cues = {flipX(SLOT_LFOOT)}},
}};

// Left hook at the end of a long lunge; the fist comes round to the near side.
const Timeline ani_LeftHook{
    .windows = {{.at = lag + 10, .cues = {streak(ATK_LEFT_HOOK, 4)}}},
    .phases = {
        {.until = lag + 6, .pose = kLeftHook[0], .lean = 30, .cues = {hookWindUp}},
        {.until = lag + 10, .pose = kLeftHook[1], .lean = 40, .cues = {hookWindUp}},
        {.until = lag + thirdLag + 22, .pose = kLeftHook[2], .lean = 70, .hit = Hit::FirstHalf,
         .cues = {faceFront, order(SLOT_LHAND, kNearHand), flipY(SLOT_LHAND), rightHand(rhands(kTucked), kFarHand),
                  stepping(SLOT_RFOOT, kFarFoot)}},
    },
    .end = {.cues = {hideEffect}},
};

// Overhead hammer blow with the left fist.
const Timeline ani_LeftDang{.phases = {
    {.until = lag + 6, .pose = kLeftHammer[0], .lean = -30, .cues = {turnBack, hammerFist, stepping(SLOT_LFOOT)}},
    {.until = lag + 10, .pose = kLeftHammer[1], .lean = -20,
     .cues = {turnBack, hammerFist, stepping(SLOT_LFOOT, kFarFoot)}},
    {.until = lag + thirdLag + 22, .pose = kLeftHammer[2], .lean = 10, .hit = Hit::FirstHalf,
     .cues = {faceFront, hammerFist, stepping(SLOT_LFOOT, kFarFoot)}},
}};

// Downward stab: the hand keeps its picture and lands at twice its size.
const Timeline ani_LeftJjik{
    .phases = {
        {.until = lag + 6, .pose = kLeftStab[0], .lean = -15, .cues = {stabWindUp, stepping(SLOT_LFOOT)}},
        {.until = lag + 10, .pose = kLeftStab[1], .lean = -10, .cues = {stabWindUp, stepping(SLOT_LFOOT, kFarHand)}},
        {.until = lag + thirdLag + 22, .pose = kLeftStab[2], .lean = 2.5f, .hit = Hit::FirstHalf,
         .cues = {faceFront, stepping(SLOT_LFOOT),
                  when(stabsAtLifeSize, enlarge(SLOT_LHAND, 1), enlarge(SLOT_LHAND, 2))}},
    },
    .end = {.cues = {enlarge(SLOT_LHAND, 1)}},
};

// Spinning back-knuckle.
const Timeline ani_LeftKnuckle{
    .windows = {{.at = lag + 10, .cues = {streak(ATK_LEFT_KNUCKLE, 3)}}},
    .phases = {
        {.until = lag + 6, .pose = kBackKnuckle[0], .lean = 10, .cues = {turnBack, stepping(SLOT_LFOOT)}},
        {.until = lag + 10, .pose = kBackKnuckle[1], .lean = 10,
         .cues = {turnBack, rightHand(lhands(kRelaxed), kFarHand), lookBack(true)}},
        {.until = lag + thirdLag + 22, .pose = kBackKnuckle[2], .lean = 10, .hit = Hit::FirstHalf,
         .cues = {knuckleOut}},
        {.until = lag + thirdLag + 24, .pose = kBackKnuckle[3], .lean = 10, .hit = Hit::None,
         .cues = {hideEffect, knuckleOut}},
    },
    .end = {.cues = {hideEffect}},
};

// Open-handed slap from far behind.
const Timeline ani_LeftSlap{
    .windows = {{.at = lag + 10, .cues = {streak(ATK_LEFT_SLAP, 3), Fx{.flipY = true}}}},
    .phases = {
        {.until = lag + 6, .pose = kLeftSlap[0], .lean = -30, .cues = {turnBack, stepping(SLOT_LFOOT), slapHand}},
        {.until = lag + 10, .pose = kLeftSlap[1], .lean = 5,
         .cues = {faceFront, stepping(SLOT_LFOOT, kFarFoot), leftHand(lhands(kFlat, kMittOpen))}},
        {.until = lag + thirdLag + 22, .pose = kLeftSlap[2], .lean = 15, .hit = Hit::FirstHalf,
         .cues = {slapHand, order(SLOT_LHAND, kNearHand)}},
    },
    .end = {.cues = {hideEffect}},
};

// clang-format on

} // namespace mv::rig
