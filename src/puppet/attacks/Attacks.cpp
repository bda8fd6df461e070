#include <cassert>

#include "engine/Name.h"
#include "puppet/attacks/Routines.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/KickPoses.h"
#include "rig/attacks/PunchPoses.h"
#include "rig/attacks/SkillPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::puppet {

using namespace rig;

namespace {

/// The same phases with other bounds.
Timeline retimed(Timeline move, std::initializer_list<Bound> bounds) {
    assert(bounds.size() == move.phases.size());
    auto phase = move.phases.begin();
    for (const Bound bound : bounds) (phase++)->until = bound;
    return move;
}

/// The same poses without their lunge.
Timeline onTheSpot(Timeline move) {
    for (Phase& phase : move.phases) phase.pose = onTheSpot(*phase.pose, phase.lean.value_or(0));
    return move;
}

Timeline endingAtRest(Timeline move) {
    move.end.cues = {backToRest};
    return move;
}

constexpr int kPunchOut = 2;
constexpr int kPunchIn = 6;

Cue punchPhase(int phase) {
    return [=](Figure& figure) { figure.m_iPunchPhase = phase; };
}

/// A blow of the running game: hardly a wind-up, dangerous from the first tick to the last, and on with the run.
Timeline onTheRun(const Timeline& blow, Bound end = lag + thirdLag + 18) {
    Timeline move = retimed(blow, {lag + 1, lag + 3, end});
    move.always = {punchPhase(kPunchOut)};
    for (Phase& phase : move.phases) phase.hit = Hit::On;
    move.end.cues = {punchPhase(kPunchIn), backToRest, handOver(MOVE_RUN)};
    return move;
}

void restingShoe(Figure& figure) {
    figure.showFoot(SLOT_RFOOT, FootArt::Right);
}

Cue face(float facing) {
    return [=](Figure& figure) { figure.m_fFacing = facing; };
}

/// Whoever pitches borrows a mitt, except those whose hands do not fit one.
Cue borrowedMitt(int pose) {
    return [=](Figure& figure) {
        const int shown = figure.m_iType == TYPE_ROBOT ? kRelaxed : pose;
        figure.change_sprite(Name("lhands{}-1-{}.png", Figure::team_number(figure.m_iType), shown), SLOT_LHAND);
    };
}

void takeNextBall(Figure& figure) {
    figure.skillObject(OBJ_BALL);
    figure.m_bHolding = false;
}

void thinkOfNextBottle(Figure& figure) {
    figure.m_iHeldObject = OBJ_BEER_BOTTLE;
}

/// The gun is held level, where the fighter holds it at the hip.
constexpr Pose aiming(Pose pose, Joint leftHand, Joint rightHand) {
    pose.leftHand = leftHand;
    pose.rightHand = rightHand;
    return pose;
}

} // namespace

// The four blows of the running game.
Timeline ani_LeftJapMini() {
    return onTheRun(ani_LeftJap);
}

Timeline ani_LeftStrgtMini() {
    return onTheRun(ani_LeftStrgt);
}

Timeline ani_RightStrgt() {
    return onTheRun(rig::ani_RightStrgt);
}

Timeline ani_LeftFkick() {
    Timeline move = onTheRun(rig::ani_LeftFkick, lag + 18);
    move.phases[1].cues = {faceFront, restingShoe};
    move.phases[2].cues = {faceFront, restingShoe, enlarge(SLOT_RFOOT, 2.5f)};
    return move;
}

// The runner's roll under an obstacle: three turns and a bit, which hurt nobody.
Timeline ani_SpinDash() {
    constexpr int kBeats = 10;
    constexpr int kFirstRollingPose = 3;
    Timeline move{.end = {.cues = {backToRest, handOver(MOVE_RUN)}, .finish = Finish::Keep}};
    for (int beat = 0; beat < kBeats; ++beat) {
        move.phases.push_back({.until = lag + 4 * (beat + 1), .pose = kRoll[kFirstRollingPose + beat % 3]});
    }
    return move;
}

// These two leave hands and shoes changed, which would show in the next round.
Timeline ani_LeftHook() {
    return endingAtRest(rig::ani_LeftHook);
}

Timeline ani_RightLkick() {
    return endingAtRest(rig::ani_RightLkick);
}

// The dragon punch with a bare fist, and without the fighter's tick of turning back before the landing.
Timeline ani_LeftOryuken() {
    Timeline move = rig::ani_LeftOryuken;
    move.phases[2].cues.push_back(leftHand(lhands(kCurled, kFist)));
    move.phases.erase(move.phases.end() - 2);
    move.windows.back().cues.emplace_back(unmirror);
    return move;
}

// The tackle without its opening stance.
Timeline ani_LeftTackle() {
    Timeline move = rig::ani_LeftTackle;
    move.phases.erase(move.phases.begin());
    return move;
}

// The rival's dive in the speed training: earlier, and soon over.
Timeline ani_Diving() {
    return retimed(rig::ani_Diving, {lag + 4, lag + 10, lag + 28, lag + 40, 60});
}

// The power-up, turning its back in the closing stance.
Timeline ani_PowerUp() {
    Timeline move = rig::ani_PowerUp;
    for (auto phase = move.phases.end() - 2; phase != move.phases.end(); ++phase) phase->cues.emplace_back(turnBack);
    return move;
}

// The one-handed swing, which faces front again for every round.
Timeline ani_RightSwing() {
    Timeline move = onTheSpot(rig::ani_RightSwing);
    move.phases[0].cues = {faceFront, stepping(SLOT_LFOOT, kFarFoot)};
    return move;
}

