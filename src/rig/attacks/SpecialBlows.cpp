/*
 * Scripts the dragon punch, the ground slam, the spinning punch, the giant palm and the power-up.
 * Phases pose the figure while windows place and fade numbered effect sprites beside it, and the
 * two lists are matched only by their frame numbers, so moving one means moving the other. The
 * ground slam differs: its shock wave waits for the figure to come to rest, and the landing is
 * remembered in the figure until the timeline ends. Turning moves mirror the whole figure and use
 * short phases to take the mirroring back.
 */
#include "rig/TimelineCues.h"
#include "rig/attacks/SkillPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

// clang-format off

Cue bothStepping(int leftZ) {
    // Only the depth of the left foot is open; the right one goes to kFarFoot each time. In
    // ani_LeftOryuken the left foot goes far, near, far and near again from the second phase to
    // the fifth, which makes the feet appear to change places as the figure turns.
    return together({stepping(SLOT_LFOOT, leftZ), stepping(SLOT_RFOOT, kFarFoot)});
}

// The frames count from the landing.
const Windows kShockWave{
    {.at = 0, .cues = {showEffect(ATK_EARTHQUAKE, 2), Fx{.scale = 6, .opacity = 255},
                       Fx{.sprite = 1, .picture = 19, .at = {70, 40}, .scale = 8, .angle = 0, .z = -3, .opacity = 255,
                          .flipX = true}}},
    {.at = 1, .cues = {Fx{.at = {70, 165}, .scaleY = 5}}},
    {.at = 2, .cues = {Fx{.at = {70, 100}, .scaleY = 3}, Fx{.sprite = 1, .at = {70, 20}, .scale = 4}}},
    {.at = 3, .cues = {Fx{.at = {70, 32.5f}, .scaleY = 1, .opacity = 155}, Fx{.sprite = 1, .opacity = 200}}},
    {.at = 4, .cues = {Fx{.opacity = 1}, Fx{.sprite = 1, .opacity = 155}}},
    {.at = 5, .cues = {Fx{.sprite = 1, .opacity = 1}}},
};

// Used twice, and both uses must agree: it ends the third phase of ani_Earthquake, after which the
// slam pose and its hit begin, and it is the earliest frame at which shakeTheGround may start the
// shock wave. For a figure whose lag comes to 4, that is frame 38.
constexpr Bound kSlamBegins = lag + 34;

/// The match decides how long the jump takes: the figure is down when it has stopped moving.
void shakeTheGround(Figure& figure) {
    // Rest alone does not prove a landing, since a figure may also be still while it crouches for
    // the jump, so the frame has to have reached the slam as well. The limit depends on the
    // figure's pace and is worked out with AniFrameControl() on each call. A figure that is down
    // early waits here for the slam pose; one that is still falling waits for its velocity to
    // become zero.
    if (figure.m_ptVelocity != Point{} || figure.m_iFrame < kSlamBegins.at(figure.AniFrameControl())) return;
    // Runs in the first frame that passes the test above. Later frames must keep the stored
    // number, because taking it anew each time would hold the shock wave at its first window.
    if (!figure.m_bQuakeLanded) {
        figure.m_bQuakeLanded = true;
        figure.m_iQuakeLandFrame = figure.m_iFrame;
    }
    // The landing frame serves as the zero of kShockWave. After a landing at frame 50, the window
    // at 0 plays in frame 50 and the one at 5, which fades the second sprite, in frame 55, however
    // long the jump took.
    playWindows(figure, kShockWave, figure.m_iQuakeLandFrame);
}

// Called from the end of ani_Earthquake. With the flag still set, the next slam would count from
// the old landing and miss the start of its shock wave. The frame number can stay, as it is
// overwritten when the flag is next raised.
void forgetLanding(Figure& figure) {
    figure.m_bQuakeLanded = false;
}

// The three views of one turn of the spinning punch.
const Cue spinAway = together({flipX(SLOT_RFOOT, false), flipX(SLOT_LFOOT, false), turnBack,
                               leftHand(lhands(kTucked, kMittBack)), order(SLOT_RFOOT, kNearFoot)});
// The middle view, seen from the front and mirrored, with right-hand pictures in both slots.
// ani_SpinPunch follows it with a phase of a single frame, lag + 14 to lag + 15, that takes the
// mirroring back before the third view decides on its own.
const Cue spinRound = together({mirror, faceFront, stepping(SLOT_RFOOT), rightHand(rhands(kTucked)),
                                leftHand(rhands(kTucked, kMittBack))});
// Closes a turn by mirroring only according to the side the figure faces. It picks no torso and
// leaves the feet alone. The three views take from lag + 6 to lag + 18 and then again to lag + 30,
// and the lap rewinds to lag + 6, past the opening wind-up.
const Cue spinHome = together({mirrorIfFacingLeft, leftHand(lhands(kRelaxed, kMittOpen)), rightHand(rhands(kRelaxed))});

