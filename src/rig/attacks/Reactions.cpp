/*
 * Moves figures that have been struck or have lost: it sends them flying without what they held,
 * loops them through three sulks, and offers cues for ducking, covering up and lightning. The
 * sulks share one builder, which takes a starting pose and a list of small movements and repeats
 * them from frame 0. The flying timeline lists its helpers in a fixed order, ending a throw before
 * it lets go of the object.
 */
#include "engine/Name.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/ReactionPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

// The types listed here stay facing front in duckAway, where the others turn their back.
bool hasNoBackView(const Figure& figure) {
    return isType<TYPE_JUDGE, TYPE_DRUNKEN, TYPE_LOSER, TYPE_BUTCHER, TYPE_CHEERLEADER, TYPE_WRESTLER, TYPE_CHILDREN>(
        figure);
}

bool carriesInBothHands(const Figure& figure) {
    // The flag is tested first, so CatchCheck() is not asked when nothing is held.
    return figure.m_bHolding && figure.CatchCheck() == 1;
}

/// Three of the hired characters stand with hands of their own, which do not suit a sulk.
void plainHands(Figure& figure) {
    if (!isType<TYPE_MERCENARY_1, TYPE_MERCENARY_2, TYPE_MERCENARY_5>(figure)) return;
    figure.change_sprite(Name("lhands20-{}-1.png", figure.m_Look.lhand), SLOT_LHAND);
    figure.change_sprite(Name("rhands20-{}-1.png", figure.m_Look.rhand), SLOT_RHAND);
    figure.restack(SLOT_LHAND, kFarHand);
    figure.restack(SLOT_RHAND, kNearHand);
}

/// A cycle of ten-frame beats that drift from `start`.
Timeline sulk(const Pose& start, std::initializer_list<Pose> beats) {
    Timeline cycle{
        .always = {paceByGait(1)},
        .windows = {startingFrom(start, carriesInBothHands)},
        .phases = drifting(beats),
        .end = {.rewindTo = 0},
    };
    // Only the first beat gets these cues, so each lap begins by clearing flips that an earlier
    // move may have left on the left hand. front() needs a phase to exist, so the list of beats
    // must not be empty.
    cycle.phases.front().cues = {flipX(SLOT_LHAND, false), flipY(SLOT_LHAND, false), plainHands};
    return cycle;
}

} // namespace

void shakeOff(Figure& figure) {
    // Comes before the test below, so the cleaner's effect is hidden even when MissList() yields
    // nothing.
    if (figure.m_iType == TYPE_CLEANING) hideEffect(figure);
    if (!figure.MissList()) return;
    figure.reset_Animation();
    endThrow(figure);
}

void letGo(Figure& figure) {
    // MissList() is asked afresh, because in ani_Fly shakeOff comes first and may have changed the
    // answer.
    if (figure.MissList()) figure.MissObj();
}

Cue duckAway() {
    return together({when(hasNoBackView, faceFront, turnBack), stepping(SLOT_LFOOT)});
}

Cue comeRound() {
    return together({faceFront, stepping(SLOT_LFOOT)});
}

Cue coverUp() {
    // The left slot wears a right-hand picture here, hence the mirroring.
    return together({leftHand(rhands(kRelaxed, kMittBack), kNearFoot), flipX(SLOT_LHAND)});
}

// clang-format off

Windows lightningFlash(Cues first) {
    // The caller's cues run first on frame 1, ahead of the streak. Opacity then goes to 0 at 3,
    // 255 at 6, 0 at 9 and 255 at 12; nothing here hides the effect after that, so it is left to
    // the timeline that uses these windows.
    return {
        {.at = 1, .exact = true, .cues = {together(std::move(first)), streak(STATUS_LIGHTNING, 4), Fx{.opacity = 255}}},
        {.at = 3, .cues = {Fx{.opacity = 0}}},
        {.at = 6, .cues = {Fx{.opacity = 255}}},
        {.at = 9, .cues = {Fx{.opacity = 0}}},
        {.at = 12, .cues = {Fx{.opacity = 255}}},
    };
}

