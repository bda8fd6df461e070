#include "engine/Audio.h"
#include "puppet/attacks/Routines.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/ReactionPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::puppet {

using namespace rig;

Cue handOver(int code) {
    return [=](Figure& figure) { figure.m_iState = code; };
}

void backToRest(Figure& figure) {
    figure.reset_Animation();
}

Cue pace(float speed) {
    return [=](Figure& figure) { figure.m_fAniSpeed = speed; };
}

namespace {

/// At this speed the fifteen frames of each part of a dodge take six ticks.
constexpr float kDodgeSpeed = 2.5f;

bool wearsChestGear(const Figure& figure) {
    return figure.wearsChestGear();
}

void plantLeftFoot(Figure& figure) {
    figure.showFoot(SLOT_LFOOT, FootArt::Right);
}

void soundTheStamp(Figure& figure) {
    constexpr int kFootComesDown = 19;
    if (figure.m_iFrame == kFootComesDown) audio().playEffect("hit1-1.mp3");
}

void clerkHands(Figure& figure) {
    figure.change_sprite("lhands20-1-8.png", SLOT_LHAND);
    figure.change_sprite("rhands20-1-3.png", SLOT_RHAND);
}

/// A cycle of beats at twice the gait speed that drift from `start`; `cues` are played throughout one of them.
Timeline brisk(const Pose& start, std::initializer_list<Pose> beats, int cuedBeat = 0, Cues cues = {}) {
    Timeline cycle{
        .always = {paceByGait(2)},
        .windows = {startingFrom(start, isHolding)},
        .phases = drifting(beats),
    };
    cycle.phases.at(cuedBeat).cues = std::move(cues);
    return cycle;
}

Timeline onHisBelly(Timeline cycle) {
    cycle.always.push_back(when(wearsChestGear, torso(kBackView)));
    return cycle;
}

Timeline inBigShoe(Timeline cycle) {
    cycle.always.push_back(enlarge(SLOT_LFOOT, 1.5f));
    return cycle;
}

// clang-format off

const std::vector<Phase> kReeling{
    {.until = 7, .pose = kReel[0], .cues = {tipCap(kCapJolted)}},
    {.until = 14, .pose = kReel[1], .cues = {tipCap(kCapFlying)}},
};

const Phase kDuck{.until = 15, .pose = kBackStep[0], .cues = {duckAway()}};
const Phase kSway{.until = 30, .pose = kBackStep[1], .cues = {comeRound()}};
const Phase kStayBack{.until = 45, .pose = kBackStep[1], .cues = {coverUp(), plantLeftFoot}};

constexpr Pose kJump[] = {
    {{0, -8, 10},   {-17, 0, 60},    {-9, -2, 60},    {5, 0, 0},     {0, 0, 0},     {0, -6, 5}},
    {{0, 8, -10},   {0, 42, -60},    {-42, 22, -80},  {12, 24, -20}, {-4, 2, 50},   {6, 3, -15}},
    {{0, 2, 12},    {-6, 26, -35},   {-26, 22, 110},  {10, 6, -15},  {0, 14, 30},   {6, 0, 5}},
};

constexpr Pose kRaiseFoot{{-0.5f, 0.7f, 1}, {0, 0, 0.5f}, {0, 0, 0.5f}, {}, {-0.2f, 1.3f, 0}, {0, 0.1f, -1}};
constexpr Pose kCrawl{{0, 0.2f, -0.4f}, {0.5f, 0.3f, -0.5f}, {-0.2f, 0, 0}, {0, 0.2f, 0.5f}, {}, {0, 0, -0.5f}};
constexpr Pose kScribble{.body = {0, -0.1f, 0.1f}, .leftHand = {0, -0.1f, 0}, .rightHand = {0.7f, -0.3f, 1},
                         .head = {0, 0, 0.3f}};
constexpr Pose kNextLine{.body = {0, 0.1f, -0.1f}, .leftHand = {0, 0.1f, 0}, .rightHand = {-0.7f, 0.3f, -1},
                         .head = {0, 0, -0.3f}};

/// The fighter's pose with the feet drawn in, so that a figure shown in a picture's frame lies within it.
constexpr Pose kLyingOnTheSpot = [] {
    Pose pose = kFaceDown;
    pose.rightFoot.x += 22;
    pose.leftFoot.x += 18;
    return pose;
}();

} // namespace

// Lies face down: gear worn on the chest is under him, and his back shows its straps.
const Timeline ani_down{
    .always = {holdPose(kLyingOnTheSpot), unless(isType<TYPE_ROBOT>, tipCap(kCapAskew)),
               when(wearsChestGear, torso(kBackView))},
    .end = {.finish = Finish::Keep},
};

