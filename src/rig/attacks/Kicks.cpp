/*
 * Timelines for the kicks, as rows in order of time with a pose, a lean, a hit rule and cues; some
 * add windows that place effect sprites at times matching the phase bounds. The standing kicks hit
 * with `Hit::FirstHalf`, while the flying, sliding, backflip and spinning ones use `Hit::On`. A
 * last row bounded by `kUntilStopped` has no end of its own in the table. Where a kick hides its
 * streak in a recovery phase and again in its end cues, both have to stay in step with the window
 * that shows it.
 */
#include "rig/TimelineCues.h"
#include "rig/attacks/KickPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

/// A shoe that is drawn large while it kicks.
Cue kickOut(PoseSlot foot, float size) {
    // Sizes passed here are 1.3 or 1.5. Kicks that need the size without the `kicking` cue call
    // `enlarge` directly: the front kick joins 2.5 to a stepping foot, and the flying kick and the
    // backflip use 2. A kick with a recovery phase should pair this with `drawBack` for the same
    // foot.
    return together({kicking(foot), enlarge(foot, size)});
}

// The counterpart of `kickOut`: it gives the foot its stepping cue again and names size 1
// outright, because the size was set by an earlier phase. The spin repeats it for the right foot
// in its last three phases, from the final recovery through the fall to the landing.
Cue drawBack(PoseSlot foot) {
    return together({stepping(foot), enlarge(foot, 1)});
}

// Serves both left kicks of the spin, in the phases until lag + 8 and until lag + 24. They lie 16
// apart because the round of left kick, recovery, right kick, recovery takes four phases of 4 and
// is run twice with the same poses before the fall.
const Cue leftKick = together({turnBack, kickOut(SLOT_LFOOT, 1.3f)});
// Undoes both halves of `leftKick`, the turned back and the large shoe. The right kick that comes
// next gives no turning cue of its own, so this is the last word on which way the figure faces
// before that kick.
const Cue leftRecovery = together({faceFront, drawBack(SLOT_LFOOT)});

// A streak fades over three windows and ends flattened. The second one starts on sprite 2 with
// opacity 255 at lag + 8, drops to 200 at lag + 12, and at lag + 16 has 150 and a vertical scale
// of 1. The first one changes sprites on the way, from 1 to 0 at lag + 12, because sprite 1 is
// then taken for another picture position. Follow a streak by its place, not by its sprite number.
constexpr int kStreak = 32;
// Takes over sprite 0 at lag + 28, which carried a streak until then, so picture, scale, angle and
// flip are all given anew. It lies at z -4, below sprite 1 at -3, and at lag + 32 it has risen by
// 10 and dimmed from 255 to 150.
constexpr int kCrescent = 33;
// A flash is two of these on one spot, the smaller at opacity 255 and the larger at 150. They grow
// from scales 4 and 5 to 5 and 5.5 in the next window. Sprites 2 and 3 carry the first flash and
// are set to opacity 0 at lag + 28, when 5 and 6 begin the second. The count passed to
// `showEffect` rises to 7 there, one more than the highest sprite number used, and should keep up
// with any sprite added.
constexpr int kFlashRing = 48;

// clang-format off