// Knocked off the feet, backwards, and out of whatever was held.
const Timeline ani_Fly{
    .always = {shakeOff, letGo, holdPose(kFlying), unless(isType<TYPE_MERCENARY_6, TYPE_ROBOT>, tipCap({0, 10, -10}))},
    .end = {.finish = Finish::Keep},
};

// Bent double, pounding the ground with a fist.
const Timeline ani_Fail_type1 = sulk(
    {{-10, 0, 40}, {-45, -15, 70}, {50, -10, -10}, {10, 0, 0}, {-10, 0, 0}, {-5, -10, 30}},
    {{.body = {0, 0, -1}, .rightHand = {-2.5f, 4, -3}},
     {.body = {0.1f, -0.2f, 0}, .rightHand = {-0.3f, 0.3f, -1}},
     {.body = {0, 0, 2}, .rightHand = {4, -5.8f, 6}},
     {.body = {-0.3f, 0.2f, 0}, .rightHand = {-0.3f, 0, 0}},
     {.body = {0.3f, 0, -1}, .rightHand = {-0.9f, 1.5f, -2}}});

constexpr Pose kBreatheIn{.body = {0, 0.3f, -0.8f}, .leftHand = {-0.3f, 0.6f, 0}, .rightHand = {-0.3f, 0.6f, 0}};
// The exact reverse of kBreatheIn: the body's 0.3 and -0.8 are answered by -0.3 and 0.8, so a
// breath and a sigh together add no drift.
constexpr Pose kSigh{.body = {0, -0.3f, 0.8f}, .leftHand = {0.3f, -0.6f, 0}, .rightHand = {0.3f, -0.6f, 0}};

// Arms dangling, shakes the head and sighs twice.
const Timeline ani_Fail_type2 = sulk(
    {{-10, 0, 40}, {-45, -12, 90}, {10, -10, 90}, {10, 0, 0}, {-10, 0, 0}, {-5, -10, 30}},
    {{.body = {0, 0, -0.2f}, .leftHand = {0.5f, 0, -1}, .rightHand = {-0.5f, 0, 1}, .head = {0, 0, -1.5f}},
     {.body = {0, 0, 0.2f}, .leftHand = {-0.5f, 0, 1}, .rightHand = {0.5f, 0, -1}, .head = {0, 0, 1.5f}},
     {.body = {0, 0, -0.2f}, .leftHand = {0.5f, 0, -1}, .rightHand = {-0.5f, 0, 1}, .head = {0, 0, -1.5f}},
     {.body = {0, 0, 0.2f}, .leftHand = {-0.5f, 0, 1}, .rightHand = {0.5f, 0, -1}, .head = {0, 0, 1.35f}},
     kBreatheIn, kSigh, kBreatheIn, kSigh});

constexpr Pose kSob{.body = {0, 0.3f, -0.6f}, .leftHand = {-0.5f, 0.6f, -1}, .rightHand = {-0.7f, 0.5f, -1},
                    .head = {0.1f, 0.2f, -0.5f}};
// Undoes kSob joint by joint, so the two pairs in ani_Fail_type3 end where they began before the
// wiping starts.
constexpr Pose kSniff{.body = {0, -0.3f, 0.6f}, .leftHand = {0.5f, -0.6f, 1}, .rightHand = {0.7f, -0.5f, 1},
                      .head = {-0.1f, -0.2f, 0.5f}};

// Head thrown back, sobs into both fists and wipes the eyes.
const Timeline ani_Fail_type3 = sulk(
    {{3, -5, -10}, {-20, 30, -90}, {18, 0, -120}, {-5, 0, 0}, {-5, 0, 0}, {35, 30, -90}},
    {kSob, kSniff, kSob, kSniff,
     {.leftHand = {0.6f, 0, 1.5f}, .rightHand = {0.6f, 0.3f, 1.5f}, .head = {0, -0.2f, 0.8f}},
     {.body = {0, 0.03f, -0.06f}, .leftHand = {-0.65f, 0.06f, -1.6f}, .rightHand = {-0.67f, -0.25f, -1.6f},
      .head = {0, 0.22f, -0.85f}}});

// clang-format on

} // namespace mv::rig