// Each slot wears the picture of the opposite hand, so both are mirrored. The cue serves the first
// three phases of ani_RightSinjang, which add what changes between them: the flip of the left foot
// and, in the third, a right hand of 1.5 times its size.
const Cue palmDrawnBack = together({leftHand(rhands(kRelaxed, kMittBack), kNearHand), rightHand(lhands(kHammer)),
                                    flipX(SLOT_LHAND), flipX(SLOT_RHAND)});
// Returns to pictures that belong to their own slots, but does not clear the flips of
// palmDrawnBack; the first phase that uses it, up to thirdLag + 14, does so with two flipX cues.
// The palm jumps here from 1.5 to 3 times its size, in the same frame range in which the first
// window of kPalmImpact shows the flash. The ground breaks at thirdLag + 14, when the hit is
// switched on.
const Cue palmOut = together({turnBack, leftHand(lhands(kRelaxed, kMittOpen)), rightHand(rhands(kPalm)),
                              order(SLOT_RFOOT, kNearFoot), enlarge(SLOT_RHAND, 3)});

// Sprite 0 is the flash of the impact, 1 the palm, 2 to 5 the broken ground, 6 to 8 debris and 9 a column of dust.
const Windows kPalmImpact{
    {.at = thirdLag + 12, .cues = {
        showEffect(ATK_RIGHT_SINJANG, 2), Fx{.scale = 10},
        Fx{.sprite = 1, .picture = 37, .at = {50, 200}, .scale = 10, .angle = 0, .z = -2}}},
    {.at = thirdLag + 14, .cues = {
        showEffect(ATK_RIGHT_SINJANG, 10), Fx{.sprite = 0, .through = 9, .angle = 0},
        Fx{.sprite = 0, .picture = 66, .at = {220, 5}, .scale = 3, .z = 8},
        Fx{.sprite = 1, .picture = 65, .at = {210, 50}, .scale = 12, .z = -2},
        Fx{.sprite = 2, .picture = 39, .at = {290, 0}}, Fx{.sprite = 3, .picture = 40, .at = {270, -3}},
        Fx{.sprite = 4, .picture = 41, .at = {210, -3}}, Fx{.sprite = 5, .picture = 42, .at = {160, 0}},
        Fx{.sprite = 2, .through = 5, .scaleX = 6, .scaleY = 2, .z = 8},
        Fx{.sprite = 6, .picture = 43, .at = {320, 10}}, Fx{.sprite = 7, .picture = 44, .at = {300, 35}},
        Fx{.sprite = 8, .picture = 45, .at = {210, 35}}, Fx{.sprite = 6, .through = 8, .scale = 7, .z = 8},
        Fx{.sprite = 9, .picture = 64, .at = {210, 50}, .scale = 12, .z = -2, .opacity = 0}}},
    {.at = thirdLag + 18, .cues = {
        Fx{.sprite = 0, .at = {220, 5}, .scale = 4}, Fx{.sprite = 2, .scale = 8},
        Fx{.sprite = 3, .through = 5, .scale = 6},
        scatter(2, {{280, 0}, {160, -5}, {200, -5}, {150, 0}, {320, 20}, {290, 65}, {210, 50}}),
        Fx{.sprite = 9, .at = {220, 150}, .scaleX = 4, .scaleY = 5, .opacity = 150}}},
    {.at = thirdLag + 21, .cues = {
        Fx{.sprite = 0, .at = {220, 0}, .scale = 3}, Fx{.sprite = 2, .through = 5, .scale = 6},
        scatter(2, {{280, 0}, {260, -5}, {200, -5}, {150, 0}, {320, 20}, {290, 65}, {210, 50}}),
        Fx{.sprite = 9, .at = {220, 110}, .scale = 3, .opacity = 255}}},
    {.at = thirdLag + 24, .cues = {
        Fx{.sprite = 0, .at = {220, 0}, .scale = 2}, Fx{.sprite = 1, .opacity = 0},
        Fx{.sprite = 2, .through = 5, .scale = 6},
        scatter(2, {{280, 0}, {260, -5}, {200, -5}, {150, 0}, {320, 20}, {290, 45}, {210, 30}}),
        Fx{.sprite = 9, .at = {220, 80}, .scale = 3, .opacity = 150}}},
    {.at = thirdLag + 27, .cues = {
        Fx{.sprite = 0, .at = {220, 0}, .scale = 1, .opacity = 150}, Fx{.sprite = 2, .through = 9, .opacity = 150},
        Fx{.sprite = 9, .at = {210, 50}, .scale = 2}}},
    {.at = thirdLag + 30, .cues = {hideEffect}},
};

