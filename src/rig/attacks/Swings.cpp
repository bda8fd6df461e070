/*
 * Scripts the swings of held things: a plain one-handed swing, a twirled bat, a spin of the whole
 * figure, a batter's full swing and a bat that grows before it strikes the ground. Phases set
 * pose, hit and stacking while windows run the slash, ring or impact over the same frames. The
 * twirl and the spin finish in laps, so whatever their last phase leaves behind meets the phase
 * they rewind to. Flips and sizes set during a wind-up are changed by later phases rather than by
 * the poses.
 */
#include "engine/Sprite.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/SkillPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

// clang-format off

/// The batter's stance looks backwards, part by part.
Cue battingStance(bool taken) {
    // One function both sets and clears the flips, so a part added here is also turned back.
    // ani_BatSpin and kPlainPowerSwing pass true in the first phase and false in the second. Body
    // and feet are mirrored sideways, the hands upside down; the head is left out.
    return together({flipX(SLOT_BODY, taken), flipX(SLOT_RFOOT, taken), flipX(SLOT_LFOOT, taken),
                     flipY(SLOT_LHAND, taken), flipY(SLOT_RHAND, taken)});
}

bool isSecondCleaner(const Figure& figure) {
    // Every variant other than VARIANT_1 counts as the second cleaner, so a further variant would
    // get the same shifted views.
    return figure.m_iType == TYPE_CLEANING && figure.m_iVariant != VARIANT_1;
}

// The second cleaner's two views come after the first one's.
const Cue swingFront = when(isSecondCleaner, torso(kFrontView + 2), faceFront);
// The shifted view is picked by number, so the head is sent behind the body explicitly here. Both
// branches must leave the figure with its back to the viewer, since the last two phases of
// kPlainPowerSwing rely on this cue alone for that.
const Cue swingBack = when(isSecondCleaner, together({torso(kBackView + 2), order(SLOT_HEAD, kHeadBehind)}), turnBack);

// Shared by the windows at lag + 8 and lag + 10 of ani_BatSpin, so this part of the ring stays put
// while sprite 0 moves from {40, 115} to {66, 47}. Its z of 9 against -2 for sprite 0 puts the two
// on opposite sides of the figure, which makes it stand inside the ring.
const Fx kNearRing{.sprite = 1, .picture = 23, .at = {10, 45}, .scale = 3, .angle = 0, .z = 9, .flipX = true};

Cue batSize(float scale) {
    // The scale is captured by value because the cue runs after batSize has returned. It is set,
    // not multiplied: 1, 2 and 3 in the first phases of ani_BigBat end at three times the size,
    // not six. The figure must hold a weapon when the cue runs, as m_pWeapon is used directly.
    return [=](Figure& figure) { figure.m_pWeapon->setScale(scale); };
}

// Covers the last two phases of ani_BigBat, from lag + 10 to lag + 37. It says nothing of the
// bat's size, which stays at the 3 set just before.
const Cue batDown = together({turnBack, stepping(SLOT_LFOOT), order(SLOT_BODY, kNearFoot)});

// Sprite 0 is the flash of the impact, 1 the smear, 2 to 5 the broken ground, 6 to 8 debris and 9 a column of dust.
const Cue groundHeaves = together({scatter(2, {{350, 20}, {330, 15}, {270, 15}, {220, 20}, {390, 40}}),
                                   Fx{.sprite = 2, .through = 5, .scale = 6}});
