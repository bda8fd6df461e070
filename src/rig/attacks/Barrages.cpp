/*
 * Holds two punch barrages that repeat, written as tables: phases carry a bound, a pose, a hit
 * rule and cues, and windows carry the effects on times of their own. The helpers bundle what one
 * beat needs, so a row names just its angles and places. Both timelines rewind to the bound of an
 * early phase, which keeps the wind-up out of later passes. The rampage also asks a function
 * whether another pass follows, and its six windows open at the times its six punches begin.
 */
#include "rig/TimelineCues.h"
#include "rig/attacks/SkillPoses.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

/// One beat of the windmill: the angle of its blur, and where the two extra fists are.
Cue whirl(float blurAngle, Joint left, Joint right) {
    // The rows pass 90, 180, 270, 360, 90 and 180, a quarter turn a beat. Six beats make one and a
    // half turns, so the blur goes from 180 back to 90 when the lap begins again.
    return together({Fx{.angle = blurAngle}, afterimages(AFTERIMAGE_FIRST_HANDS),
                     ghost(SPARE_LHAND_1, {left.x, left.y}, left.angle),
                     ghost(SPARE_RHAND_1, {right.x, right.y}, right.angle)});
}

// This pair of fists is shared by the first, third and sixth beats of the windmill, so a change
// here shows in three phases at once.
constexpr Joint kLeftFistBack{-65, 30, 85};
constexpr Joint kRightFistUp{95, 50, -130};

/// One beat of the rampage: the afterimages of the body, of the head and of the left fist.
Cue blur(Joint body, Joint head, Point firstFist, Point secondFist) {
    return together({afterimages(AFTERIMAGE_ALL), stepping(SLOT_LFOOT), ghost(SPARE_BODY, {body.x, body.y}, body.angle),
                     ghost(SPARE_HEAD, {head.x, head.y}, head.angle), ghost(SPARE_LHAND_1, firstFist),
                     ghost(SPARE_LHAND_2, secondFist)});
}

// Kept out of `blur` because one punch, the phase until lag + 14, goes without ghosts of the right
// fist.
Cue rightFists(Point first, Point second) {
    return together({ghost(SPARE_RHAND_1, first), ghost(SPARE_RHAND_2, second)});
}

/// The two flashes hop on from where they are, so they wander further with every pass.
Cue hop(OptionalPoint first, OptionalPoint second) {
    // The offsets do not cancel out: the six hops of a pass add up to (60, 20) for the first flash
    // and (0, 40) for the second. Change one hop and the drift from pass to pass changes with it.
    return together({Fx{.sprite = 0, .moveBy = first}, Fx{.sprite = 1, .moveBy = second}});
}

// Takes turns with `turnBack`: the phases until lag + 16 and lag + 20 square up, and those until
// lag + 14, lag + 18 and lag + 22 turn away.
const Cue squareUp = together({torso(kFrontView), order(SLOT_HEAD, 0)});

bool rampagesOn(Figure& figure) {
    constexpr int kPasses = 3;
    ++figure.m_iCrazyPunchCnt;
    // Starting from 0, the pass goes to 1 and 2, which ask for another round, and then back to 0,
    // which ends the rampage after three. The count is thereby ready for the next one.
    // `m_iCrazyPunchCnt` goes up on each call and is not wrapped here.
    figure.m_iCrazyPunchPass = (figure.m_iCrazyPunchPass + 1) % kPasses;
    return figure.m_iCrazyPunchPass != 0;
}

} // namespace

// clang-format off