// An aura rises, a column of light strikes the ground, and four clouds of dust roll away.
const Windows kPowerSurge{
    {.at = 1, .cues = {showEffect(ATK_POWER_UP), Fx{.scaleX = 5, .scaleY = 0.1f}}},
    {.at = 2, .cues = {Fx{.scaleY = 0.5f}}},
    {.at = 3, .cues = {Fx{.scaleY = 5, .opacity = 200}}},
    {.at = 4, .exact = true, .cues = {Fx{.opacity = 180}}},
    {.at = 10, .cues = {
        showEffect(ATK_POWER_UP, 3), Fx{.opacity = 1},
        Fx{.sprite = 1, .picture = 18, .at = {30, 130}, .scale = 4, .z = -3},
        Fx{.sprite = 2, .picture = 12, .at = {40, 10}, .scaleX = 6, .scaleY = 9, .angle = 90, .z = 9}}},
    {.at = 22, .cues = {
        showEffect(ATK_POWER_UP, 7), Fx{.opacity = 1},
        Fx{.sprite = 1, .picture = 18, .at = {30, 105}, .scale = 3, .z = -3},
        Fx{.sprite = 2, .picture = 12, .at = {40, 10}, .scaleX = 1, .scaleY = 11, .angle = 90, .z = 9},
        Fx{.sprite = 3, .through = 6, .picture = 67, .scale = 4},
        scatter(3, {{-40, 30}, {-20, 10}, {80, 10}, {100, 30}})}},
    {.at = 26, .exact = true, .cues = {
        Fx{.sprite = 1, .at = {30, 150}, .scaleX = 0.5f, .scaleY = 4, .opacity = 100}, Fx{.sprite = 2, .opacity = 1},
        Fx{.sprite = 3, .through = 6, .opacity = 100}, scatter(3, {{-50, 40}, {-70, 20}, {130, 40}, {110, 20}})}},
    {.at = 30, .exact = true, .cues = {Fx{.sprite = 1, .opacity = 1}, Fx{.sprite = 3, .through = 6, .opacity = 50}}},
    {.at = 34, .exact = true, .cues = {Fx{.sprite = 3, .through = 6, .opacity = 1}}},
};

// Serves the last two phases of ani_PowerUp, which differ only in pose. That timeline counts in
// plain frames without a lag, and so does kPowerSurge: its windows at 10, 22, 26, 30 and 34 fall
// on the ends of phases. The column of light at 10, for instance, arrives together with the fist
// and its hit, so a change to one of these numbers has to be made in both tables.
const Cue fightingStance =
    together({leftHand(lhands(kHammer, kMittClosed)), rightHand(rhands(kPalm)), stepping(SLOT_LFOOT)});

} // namespace

// Dragon punch: a rising uppercut with a turn at the top. It lands facing right whichever way it started.
const Timeline ani_LeftOryuken{
    .windows = {
        {.at = 6, .cues = {streak(ATK_LEFT_ORYUKEN, 5), Fx{.angle = 0, .opacity = 225, .flipX = false}}},
        {.at = 10, .cues = {Fx{.picture = 58, .at = {17, 90}, .opacity = 200}}},
        {.at = 20, .cues = {Fx{.opacity = 255, .flipX = true}}},
        {.at = 28, .cues = {Fx{.picture = 57, .at = {22, 125}, .angle = 150, .opacity = 200, .flipX = true}}},
        {.at = 36, .cues = {Fx{.at = {-10, 85}, .angle = 190, .opacity = 100, .flipX = false}}},
    },
    .phases = {
        {.until = 6, .pose = kDragonPunch[0], .hit = Hit::Crouch},
        {.until = 10, .pose = kDragonPunch[1], .cues = {turnBack, bothStepping(kFarFoot)}},
        {.until = 20, .pose = kDragonPunch[2], .hit = Hit::On,
         .cues = {turnBack, bothStepping(kNearFoot), leftHand(lhands(kCurled, kMittClosed)),
                  rightHand(rhands(kCurled), kNearFoot)}},
        {.until = 28, .pose = kDragonPunch[3], .hit = Hit::On,
         .cues = {turnBack, bothStepping(kFarFoot), leftHand(rhands(kCurled, kMittClosed), kNearHand),
                  rightHand(lhands(kRelaxed), kFarHand), mirror}},
        {.until = 36, .pose = kDragonPunch[4], .hit = Hit::Off,
         .cues = {faceFront, bothStepping(kNearFoot), leftHand(rhands(kRelaxed, kMittOpen), kNearHand),
                  rightHand(lhands(kRelaxed), kFarHand)}},
        {.until = 37, .cues = {unmirror}},
        {.until = kUntilStopped, .pose = kDragonPunch[5], .hit = Hit::Landed,
         .cues = {bothStepping(kNearFoot), leftHand(lhands(kTucked, kMittBack), kNearHand),
                  rightHand(rhands(kTucked), kFarHand), mirrorIfFacingLeft, flipX(SLOT_LFOOT), flipX(SLOT_BODY)}},
    },
};

