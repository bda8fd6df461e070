// The cheerleader snaps from key pose to key pose, while her pigtails swing and her pompoms swell and shrink.

#include <utility>

#include "engine/Sprite.h"
#include "rig/scenes/Celebrations.h"
#include "rig/scenes/Stagecraft.h"

namespace mv::rig::scenes {
namespace {

// Columns: body, left hand, right hand, right foot, left foot, head. The pigtails are her cap, and have their own cues.
// clang-format off
constexpr Step kReady    {{0, -15, 0},  {-15, -27, 0},   {15, -27, 0},     {},            {},            {}};
constexpr Step kWaveOut  {{-10, 0, 30}, {0, -31, -30},   {12, 10, 25},     {5, 0, -45},   {-10, 0, 0},   {10, 5, -40}};
constexpr Step kWaveDown {{-10, 0, 30}, {-10, -41, -90}, {22, -13, 25},    {5, 0, -45},   {-10, 0, 0},   {10, 5, -40}};
constexpr Step kWaveUp   {{-10, 0, 30}, {0, -31, -30},   {12, 15, 25},     {5, 0, -45},   {-10, 0, 0},   {10, 5, -40}};
constexpr Step kJump     {{-10, 0, 30}, {0, 40, -115},   {18, 23, 140},    {15, 20, -45}, {5, 20, -45},  {10, 5, -40}};
constexpr Step kPointUp  {{-10, 0, 30}, {25, -10, -115}, {45, -27, 0},     {-5, 0, 0},    {5, 0, 0},     {10, 5, -40}};
constexpr Step kPointDown{{-10, 0, 30}, {25, -10, 0},    {45, -27, 0},     {-5, 0, 0},    {5, 0, 0},     {10, 5, -40}};
constexpr Step kHighClap {{},           {-30, -20, -15}, {30, -20, 15},    {-5, 0, 0},    {5, 0, 0},     {}};
constexpr Step kLowClap  {{0, -15, 0},  {-30, -35, -15}, {30, -35, 15},    {-5, 0, 0},    {5, 0, 0},     {}};
constexpr Step kSideClap {{-10, 0, 30}, {0, -38, -40},   {52.5, -33, -20}, {-5, 0, 0},    {5, 0, 0},     {10, 5, -40}};
constexpr Step kSplits   {{-15, 0, 30}, {-30, -25, -15}, {30, -25, 15},    {40, 25, -65}, {-40, 25, 65}, {20, 10, -50}};
// clang-format on

const Motion kAttention;

constexpr int kBehind = -3;
constexpr int kInFront = 7;

Cue keyPose(Step pose) {
    pose.cap = kUntouched;
    return strike(pose);
}

Step leaning(Step pose, Divide lean) {
    pose.body.divide = lean;
    return pose;
}

// --- Pigtails

void hairStraight(Figure& figure) {
    figure.m_fAngle[SLOT_CAP] = 0;
}

/// Turns them by `degrees` on each tick, until they have passed `limit`.
Cue hairSwings(float degrees, float limit) {
    return [=](Figure& figure) {
        const float angle = figure.m_pCap->rotation();
        if (degrees > 0 ? angle < limit : angle > limit) figure.m_fAngle[SLOT_CAP] = angle + degrees;
    };
}

// --- Pompoms

/// Adds to the scales of the hands on each tick.
Cue swell(Point left, Point right = {}) {
    return [=](Figure& figure) {
        for (const auto& [hand, by] : {std::pair{figure.m_pLeftHand, left}, {figure.m_pRightHand, right}}) {
            hand->setScale(hand->scaleX() + by.x, hand->scaleY() + by.y);
        }
    };
}

Cue widen(float left, float right = 0) {
    return swell({left, 0}, {right, 0});
}

// --- Jumps

/// A stretch of a jump. The limit is the body's height in points, so the jump differs with the resolution.
struct Flight {
    float unitsPerTick;
    float limit;
};
constexpr Flight kTakeOff{8, 125};
constexpr Flight kSoar{8, 150};
constexpr Flight kDrop{-8, 125};

/// Strikes `pose`, except for the heights of the `airborne` parts, which follow the flight.
Cue jump(const Step& pose, Flight flight,
         std::vector<PoseSlot> airborne = {SLOT_BODY, SLOT_LHAND, SLOT_RHAND, SLOT_RFOOT, SLOT_LFOOT}) {
    return [flight, airborne = std::move(airborne), strikePose = keyPose(pose)](Figure& figure) {
        const float height = figure.m_pBody->y();
        const bool moves = flight.unitsPerTick > 0 ? height < flight.limit : height > flight.limit;
        const float rise = moves ? flight.unitsPerTick * figure.m_fUnit : 0;
        const auto before = figure.m_ptPose;
        strikePose(figure);
        for (const PoseSlot slot : airborne) figure.m_ptPose[slot].y = before[slot].y + rise;
    };
}

// --- The routine

void mirrorIfFacingRight(Figure& figure) {
    if (figure.m_pRoot->scaleX() > 0) figure.AniFlipX();
}

std::vector<TimedCues> choreography(Divide firstPointLean) {
    const Cue behind = order(SLOT_LHAND, kBehind);
    const Cue inFront = together({order(SLOT_LHAND, kInFront), flipX(SLOT_LHAND)});
    const Cue unflipped = flipX(SLOT_LHAND, false);
    const Cue hairBack = hairSwings(-10, -40);
    const Cue hairUp = hairSwings(3, 25);
    const Cue hairDown = hairSwings(-3, 0);
    const Cue squash = swell({0.04, -0.015}, {0.04, -0.015});
    const Cue stretch = swell({-0.04, 0.015}, {-0.04, 0.015});

    const Cue ready = together({keyPose(kReady), hairStraight});
    const Cue waveOut = together({keyPose(kWaveOut), widen(0.02, 0.04), behind});
    const Cue waveDown = together({keyPose(kWaveDown), hairBack, widen(0, -0.04), behind});
    const Cue waveUp = together({keyPose(kWaveUp), hairBack, widen(0, 0.04), behind});
    const Cue takeOff = together({jump(kJump, kTakeOff, {SLOT_BODY}), hairUp, widen(0.02, 0.02), behind});
    const Cue soar = together({jump(kJump, kSoar), hairUp, behind});
    const Cue pointUp = together({keyPose(kPointUp), hairUp, widen(0.02), behind});
    const Cue firstPointUp = together({keyPose(leaning(kPointUp, firstPointLean)), hairUp, widen(0.02), behind});
    const Cue pointDown = together({keyPose(kPointDown), hairUp, widen(-0.02), behind});
    const Cue highClap = together({keyPose(kHighClap), hairDown, inFront});
    const Cue lowClap = together({keyPose(kLowClap), hairDown, inFront});
    const Cue sideClap = together({keyPose(kSideClap), hairUp, behind, flipX(SLOT_LHAND)});
    const Cue splits = together({hairSwings(-9, -70), inFront, flipX(SLOT_LFOOT)});

    // Before each turn she pauses for a frame, in which her own facing counts again.
    return {
        {0, 10, {strike({})}},
        // A wave to each side.
        {10, 20, {ready, widen(-0.04, -0.04)}},
        {20, 30, {waveOut, hairSwings(-5, -40)}},
        {30, 40, {waveDown}},
        {40, 50, {waveUp}},
        {50, 60, {ready, widen(-0.02, -0.04)}},
        {60, 61, {unmirror}},
        {61, 70, {waveOut, hairBack, mirrorIfFacingRight}},
        {70, 80, {waveDown}},
        {80, 90, {waveUp}},
        {90, 91, {unmirror}},
        {91, 100, {ready, widen(-0.02, -0.04), mirrorIfFacingLeft}},
        // Two jumps.
        {100, 110, {takeOff}},
        {110, 120, {soar}},
        {120, 130, {jump(kJump, kDrop), hairUp, widen(0.02, 0.02), behind}},
        {130, 140, {ready, widen(-0.02, -0.02)}},
        {140, 150, {takeOff}},
        {150, 160, {soar}},
        {160, 170, {jump(kJump, kDrop, {SLOT_BODY, SLOT_RFOOT, SLOT_LFOOT}), hairUp, widen(0.02)}},
        {170, 180, {ready, widen(-0.02, -0.02)}},
        // Points and claps, to each side.
        {180, 190, {firstPointUp}},
        {190, 200, {pointDown}},
        {200, 210, {highClap, squash}},
        {210, 220, {lowClap, stretch}},
        {220, 230, {highClap, squash}},
        {230, 240, {lowClap, stretch}},
        {240, 241, {unmirror}},
        {241, 250, {pointUp, unflipped, mirrorIfFacingRight}},
        {250, 260, {pointDown, unflipped}},
        {260, 261, {unmirror}},
        {261, 270, {highClap, squash, mirrorIfFacingLeft}},
        {270, 280, {lowClap, stretch}},
        {280, 290, {highClap, squash}},
        {290, 300, {lowClap, stretch}},
        // A clap to each side.
        {300, 310, {sideClap}},
        {310, 320, {lowClap}},
        {320, 321, {unmirror}},
        {321, 330, {sideClap, mirrorIfFacingRight}},
        {330, 331, {unmirror}},
        {331, 340, {lowClap, mirrorIfFacingLeft}},
        // The finale.
        {340, 350, {jump(kSplits, kTakeOff, {SLOT_BODY}), splits, squash}},
        {350, 360, {jump(kSplits, kSoar), splits}},
        {360, 370, {jump(kSplits, kDrop), splits, stretch}},
    };
}

} // namespace

Track cheerleaderRoutine(Cue restoreHands, Divide firstPointLean) {
    return {.motion = kAttention,
            .speed = fixedSpeed(2),
            .length = 370,
            .cues = choreography(firstPointLean),
            .atEnd = {flipX(SLOT_LHAND, false), flipX(SLOT_LFOOT, false), std::move(restoreHands)}};
}

} // namespace mv::rig::scenes