// Runs on with both arms whirling like a windmill.
const Timeline ani_BungBungPunch{
    .windows = {{.at = lag + 6, .dashAt = 1, .cues = {streak(ATK_BUNG_BUNG_PUNCH, 6)}}},
    .phases = {
        {.until = lag + 6, .dashUntil = 1, .pose = kWindmill[0], .cues = {afterimages(AFTERIMAGE_NONE)}},
        {.until = lag + 10, .dashUntil = 5, .pose = kWindmill[1], .hit = Hit::On,
         .cues = {turnBack, stepping(SLOT_LFOOT), whirl(90, kLeftFistBack, kRightFistUp)}},
        {.until = lag + 14, .dashUntil = 9, .pose = kWindmill[2], .hit = Hit::On,
         .cues = {turnBack, stepping(SLOT_LFOOT), whirl(180, {30, 80, -160}, {10, 10, 30})}},
        {.until = lag + 18, .dashUntil = 13, .pose = kWindmill[3], .hit = Hit::On,
         .cues = {turnBack, whirl(270, kLeftFistBack, kRightFistUp)}},
        {.until = lag + 22, .dashUntil = 17, .pose = kWindmill[4], .hit = Hit::On,
         .cues = {faceFront, stepping(SLOT_LFOOT), order(SLOT_RFOOT, kNearFoot),
                  whirl(360, {25, 0, -45}, {-10, 40, 135})}},
        {.until = lag + 26, .dashUntil = 21, .pose = kWindmill[5], .hit = Hit::On,
         .cues = {stepping(SLOT_LFOOT, kFarFoot), order(SLOT_RFOOT, kFarFoot),
                  whirl(90, {15, -10, -45}, {25, 80, 140})}},
        {.until = lag + 30, .dashUntil = 25, .pose = kWindmill[6], .hit = Hit::On,
         .cues = {order(SLOT_LFOOT, kNearFoot), order(SLOT_RFOOT, kFarFoot), whirl(180, kLeftFistBack, kRightFistUp)}},
    },
    .end = {.finish = Finish::Lap, .rewindTo = lag + 6, .dashRewindTo = 1},
};

// Rampage: six punches too fast to follow, three times over.
const Timeline ani_CrazyPunch{
    .windows = {
        {.at = lag + 10,
         .cues = {showEffect(ATK_CRAZY_PUNCH, 2), Fx{.sprite = 0, .through = 1, .scale = 3}, hop({50, 10}, {-50, 50})}},
        {.at = lag + 12, .cues = {hop({-50, -50}, {10, -50})}},
        {.at = lag + 14, .cues = {hop({20, 55}, {10, -50})}},
        {.at = lag + 16, .cues = {hop({40, 55}, {10, 30})}},
        {.at = lag + 18, .cues = {hop({-10, -100}, {10, 30})}},
        {.at = lag + 20, .cues = {hop({10, 50}, {10, 30})}},
    },
    .phases = {
        {.until = lag + 6, .pose = kRampage[0], .hit = Hit::Off},
        {.until = lag + 10, .pose = kRampage[1]},
        {.until = lag + 12, .pose = kRampage[2], .hit = Hit::On,
         .cues = {blur({20, -5, 15}, {35, 5, 15}, {-65, 30}, {30, 10}), rightFists({75, -5}, {5, -4})}},
        {.until = lag + 14, .pose = kRampage[3], .lean = 10, .hit = Hit::On,
         .cues = {turnBack, blur({-20, 5, 15}, {10, 5, 0}, {50, 0}, {0, -10})}},
        {.until = lag + 16, .pose = kRampage[4], .lean = 0, .hit = Hit::On,
         .cues = {squareUp, blur({10, -5, 15}, {15, 0, 15}, {20, 30}, {-70, -30}), rightFists({70, -20}, {0, 0})}},
        {.until = lag + 18, .pose = kRampage[5], .lean = 10, .hit = Hit::On,
         .cues = {turnBack, blur({-10, 5, 10}, {5, 10, 0}, {20, 0}, {10, -20}), rightFists({100, 60}, {40, 30})}},
        {.until = lag + 20, .pose = kRampage[6], .lean = 0, .hit = Hit::On,
         .cues = {squareUp, blur({10, 0, 15}, {15, 5, 15}, {15, 30}, {0, -10}), rightFists({30, 0}, {-30, 0})}},
        {.until = lag + 22, .pose = kRampage[7], .hit = Hit::On,
         .cues = {turnBack, blur({-15, 5, 15}, {-5, 5, 15}, {0, -10}, {15, 0}), rightFists({70, 70}, {-20, 20})}},
    },
    .end = {.cues = {hideEffect}, .rewindTo = lag + 10, .anotherPass = rampagesOn},
};

// clang-format on

} // namespace mv::rig