// A batter at the plate: waits long, swings fast.
Timeline ani_PowerSwing() {
    Timeline move = onTheSpot(retimed(kPlainPowerSwing, {20, 23, 26, 51}));
    move.weapon = OBJ_BAT;
    move.windows[0].at = 23;
    move.windows[1].at = 26;
    return move;
}

// The bat spin, with each view of its ring staged once.
Timeline ani_BatSpin() {
    Timeline move = rig::ani_BatSpin;
    for (Window& window : move.windows) window.length = 1;
    return move;
}

// The bottle is gone at once, and the thrower goes back to waiting.
Timeline ani_RightThrow() {
    Timeline move = retimed(rig::ani_RightThrow, {1, 11});
    move.windows = rosinCloud(1);
    move.end = {.cues = {endThrow, backToRest, handOver(ACT_WAIT), thinkOfNextBottle}, .finish = Finish::Keep};
    return move;
}

// clang-format off

// One shot with a slow recoil, then back to waiting.
Timeline ani_Gun() {
    return {
        .weapon = OBJ_MACHINEGUN,
        .windows = {
            {.at = 1, .exact = true, .cues = {streak(ATK_GUN, 2)}},
            {.at = 2, .exact = true, .cues = {Fx{.picture = 13, .moveBy = {20, 10}, .scale = 4}}},
            {.at = 3, .exact = true, .cues = {Fx{.scale = 5, .opacity = 200}}},
            {.at = lag + 6, .cues = {Fx{.picture = 14, .moveBy = {0, 40}, .scale = 2}}},
            {.at = lag + 12, .cues = {Fx{.moveBy = {10, 10}, .scale = 4}}},
            {.at = lag + 16, .cues = {Fx{.moveBy = {0, 10}, .opacity = 155}}},
        },
        .phases = {
            {.until = lag + 6, .pose = aiming(kHipFire[0], {0, 10, 0}, {10, 2, 0}), .hit = Hit::On},
            {.until = lag + 12, .pose = aiming(kHipFire[1], {-5, 10, -20}, {5, 7, -20})},
            {.until = lag + 16, .pose = aiming(kHipFire[2], {-25, 10, -40}, {-15, 7, -40}), .hit = Hit::None},
            {.until = lag + thirdLag + 20, .pose = aiming(kHipFire[3], {-5, 5, -10}, {5, 3, -10})},
        },
        .end = {.cues = {handOver(ACT_WAIT), Fx{.sprite = 0, .through = 9, .opacity = 0}}},
    };
}

// The pitcher of the batting games: winds up facing away, turns and delivers. The screens launch the ball at 50.
Timeline ani_RightThrowMini() {
    constexpr Pose kWindUp{{0.6f, 0.3f, -1.5f}, {-1.9f, 4, 2}, {-4, 3, -4}, {0.5f, 1.6f, 0}, {}, {1.2f, 1.3f, -1.5f}};
    constexpr Pose kLegUp{{0, 0.3f, -1.5f}, {-1.4f, 0.8f, -6}, {-4.2f, 0.3f, -2}, {1, 1.7f, -6}, {}, {-0.9f, 0.1f, 0}};
    constexpr Pose kStride{{-5, 10, 20}, {12, 7, 200}, {-20, 53, -60}, {-7, 0, 0}, {15, 10, 50}, {10, 3, 0}};
    constexpr Pose kDelivery{{-0.3f, 0.9f, 4}, {-1.3f, 0, -14}, {5.8f, -6.2f, 14}, {}, {-1.4f, 3.3f, 5},
                             {2.5f, 0.8f, -4}};
    return {
        .phases = {
            {.until = 10, .drift = kWindUp,
             .cues = {face(-1), turnBack, borrowedMitt(kMittBack), rightHand(rhands(kTucked), -3),
                      order(SLOT_RFOOT, kNearFoot)}},
            {.until = 20, .drift = kLegUp, .cues = {order(SLOT_WEAPON, 8)}},
            {.until = 30},
            {.until = 40, .pose = kStride,
             .cues = {face(1), torso(kFrontView), order(SLOT_HEAD, 3), borrowedMitt(kMittBack), order(SLOT_LHAND, 2),
                      flipX(SLOT_LHAND), order(SLOT_LFOOT, -2), order(SLOT_WEAPON, 8)}},
            {.until = 50, .drift = kDelivery,
             .cues = {flipX(SLOT_LHAND, false), borrowedMitt(kMittOpen), order(SLOT_LHAND, kFarHand),
                      stepping(SLOT_LFOOT, kFarFoot), rightHand(rhands(kFlat), kNearHand), order(SLOT_WEAPON, -2)}},
            {.until = 60},
        },
        .end = {.cues = {takeNextBall, handOver(ACT_WAIT), backToRest}, .finish = Finish::Keep},
    };
}

// The two-handed throw of the running game's rival, who stays bent over after it.
Timeline ani_Throw() {
    const Cue thrown = together({dropObject, torso(kBackView), flatHands()});
    return {
        .always = {pace(1)},
        .phases = {
            {.until = 5, .pose = kOverheadThrow[0], .cues = {flatHands()}},
            {.until = 10, .pose = kOverheadThrow[1], .cues = {grippingHands()}},
            {.until = 15, .pose = kOverheadThrow[2]},
            {.until = 20, .pose = kOverheadThrow[3]},
            {.until = 25, .pose = kOverheadThrow[4], .hit = Hit::Off},
            {.until = 30, .pose = kOverheadThrow[5], .hit = Hit::Release, .cues = {thrown}},
            {.until = 130, .pose = kOverheadThrow[6], .cues = {thrown}},
        },
        .end = {.finish = Finish::Keep},
    };
}

// clang-format on

} // namespace mv::puppet