// Jumps and brings both fists down on the ground.
const Timeline ani_Earthquake{
    .always = {shakeTheGround},
    .phases = {
        {.until = lag + 6, .pose = kGroundSlam[0], .hit = Hit::Crouch},
        {.until = lag + 28, .pose = kGroundSlam[1], .hit = Hit::Off},
        {.until = kSlamBegins, .pose = kGroundSlam[2]},
        {.until = kUntilStopped, .pose = kGroundSlam[3], .hit = Hit::On},
    },
    .end = {.cues = {forgetLanding}},
};

// Spins with both arms out, two turns to a lap.
const Timeline ani_SpinPunch{
    .phases = {
        {.until = lag + 6, .pose = kSpinPunch[0],
         .cues = {flipX(SLOT_RFOOT), flipX(SLOT_LFOOT), flipX(SLOT_BODY), order(SLOT_RFOOT, kNearFoot),
                  leftHand(lhands(kTucked, kMittBack), kNearHand)}},
        {.until = lag + 10, .pose = kSpinPunch[1], .hit = Hit::On, .cues = {spinAway}},
        {.until = lag + 11, .cues = {unmirror}},
        {.until = lag + 14, .pose = kSpinPunch[2], .hit = Hit::On, .cues = {spinRound}},
        {.until = lag + 15, .cues = {unmirror}},
        {.until = lag + 18, .pose = kSpinPunch[3], .hit = Hit::On, .cues = {spinHome}},
        {.until = lag + 22, .pose = kSpinPunch[1], .hit = Hit::On, .cues = {spinAway}},
        {.until = lag + 23, .cues = {unmirror}},
        {.until = lag + 26, .pose = kSpinPunch[2], .hit = Hit::On, .cues = {spinRound}},
        {.until = lag + 27, .cues = {unmirror}},
        {.until = lag + 30, .pose = kSpinPunch[3], .hit = Hit::On, .cues = {spinHome}},
    },
    .end = {.finish = Finish::Lap, .rewindTo = lag + 6},
};

// The giant palm: it grows on its way over the head and breaks the ground.
const Timeline ani_RightSinjang{
    .windows = kPalmImpact,
    .phases = {
        {.until = thirdLag + 6, .pose = kGiantPalm[0], .lean = 0, .hit = Hit::Off,
         .cues = {palmDrawnBack, flipX(SLOT_LFOOT)}},
        {.until = thirdLag + 10, .pose = kGiantPalm[1], .cues = {palmDrawnBack, flipX(SLOT_LFOOT)}},
        {.until = thirdLag + 12, .pose = kGiantPalm[2],
         .cues = {palmDrawnBack, flipX(SLOT_LFOOT, false), enlarge(SLOT_RHAND, 1.5f)}},
        {.until = thirdLag + 14, .pose = kGiantPalm[3],
         .cues = {palmOut, flipX(SLOT_LHAND, false), flipX(SLOT_RHAND, false)}},
        {.until = thirdLag + 18, .pose = kGiantPalm[4], .lean = 60, .hit = Hit::On,
         .cues = {palmOut, stepping(SLOT_LFOOT)}},
        {.until = thirdLag + 43, .pose = kGiantPalm[5], .lean = 60, .hit = Hit::On,
         .cues = {palmOut, stepping(SLOT_LFOOT)}},
    },
};

// Gathers strength, drives a fist into the ground and comes up in a fighting stance.
const Timeline ani_PowerUp{
    .windows = kPowerSurge,
    .phases = {
        {.until = 4, .pose = kPowerUp[0], .hit = Hit::Off},
        {.until = 10, .pose = kPowerUp[1], .hit = Hit::Off},
        {.until = 22, .pose = kPowerUp[2], .hit = Hit::On, .cues = {leftFist, order(SLOT_RFOOT, 0)}},
        {.until = 26, .pose = kPowerUp[3], .hit = Hit::Off, .cues = {leftHand(lhands(kRelaxed, kMittOpen))}},
        {.until = 30, .pose = kPowerUp[4], .hit = Hit::Off},
        {.until = 34, .pose = kPowerUp[5], .hit = Hit::Off, .cues = {fightingStance}},
        {.until = 44, .pose = kPowerUp[6], .hit = Hit::Off, .cues = {fightingStance}},
    },
};

// clang-format on

} // namespace mv::rig
