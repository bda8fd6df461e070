#include "rig/TimelineCues.h"
#include "rig/attacks/PunchPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

const Cue stepThrough = together({turnBack, stepping(SLOT_LFOOT, kFarFoot)});
const Cue handsApart =
    together({leftHand(lhands(kFlat, kMittOpen), kFarHand), matchingRightHand(lhands(kFlat)), flipX(SLOT_RHAND)});

} // namespace

// clang-format off

// The left hand holds the collar, the right one digs in.
const Timeline ani_RightCatchPunch{.phases = {
    {.until = lag + 6, .pose = kCollarPunch[0]},
    {.until = lag + 10, .pose = kCollarPunch[1], .hit = Hit::FirstHalf},
    {.until = lag + 22, .pose = kCollarPunch[2], .hit = Hit::None, .cues = {turnBack, stepping(SLOT_LFOOT)}},
}};

// Lifts with both hands and slams down. It is all show: no phase hits.
const Timeline ani_CatchJjik{.phases = {
    {.until = lag + 6, .pose = kCollarSlam[0], .cues = {stepping(SLOT_LFOOT)}},
    {.until = lag + 10, .pose = kCollarSlam[1]},
    {.until = lag + 20, .pose = kCollarSlam[2], .cues = {stepping(SLOT_LFOOT, kFarFoot)}},
    {.until = lag + 22, .pose = kCollarSlam[3], .cues = {stepping(SLOT_LFOOT, kFarFoot)}},
}};

// A head-butt into a held opponent, and a second knock on the way back.
const Timeline ani_CatchHead{.phases = {
    {.until = lag + 6, .pose = kCollarButt[0]},
    {.until = lag + 10, .pose = kCollarButt[1]},
    {.until = lag + 20, .pose = kCollarButt[2], .hit = Hit::FirstHalf},
    {.until = lag + thirdLag + 22, .pose = kCollarButt[3], .hit = Hit::FirstHalf},
}};

// Both fists from over the head: the quickest of the blows.
const Timeline ani_Jjik{.phases = {
    {.until = lag + 6, .pose = kDoubleHammer[0], .hit = Hit::Off},
    {.until = lag + 10, .pose = kDoubleHammer[1], .hit = Hit::On, .cues = {stepThrough}},
    {.until = lag + thirdLag + 14, .pose = kDoubleHammer[2], .hit = Hit::Off, .cues = {stepThrough}},
}};

// Claps both hands over the opponent's ears.
const Timeline ani_Clap{.phases = {
    {.until = lag + 6, .dashUntil = 6, .pose = kClap[0], .cues = {handsApart}},
    {.until = lag + 10, .dashUntil = 10, .pose = kClap[1], .lean = 10, .cues = {handsApart}},
    {.until = lag + thirdLag + 22, .dashUntil = kUntilStopped, .pose = kClap[2], .lean = 20, .hit = Hit::FirstHalf,
     .cues = {flatHands(), flipX(SLOT_RHAND, false)}},
}};

// clang-format on

} // namespace mv::rig
