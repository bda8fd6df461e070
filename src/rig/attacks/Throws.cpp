#include "engine/Sprite.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/PunchPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

// Either attack field counts, and the special one is never cleared: after a skill plain throws look like it.
bool throws(const Figure& figure, int code) {
    return figure.m_iAttack == code || figure.m_iSpecialAttack == code;
}

bool throwsRosin(const Figure& figure) {
    return throws(figure, ATK_THROW_ROSIN);
}

void lightHotBall(Figure& figure) {
    if (figure.m_iFrame == 1 && throws(figure, ATK_THROW_HOTTY_BALL)) figure.m_pFireEffect->show();
}

} // namespace

Cue flatHands() {
    return together({leftHand(lhands(kFlat, kMittOpen), kFarHand), matchingRightHand(rhands(kFlat))});
}

Cue grippingHands() {
    return together({leftHand(lhands(kRelaxed, kMittOpen), kFarHand), matchingRightHand(rhands(kRelaxed))});
}

// clang-format off

Windows rosinCloud(Bound release) {
    const Cue puff = together({streak(ATK_THROW_ROSIN, 5), Fx{.opacity = 255}});
    return {
        {.at = 1, .exact = true, .cues = {when(throwsRosin, puff)}},
        {.at = release, .cues = {when(throwsRosin, Fx{.picture = 70, .at = {100, 60}, .scaleX = 7, .scaleY = 9})}},
        {.at = release + 2, .cues = {when(throwsRosin, Fx{.picture = 71, .at = {150, 70}, .scale = 7})}},
        {.at = release + 4, .cues = {when(throwsRosin, Fx{.opacity = 155})}},
        {.at = release + 5, .cues = {when(throwsRosin, Fx{.opacity = 0})}},
    };
}

// Overarm throw with the left hand.
const Timeline ani_LeftThrow{
    .phases = {
        {.until = lag + 7, .pose = kLeftThrow[0]},
        {.until = lag + 12, .pose = kLeftThrow[1], .cues = {leftFist}},
        {.until = lag + thirdLag + 22, .pose = kLeftThrow[2], .lean = 20, .hit = Hit::Release,
         .cues = {dropObject, leftFist}},
    },
    .end = {.cues = {endThrow}},
};

// The pitch: of anything that fits one hand, and of the three trick balls.
const Timeline ani_RightThrow{
    .windows = rosinCloud(halfLag + 12),
    .phases = {
        {.until = halfLag + 12, .pose = kRightThrow[0], .lean = 0, .cues = {lightHotBall}},
        {.until = halfLag + 22, .pose = kRightThrow[1], .lean = 40, .hit = Hit::Release,
         .cues = {dropObject, hideFlame, when(isType<TYPE_DEMO>, torso(kBackView), turnBack), stepping(SLOT_LFOOT)}},
    },
    .end = {.cues = {endThrow}},
};

// Heaves a large object up, swings it back over the head and hurls it.
const Timeline ani_Throw{
    .phases = {
        {.until = lag + 4, .pose = kOverheadThrow[0], .cues = {flatHands()}},
        {.until = lag + 8, .pose = kOverheadThrow[1], .cues = {grippingHands()}},
        {.until = lag + 12, .pose = kOverheadThrow[2]},
        {.until = lag + 16, .pose = kOverheadThrow[3]},
        {.until = lag + 20, .pose = kOverheadThrow[4]},
        {.until = lag + 25, .pose = kOverheadThrow[5], .lean = 40, .hit = Hit::Release,
         .cues = {dropObject, when(isType<TYPE_LOSER>, torso(kBackView), turnBack), flatHands()}},
        {.until = lag + 29, .pose = kOverheadThrow[6], .lean = 40, .cues = {turnBack, flatHands()}},
    },
    .end = {.cues = {endThrow}},
};

// clang-format on

} // namespace mv::rig