// Starts at sprite 7 because groundHeaves already moves the first piece of debris: its five points
// go to sprites 2 to 6, the last, {390, 40}, to sprite 6. Here sprite 7 gets {360, 85} and sprite
// 8 {280, 70}.
const Cue debrisUp = scatter(7, {{360, 85}, {280, 70}});
// The same two pieces 20 lower, used from lag + 21 on, when the debris is falling back.
const Cue debrisDown = scatter(7, {{360, 65}, {280, 50}});
// The first window opens as the bat comes down and the second, at lag + 12, as the hit is switched
// on, so these frames belong to the phases of ani_BigBat. Order inside a window matters: single
// sprites are placed first, then a range such as 2 to 5 is sized in one go. Sprite 1 is blanked at
// lag + 21, and the fade to 150 at lag + 24 starts its range at 2, so the smear does not come
// back. All is hidden at lag + 27, ten frames before the last pose ends.
const Windows kBigBatImpact{
    {.at = lag + 10, .cues = {
        showEffect(ATK_BIG_BAT, 2), Fx{.scale = 10},
        Fx{.sprite = 1, .picture = 37, .at = {270, 130}, .scale = 10, .angle = 0, .z = -2}}},
    {.at = lag + 12, .cues = {
        showEffect(ATK_BIG_BAT, 10),
        Fx{.sprite = 0, .picture = 38, .at = {290, 25}, .scale = 3, .z = 8},
        Fx{.sprite = 1, .picture = 37, .at = {270, 70}, .scale = 12, .z = -2},
        Fx{.sprite = 2, .picture = 39, .at = {350, 20}}, Fx{.sprite = 3, .picture = 40, .at = {330, 17}},
        Fx{.sprite = 4, .picture = 41, .at = {270, 17}}, Fx{.sprite = 5, .picture = 42, .at = {220, 20}},
        Fx{.sprite = 2, .through = 5, .scaleX = 6, .scaleY = 2, .z = 8},
        Fx{.sprite = 6, .picture = 43, .at = {380, 30}}, Fx{.sprite = 7, .picture = 44, .at = {360, 55}},
        Fx{.sprite = 8, .picture = 45, .at = {270, 55}}, Fx{.sprite = 6, .through = 8, .scale = 7, .z = 8},
        Fx{.sprite = 9, .picture = 36, .at = {270, 70}, .scale = 12, .z = -2, .opacity = 0}}},
    {.at = lag + 15, .cues = {
        Fx{.at = {290, 25}, .scale = 10}, groundHeaves, debrisUp,
        Fx{.sprite = 9, .at = {280, 100}, .scaleX = 5, .scaleY = 3, .opacity = 150}}},
    {.at = lag + 18, .cues = {
        Fx{.at = {290, 20}, .scale = 8}, groundHeaves, debrisUp,
        Fx{.sprite = 9, .at = {280, 200}, .scaleX = 5, .scaleY = 6}}},
    {.at = lag + 21, .cues = {
        Fx{.at = {290, 20}, .scale = 5}, Fx{.sprite = 1, .opacity = 0}, groundHeaves, debrisDown,
        Fx{.sprite = 9, .at = {280, 130}, .scale = 4, .opacity = 150}}},
    {.at = lag + 24, .cues = {
        Fx{.at = {290, 20}, .scale = 3, .opacity = 150}, groundHeaves, debrisDown,
        Fx{.sprite = 2, .through = 9, .opacity = 150}, Fx{.sprite = 9, .at = {280, 100}, .scale = 3}}},
    {.at = lag + 27, .cues = {hideEffect}},
};

} // namespace

// One-handed swing of whatever is held. Three of the fans have no back to turn.
const Timeline ani_RightSwing{.phases = {
    {.until = halfLag + 7, .pose = kSwing[0], .cues = {stepping(SLOT_LFOOT, kFarFoot)}},
    {.until = halfLag + 12, .pose = kSwing[1], .lean = 20},
    {.until = halfLag + 22, .dashUntil = kUntilStopped, .pose = kSwing[2], .lean = 60, .hit = Hit::FirstHalf,
     .cues = {when(isType<TYPE_DRUNKEN, TYPE_LOSER, TYPE_BUTCHER>, torso(kBackView), turnBack),
              stepping(SLOT_LFOOT, kFarFoot)}},
}};

// Twirls the bat in one hand, two turns to a lap, with a slash that sweeps round in jumps.
const Timeline ani_RightBatSpin{
    .weapon = OBJ_NEEDLE_BAT,
    .windows = {
        {.at = 1, .cues = {streak(ATK_RIGHT_BAT_SPIN, 5)}},
        {.at = lag + 2, .cues = {Fx{.turnBy = 80}}},
        {.at = lag + 4, .cues = {Fx{.turnBy = 90}}},
        {.at = lag + 6, .cues = {Fx{.turnBy = 110}}},
        {.at = lag + 8, .cues = {Fx{.turnBy = 60}}},
        {.at = lag + 10, .cues = {Fx{.turnBy = 80}}},
        {.at = lag + 12, .cues = {Fx{.turnBy = 70}}},
        {.at = lag + 14, .cues = {Fx{.turnBy = 110}}},
    },
    .phases = {
        {.until = lag + 2, .pose = kBatTwirl[0], .hit = Hit::On, .cues = {order(SLOT_RFOOT, kNearFoot)}},
        {.until = lag + 4, .pose = kBatTwirl[1], .hit = Hit::On, .cues = {order(SLOT_RFOOT, kFarFoot)}},
        {.until = lag + 6, .pose = kBatTwirl[2], .hit = Hit::On, .cues = {order(SLOT_LFOOT, kFarFoot)}},
        {.until = lag + 8, .pose = kBatTwirl[3], .hit = Hit::On,
         .cues = {order(SLOT_RFOOT, kFarFoot), order(SLOT_LFOOT, kNearFoot)}},
        {.until = lag + 10, .pose = kBatTwirl[4], .hit = Hit::On},
        {.until = lag + 12, .pose = kBatTwirl[5], .hit = Hit::On},
        {.until = lag + 14, .pose = kBatTwirl[6], .hit = Hit::On},
        {.until = lag + 16, .pose = kBatTwirl[7], .hit = Hit::On},
    },
    .end = {.finish = Finish::Lap, .rewindTo = -1},
};

