#include "engine/Sprite.h"
#include "fighter/attacks/Attacks.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/ReactionPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::fighter {

using namespace rig;

namespace {

/// Longer than any dodge; the match ends one when it has come to rest.
constexpr int kDodgeLimit = 300;

void putAwayWeapon(Figure& figure) {
    if (figure.isTeamType() && !figure.m_bHolding) figure.m_pWeapon->hide();
    hideFlame(figure);
}

// clang-format off

// One hired character has hair where the others have a cap.
const std::vector<Phase> kReeling{
    {.until = 7, .pose = kReel[0], .cues = {unless(isType<TYPE_MERCENARY_6>, tipCap(kCapJolted))}},
    {.until = 14, .pose = kReel[1], .cues = {unless(isType<TYPE_MERCENARY_6>, tipCap(kCapFlying))}},
};

// Reels from a blow. The shake-off keeps most fighters on the first frame until the match lets them go.
const Timeline ani_Hitted_type1{.windows = {{.at = 1, .exact = true, .cues = {shakeOff}}}, .phases = kReeling};

// Reels under a bolt of lightning, empty-handed.
const Timeline ani_Hitted_Lightning{
    .windows = lightningFlash({shakeOff, letGo}),
    .phases = kReeling,
    .end = {.finish = Finish::Keep},
};

// Lies face down.
const Timeline ani_down{
    .always = {holdPose(kFaceDown), unless(isType<TYPE_MERCENARY_6, TYPE_ROBOT>, tipCap(kCapAskew))},
    .end = {.finish = Finish::Keep},
};

// Ducks behind both fists.
const Timeline ani_guard_type1{
    .windows = {{.at = 1, .exact = true, .cues = {hideEffect, hideFlame}}},
    .phases = {{.until = 7, .pose = kGuard[0]}, {.until = 14, .pose = kGuard[1]}},
};

// Slips up or down the field.
const Timeline ani_EscapeUD{
    .always = {putAwayWeapon, coverUp()},
    .phases = {{.until = 15, .pose = kSideStep[0]}, {.until = kDodgeLimit, .pose = kSideStep[1]}},
};

// Sways out of reach.
const Timeline ani_EscapeBack{
    .always = {putAwayWeapon},
    .phases = {
        {.until = 15, .pose = kBackStep[0], .cues = {duckAway()}},
        {.until = kDodgeLimit, .pose = kBackStep[1], .cues = {comeRound()}},
    },
};

constexpr Pose kLunge[] = {
    {{5, -5, 20},  {-20, -8, 0},   {40, -5, -20}, {18, 0, 0},  {-12, 0, 0}, {8, 0, 0}},
    {{10, 0, 20},  {10, 0, -30},   {5, -5, -20},  {24, 4, 0},  {-6, 8, 90}, {12, 0, -10}},
};

// Darts forward, shoulder first.
const Timeline ani_Dash{.phases = {
    {.until = 15, .pose = kLunge[0], .cues = {turnBack, stepping(SLOT_LFOOT)}},
    {.until = kDodgeLimit, .pose = kLunge[1], .cues = {comeRound()}},
}};

constexpr Pose kHeave{.body = {0, 0.2f, -0.5f}, .leftHand = {0, 0.5f, -1}, .rightHand = {0, 0.3f, -1},
                      .rightFoot = {0, 0.8f, 2}, .head = {0, 0, -0.8f}};
constexpr Pose kSink{.body = {0, -0.2f, 0.5f}, .leftHand = {0, -0.5f, 1}, .rightHand = {0, -0.3f, 1},
                     .rightFoot = {0, -0.8f, -2}, .head = {0, 0, 0.8f}};

// The loser squirms on the ground.
const Timeline ani_Result_Hit{
    .always = {paceByGait(1)},
    .windows = {startingFrom(kTrampled, isHolding)},
    .phases = drifting({kHeave, kSink, kHeave, kSink, kHeave, kSink, kHeave, kSink}),
    .end = {.rewindTo = 0},
};

constexpr Pose kFootUp{{0, 0, -20}, {-40, 0, 25}, {-25, 0, 45}, {-20, 0, 0}, {38, 20, -20}, {3, 0, 10}};

// The winner leans back and treads on him.
const Timeline ani_Result_Att{
    .always = {paceByGait(1)},
    .windows = {startingFrom(kFootUp, isHolding)},
    .phases = drifting({
        {.leftFoot = {-0.1f, 0.2f, 0}},
        {.body = {0, 0, 3}, .leftHand = {0, 0, 1.5f}, .rightHand = {0, 0, 0.5f}, .leftFoot = {0, 0, -2},
         .head = {0, 0, 0.5f}},
        {.body = {0, 0, -3}, .leftHand = {0, 0, -1.5f}, .rightHand = {0, 0, -0.5f}, .leftFoot = {0, 0, 2},
         .head = {0, 0, -0.5f}}}),
    .end = {.rewindTo = 0},
};

// clang-format on

/// The match gives a dodge its direction as a velocity of whole steps.
const Timeline* dodgeOf(const Figure& figure) {
    const Point way = figure.m_ptVelocity;
    if (way.x == 0) return way.y == 0 ? nullptr : &ani_EscapeUD;
    return way.x == figure.m_fFacing ? &ani_Dash : &ani_EscapeBack;
}

const Timeline* reactionOf(const Figure& figure) {
    switch (figure.m_iState) {
        case STATUS_LIGHTNING: return &ani_Hitted_Lightning;
        case ACT_HITTED: return &ani_Hitted_type1;
        case ACT_DOWN: return &ani_down;
        case ACT_FLY: return &ani_Fly;
        case ACT_GUARD: return &ani_guard_type1;
        case ACT_ESCAPE: return dodgeOf(figure);
        case ACT_FAIL_1: return &ani_Fail_type1;
        case ACT_FAIL_2: return &ani_Fail_type2;
        case ACT_FAIL_3: return &ani_Fail_type3;
        case ACT_RESULT_HIT: return &ani_Result_Hit;
        case ACT_RESULT_ATT: return &ani_Result_Att;
        default: return nullptr;
    }
}

} // namespace

bool playReaction(Figure& figure) {
    const Timeline* reaction = reactionOf(figure);
    if (reaction) playTimeline(figure, *reaction);
    return reaction != nullptr;
}

} // namespace mv::fighter