// Crouches, springs with the arms up, and reaches for the ground; the screen does the flying.
const Timeline ani_Jump{
    .phases = {{.until = 7, .pose = kJump[0]}, {.until = 28, .pose = kJump[1]}, {.until = 350, .pose = kJump[2]}},
    .end = {.finish = Finish::Keep},
};

// Sways out of reach and slips forward again, over and over.
const Timeline ani_EscapeBack{
    .always = {pace(kDodgeSpeed)},
    .phases = {kDuck, kSway, {.until = 45, .pose = kSideStep[0], .cues = {coverUp(), plantLeftFoot}},
               {.until = 60, .pose = kSideStep[1], .cues = {coverUp()}}},
};

// Sways out of reach and stays there.
const Timeline ani_EscapeBackStop{
    .always = {pace(kDodgeSpeed)},
    .phases = {kDuck, kSway, kStayBack},
    .end = {.finish = Finish::Keep},
};

// Sways out of reach once and goes back to waiting.
const Timeline ani_EscapeBack1{
    .always = {pace(kDodgeSpeed)},
    .phases = {kDuck, kSway, kStayBack, {.until = 60, .pose = kSideStep[1], .cues = {coverUp()}}},
    .end = {.cues = {handOver(ACT_WAIT), backToRest}, .finish = Finish::Keep},
};

// Ducks behind both fists and comes up again.
const Timeline ani_guard_type1{
    .phases = {{.until = 7, .pose = kGuard[0]}, {.until = 14, .pose = kGuard[1]}, {.until = 21, .pose = kGuard[0]}},
};

// Reels from one blow after another.
const Timeline ani_Hitted_type1{.phases = kReeling};

// Reels under a bolt of lightning and stays bent back.
const Timeline ani_Hitted_Lightning{.windows = lightningFlash({}), .phases = kReeling, .end = {.finish = Finish::Keep}};

// The loser tries to crawl away and is stamped flat, in time with the winner's foot; he too shows his back.
const Timeline ani_Result_Hit = onHisBelly(brisk(kTrampled, {
    kCrawl, kCrawl, kCrawl,
    {{0, -0.8f, 1.6f}, {-0.5f, 1, -2}, {0.5f, 1.8f, -3}, {0.3f, 1.8f, 3}, {0.3f, 2.2f, 4}, {0.5f, 0.4f, -1.5f}},
    {{0, 0.1f, -0.2f}, {-0.5f, -1.6f, 3}, {0, -1.6f, 2.6f}, {-0.3f, -2, -4}, {-0.3f, -2, -3.6f}, {-0.5f, -0.4f, 3.5f}},
    {},
    {{0, 0.14f, -0.28f}, {-0.4f, -0.24f, 0.4f}, {0.06f, -0.2f, 0.4f}, {0, -0.36f, -0.4f}, {0, -0.2f, -0.4f},
     {0, 0, -0.6f}},
}));

// The winner raises a foot and stamps.
const Timeline ani_Result_Att = inBigShoe(brisk(
    {{0, 0, 0}, {-45, 0, 0}, {-25, 5, 20}, {-25, 0, 0}, {35, 17, 0}, {3, 0, 10}},
    {kRaiseFoot, kRaiseFoot,
     {{0, 0.2f, 0}, {0.3f, 0.1f, 0}, {0.3f, 0.1f, 0}, {}, {0.2f, 0.2f, 0}, {-0.1f, 0.1f, 0}},
     {{1.5f, -1.4f, -3}, {0.3f, 1, -1}, {0.3f, 1, -1}, {}, {1.5f, -4.3f, -2}, {1.5f, -1.3f, 1}},
     {},
     {{-0.2f, -0.1f, 0.3f}, {-0.1f, 0.2f, 0}, {-0.1f, 0.2f, 0}, {}, {}, {0, -0.1f, 0.3f}},
     {{-0.3f, -0.1f, 0.7f}, {-0.5f, -1.3f, 0}, {-0.5f, -1.3f, 0}, {}, {-1.3f, 1.5f, 2}, {-1.4f, 1.1f, 0.7f}}},
    3, {soundTheStamp}));

// The clerk takes notes.
const Timeline ani_job = brisk(
    {{0, 0, 3}, {-14, -4, 10}, {12, 0, 10}, {0, 0, 0}, {0, 0, 0}, {2, -1, 6}},
    {kScribble, kNextLine, kScribble, kNextLine}, 0, {clerkHands});

// clang-format on

} // namespace mv::puppet