// A swing that never stops: the whole figure spins inside a ring.
const Timeline ani_BatSpin{
    .weapon = OBJ_NEEDLE_BAT,
    .windows = {
        {.at = lag + 6, .length = 2, .cues = {streak(ATK_BAT_SPIN, 2), Fx{.flipX = true, .flipY = true}}},
        {.at = lag + 8, .length = 2,
         .cues = {showEffect(ATK_BAT_SPIN, 2), Fx{.at = {40, 115}, .angle = 10, .z = -2, .flipY = false}, kNearRing}},
        {.at = lag + 10, .length = 2,
         .cues = {Fx{.at = {66, 47}, .scale = 2, .angle = -10, .z = -2, .flipX = true, .flipY = true}, kNearRing}},
    },
    .phases = {
        {.until = lag + 6, .pose = kBatSpin[0], .cues = {battingStance(true)}},
        {.until = lag + 8, .pose = kBatSpin[1], .hit = Hit::On,
         .cues = {turnBack, stepping(SLOT_RFOOT), battingStance(false)}},
        {.until = lag + 9, .cues = {unmirror}},
        {.until = lag + 10, .pose = kBatSpin[2], .hit = Hit::On, .cues = {faceFront, stepping(SLOT_RFOOT), mirror}},
        {.until = lag + 11, .cues = {unmirror}},
        {.until = lag + 12, .pose = kBatSpin[3], .hit = Hit::On, .cues = {turnBack, stepping(SLOT_RFOOT), mirror}},
    },
    .end = {.finish = Finish::Lap, .rewindTo = lag + 7},
};

// A batter's full swing.
const Timeline kPlainPowerSwing{
    .windows = {
        {.at = lag + 10,
         .cues = {streak(ATK_POWER_SWING, 4), Fx{.picture = 51, .at = {-15, 80}, .z = 10, .opacity = 255}}},
        {.at = lag + 14, .cues = {Fx{.opacity = 0}}},
    },
    .phases = {
        {.until = lag + 6, .pose = kPowerSwing[0], .hit = Hit::Off,
         .cues = {swingFront, stepping(SLOT_LFOOT), battingStance(true)}},
        {.until = lag + 10, .pose = kPowerSwing[1], .lean = 10,
         .cues = {order(SLOT_LHAND, kNearFoot), battingStance(false)}},
        {.until = lag + 14, .pose = kPowerSwing[2], .lean = 40, .hit = Hit::On, .cues = {swingBack}},
        {.until = lag + 26, .pose = kPowerSwing[3], .lean = 40, .hit = Hit::Off,
         .cues = {swingBack, stepping(SLOT_LFOOT, kFarFoot), order(SLOT_RHAND, kFarHand)}},
    },
    .end = {.cues = {hideEffect}},
};

// The bat grows to three times its size over the head and comes down on the ground.
const Timeline ani_BigBat{
    .weapon = OBJ_MECHA_BAT,
    .windows = kBigBatImpact,
    .phases = {
        {.until = lag + 6, .pose = kBigBat[0], .lean = 0, .hit = Hit::Off, .cues = {batSize(1)}},
        {.until = lag + 8, .pose = kBigBat[1], .cues = {batSize(2)}},
        {.until = lag + 10, .pose = kBigBat[2], .cues = {batSize(3)}},
        {.until = lag + 12, .pose = kBigBat[3], .lean = 15, .cues = {batDown}},
        {.until = lag + 37, .pose = kBigBat[4], .lean = 15, .hit = Hit::On, .cues = {batDown}},
    },
    .end = {.cues = {dropObject, hideEffect}},
};

// clang-format on

} // namespace mv::rig