// Every kick of the spin adds a streak or a crescent and dims the one before; the last two kicks flash.
const Windows kSpinKickTrails{
    {.at = lag + 4, .cues = {
        showEffect(ATK_LEFT_PARKICK, 2),
        Fx{.sprite = 0, .scale = 3, .opacity = 255},
        Fx{.sprite = 1, .picture = kStreak, .at = {35, 25}, .scale = 5, .opacity = 255, .flipY = false}}},
    {.at = lag + 8, .cues = {
        showEffect(ATK_LEFT_PARKICK, 3),
        Fx{.sprite = 0, .scale = 3, .opacity = 150},
        Fx{.sprite = 1, .picture = kStreak, .at = {35, 25}, .scale = 5, .opacity = 150},
        Fx{.sprite = 2, .picture = kStreak, .at = {55, 35}, .scale = 5, .angle = -25, .opacity = 255}}},
    {.at = lag + 12, .cues = {
        showEffect(ATK_LEFT_PARKICK, 3),
        Fx{.sprite = 1, .at = {30, 15}, .scale = 3, .angle = 30, .z = -2, .opacity = 255, .flipY = true},
        Fx{.sprite = 0, .picture = kStreak, .at = {35, 25}, .scaleX = 5, .scaleY = 1, .opacity = 150},
        Fx{.sprite = 2, .picture = kStreak, .at = {55, 25}, .scale = 5, .angle = -25, .opacity = 200}}},
    {.at = lag + 16, .cues = {
        showEffect(ATK_LEFT_PARKICK, 3),
        Fx{.sprite = 1, .at = {30, 15}, .scale = 3, .angle = 30, .z = -2, .opacity = 150, .flipY = true},
        Fx{.sprite = 0, .picture = kStreak, .at = {55, 45}, .scale = 6, .angle = -50, .opacity = 255},
        Fx{.sprite = 2, .picture = kStreak, .at = {55, 25}, .scaleX = 5, .scaleY = 1, .angle = -25, .opacity = 150}}},
    {.at = lag + 20, .cues = {
        showEffect(ATK_LEFT_PARKICK, 4),
        Fx{.sprite = 1, .at = {30, 25}, .scaleX = 4.5f, .scaleY = 5.5f, .angle = -40, .opacity = 255, .flipY = false},
        Fx{.sprite = 0, .picture = kStreak, .at = {55, 45}, .scale = 6, .angle = -50, .opacity = 200},
        Fx{.sprite = 2, .picture = kFlashRing, .at = {55, 25}, .scale = 4, .angle = 0, .opacity = 255},
        Fx{.sprite = 3, .picture = kFlashRing, .at = {55, 25}, .scale = 5, .angle = 0, .opacity = 150}}},
    {.at = lag + 24, .cues = {
        showEffect(ATK_LEFT_PARKICK, 5),
        Fx{.sprite = 1, .at = {30, 25}, .scaleX = 4.5f, .scaleY = 5.5f, .angle = -40, .opacity = 150, .flipY = false},
        Fx{.sprite = 0, .picture = kStreak, .at = {75, 65}, .scaleX = 6, .scaleY = 1, .angle = -50, .opacity = 255},
        Fx{.sprite = 2, .picture = kFlashRing, .at = {55, 25}, .scale = 5, .angle = 0, .opacity = 255},
        Fx{.sprite = 3, .picture = kFlashRing, .at = {55, 25}, .scale = 5.5f, .angle = 0, .opacity = 150},
        Fx{.sprite = 4, .picture = kStreak, .at = {75, 35}, .scale = 8, .z = -2, .opacity = 255}}},
    {.at = lag + 28, .cues = {
        showEffect(ATK_LEFT_PARKICK, 7),
        Fx{.sprite = 1, .at = {35, 20}, .scale = 3, .angle = 0, .z = -3, .opacity = 250, .flipY = true},
        Fx{.sprite = 0, .picture = kCrescent, .at = {-10, 40}, .scale = 6, .angle = 30, .z = -4, .opacity = 255,
           .flipY = true},
        Fx{.sprite = 2, .through = 3, .opacity = 0},
        Fx{.sprite = 4, .picture = kStreak, .at = {75, 35}, .scale = 8, .z = -2, .opacity = 150},
        Fx{.sprite = 5, .picture = kFlashRing, .at = {95, 65}, .scale = 4, .angle = 0, .opacity = 255},
        Fx{.sprite = 6, .picture = kFlashRing, .at = {95, 65}, .scale = 5, .angle = 0, .opacity = 150}}},
    {.at = lag + 32, .cues = {
        showEffect(ATK_LEFT_PARKICK, 7),
        Fx{.sprite = 1, .at = {35, 30}, .scale = 3, .angle = 0, .z = -3, .opacity = 1, .flipY = true},
        Fx{.sprite = 0, .picture = kCrescent, .at = {-10, 50}, .scale = 6, .angle = 30, .z = -4, .opacity = 150,
           .flipY = true},
        Fx{.sprite = 2, .through = 3, .opacity = 0},
        Fx{.sprite = 4, .picture = kStreak, .at = {75, 45}, .scaleX = 8, .scaleY = 1, .z = -2, .opacity = 150},
        Fx{.sprite = 5, .picture = kFlashRing, .at = {95, 75}, .scale = 5, .angle = 0, .opacity = 255},
        Fx{.sprite = 6, .picture = kFlashRing, .at = {95, 75}, .scale = 5.5f, .angle = 0, .opacity = 150}}},
    {.at = lag + 36, .cues = {Fx{.sprite = 0, .through = 6, .opacity = 0}}},
};

} // namespace

// High kick after a long cross-step.
const Timeline ani_LeftHkick{
    .windows = {{.at = lag + 10, .cues = {streak(ATK_LEFT_HKICK, 3)}}},
    .phases = {
        {.until = lag + 6, .pose = kHighKick[0], .lean = 30,
         .cues = {turnBack, stepping(SLOT_LFOOT), order(SLOT_BODY, kNearFoot)}},
        {.until = lag + 8, .pose = kHighKick[1], .lean = 30,
         .cues = {turnBack, stepping(SLOT_RFOOT), rightHand(rhands(kFist))}},
        {.until = lag + 10, .pose = kHighKick[2], .lean = 70,
         .cues = {faceFront, rightHand(rhands(kRelaxed)), stepping(SLOT_RFOOT), kicking(SLOT_LFOOT),
                  order(SLOT_BODY, kNearFoot)}},
        {.until = lag + 20, .pose = kHighKick[3], .lean = 70, .hit = Hit::FirstHalf,
         .cues = {kickOut(SLOT_RFOOT, 1.5f), kicking(SLOT_LFOOT)}},
        {.until = lag + 22, .pose = kHighKick[4], .lean = 70, .hit = Hit::None,
         .cues = {hideEffect, drawBack(SLOT_RFOOT), stepping(SLOT_LFOOT), flipX(SLOT_LFOOT)}},
    },
    .end = {.cues = {hideEffect}},
};

// Front kick with a huge sole.
const Timeline ani_LeftFkick{.phases = {
    {.until = lag + 6, .dashUntil = 6, .pose = kFrontKick[0], .lean = -32.5f, .cues = {turnBack, stepping(SLOT_RFOOT)}},
    {.until = lag + 10, .dashUntil = 10, .pose = kFrontKick[1], .lean = 0, .cues = {faceFront, stepping(SLOT_RFOOT)}},
    {.until = lag + 22, .dashUntil = kUntilStopped, .pose = kFrontKick[2], .lean = 5, .hit = Hit::FirstHalf,
     .cues = {faceFront, stepping(SLOT_RFOOT), enlarge(SLOT_RFOOT, 2.5f)}},
}};

// Flying kick, held until the match lands it.
const Timeline ani_LeftFlyKick{.phases = {
    {.until = lag + 6, .pose = kFlyingKick[0], .hit = Hit::Crouch},
    {.until = lag + 14, .pose = kFlyingKick[1], .hit = Hit::Off},
    {.until = kUntilStopped, .pose = kFlyingKick[2], .hit = Hit::On, .cues = {enlarge(SLOT_RFOOT, 2)}},
}};

// Slides in feet first, as into a base.
const Timeline ani_LeftSlide{.phases = {
    {.until = lag + 1, .dashUntil = 1, .pose = kSlide[0], .cues = {turnBack, stepping(SLOT_RFOOT)}},
    {.until = lag + 2, .dashUntil = 2, .pose = kSlide[1], .cues = {faceFront, stepping(SLOT_RFOOT)}},
    {.until = lag + 202, .dashUntil = kUntilStopped, .pose = kSlide[2], .hit = Hit::On, .cues = {Fx{.scaleX = 6}}},
}};

// Backflip kick: the poses alone carry the somersault.
const Timeline ani_RightSumkick{
    .windows = {{.at = lag + 7, .cues = {streak(ATK_RIGHT_SUMKICK, 5.5f)}}},
    .phases = {
        {.until = lag + 2, .pose = kBackflip[0], .hit = Hit::Crouch},
        {.until = lag + 5, .pose = kBackflip[1], .hit = Hit::Off},
        {.until = lag + 7, .pose = kBackflip[2]},
        {.until = lag + 15, .pose = kBackflip[3], .hit = Hit::On, .cues = {enlarge(SLOT_RFOOT, 2)}},
        {.until = lag + 17, .pose = kBackflip[4], .hit = Hit::Off,
         .cues = {hideEffect, faceFront, enlarge(SLOT_RFOOT, 1)}},
        {.until = lag + 19, .pose = kBackflip[5], .cues = {hideEffect}},
        {.until = lag + 21, .pose = kBackflip[6]},
        {.until = kUntilStopped, .pose = kBackflip[7], .hit = Hit::Landed},
    },
};

// Low kick to the shin.
const Timeline ani_RightLkick{.phases = {
    {.until = lag + 10, .pose = kLowKick[0], .lean = 15},
    {.until = lag + 22, .pose = kLowKick[1], .lean = 50, .hit = Hit::FirstHalf,
     .cues = {turnBack, kickOut(SLOT_RFOOT, 1.5f), stepping(SLOT_LFOOT), leftHand(lhands(kCurled, kMittClosed))}},
}};

// Thrust kick to the stomach.
const Timeline ani_RightMkick{
    .windows = {{.at = lag + 6, .cues = {streak(ATK_RIGHT_MKICK, 2)}}},
    .phases = {
        {.until = lag + 6, .pose = kMiddleKick[0], .lean = 0},
        {.until = lag + 18, .pose = kMiddleKick[1], .lean = 40, .hit = Hit::FirstHalf,
         .cues = {turnBack, stepping(SLOT_LFOOT), kickOut(SLOT_RFOOT, 1.3f), order(SLOT_RFOOT, kNearFoot)}},
        {.until = lag + thirdLag + 22, .pose = kMiddleKick[2], .lean = 25, .hit = Hit::None,
         .cues = {hideEffect, turnBack, stepping(SLOT_LFOOT), drawBack(SLOT_RFOOT), order(SLOT_RFOOT, kNearFoot)}},
    },
    .end = {.cues = {hideEffect}},
};

// Spinning kick: left, right, left, right, and down on the back.
const Timeline ani_LeftParkick{
    .windows = kSpinKickTrails,
    .phases = {
        {.until = lag + 4, .pose = kSpinKick[0], .hit = Hit::Off, .cues = {turnBack}},
        {.until = lag + 8, .pose = kSpinKick[1], .hit = Hit::On, .cues = {leftKick}},
        {.until = lag + 12, .pose = kSpinKick[2], .hit = Hit::Off, .cues = {leftRecovery}},
        {.until = lag + 16, .pose = kSpinKick[3], .hit = Hit::On, .cues = {kickOut(SLOT_RFOOT, 1.3f)}},
        {.until = lag + 20, .pose = kSpinKick[4], .hit = Hit::Off, .cues = {turnBack, drawBack(SLOT_RFOOT)}},
        {.until = lag + 24, .pose = kSpinKick[1], .hit = Hit::On, .cues = {leftKick}},
        {.until = lag + 28, .pose = kSpinKick[2], .hit = Hit::Off, .cues = {leftRecovery}},
        {.until = lag + 32, .pose = kSpinKick[3], .hit = Hit::On, .cues = {kickOut(SLOT_RFOOT, 1.3f)}},
        {.until = lag + 36, .pose = kSpinKick[4], .hit = Hit::Off, .cues = {drawBack(SLOT_RFOOT)}},
        {.until = lag + 42, .pose = kSpinKick[5], .cues = {drawBack(SLOT_RFOOT)}},
        {.until = kUntilStopped, .pose = kSpinKick[6], .hit = Hit::Landed, .cues = {drawBack(SLOT_RFOOT)}},
    },
};

// clang-format on

} // namespace mv::rig
