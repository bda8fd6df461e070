#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Sprite.h"
#include "rig/Figure.h"
#include "rig/gaits/Gait.h"

// Checks that every gait of both rigs has to pass.
namespace mv::rig::gaits {

inline constexpr Pace kPaces[] = {Pace::Breath, Pace::Walk, Pace::Run};

struct Walker {
    int type;
    std::array<int, 3> ticks; ///< of one breath, walk and run at the ordinary speed
    int variant = VARIANT_2;
    int fighterClass = CLASS_FAN;
    int weight = BUILD_BASIC;
    int height = HEIGHT_MID;
};

/// One of everybody who has gaits of his own, with the fighters' loop lengths.
inline std::vector<Walker> everyWalker() {
    const auto hero = [](int type, std::array<int, 3> ticks) { return Walker{type, ticks, VARIANT_1, CLASS_HERO}; };
    const auto player = [](int weight, int height, int breath, int walk) {
        return Walker{TYPE_TEAM_1, {breath, walk, 30}, VARIANT_1, CLASS_ROSTER, weight, height};
    };
    return {
        hero(TYPE_TEAM_1, {30, 40, 30}),
        hero(TYPE_TEAM_2, {50, 40, 30}),
        hero(TYPE_TEAM_3, {25, 50, 40}),
        hero(TYPE_TEAM_4, {25, 40, 40}),
        hero(TYPE_TEAM_5, {30, 40, 30}),
        hero(TYPE_TEAM_6, {15, 40, 30}),
        hero(TYPE_TEAM_7, {30, 40, 30}),
        hero(TYPE_TEAM_8, {25, 40, 30}),
        player(BUILD_SKINNY, HEIGHT_SHORT, 25, 50),
        player(BUILD_SKINNY, HEIGHT_MID, 25, 30),
        player(BUILD_SKINNY, HEIGHT_TALL, 25, 40),
        player(BUILD_BASIC, HEIGHT_SHORT, 25, 30),
        player(BUILD_BASIC, HEIGHT_MID, 25, 40),
        player(BUILD_BASIC, HEIGHT_TALL, 25, 40),
        player(BUILD_MUSCLE, HEIGHT_SHORT, 25, 40),
        player(BUILD_MUSCLE, HEIGHT_MID, 25, 40),
        player(BUILD_MUSCLE, HEIGHT_TALL, 25, 40),
        player(BUILD_FAT, HEIGHT_SHORT, 25, 40),
        player(BUILD_FAT, HEIGHT_MID, 50, 40),
        player(BUILD_FAT, HEIGHT_TALL, 25, 40),
        {TYPE_JUDGE, {50, 40, 30}, VARIANT_1},
        {TYPE_JUDGE, {50, 40, 27}},
        {TYPE_ORANGE, {36, 54, 62}},
        {TYPE_DEMO, {39, 62, 47}},
        {TYPE_DRUNKEN, {77, 60, 40}},
        {TYPE_LOSER, {34, 54, 47}},
        {TYPE_BUTCHER, {72, 54, 27}},
        {TYPE_CHEERLEADER, {50, 34, 10}},
        {TYPE_WRESTLER, {30, 40, 20}},
        {TYPE_CLEANING, {25, 40, 40}, VARIANT_1},
        {TYPE_CLEANING, {25, 40, 30}},
        {TYPE_CHILDREN, {60, 30, 27}, VARIANT_1},
        {TYPE_CHILDREN, {50, 40, 20}},
        {TYPE_MODEL, {50, 40, 20}, VARIANT_1},
        {TYPE_MODEL, {60, 50, 20}},
        {TYPE_MERCENARY_1, {25, 40, 30}},
        {TYPE_MERCENARY_2, {25, 40, 30}},
        {TYPE_MERCENARY_3, {40, 30, 30}},
        {TYPE_MERCENARY_4, {25, 30, 30}},
        {TYPE_MERCENARY_5, {20, 50, 40}},
        {TYPE_MERCENARY_6, {35, 40, 40}},
        {TYPE_MERCENARY_7, {25, 40, 30}},
        {TYPE_MERCENARY_8, {40, 40, 45}},
        {TYPE_MERCENARY_9, {60, 60, 30}},
        {TYPE_ROBOT, {80, 32, 23}},
    };
}

/// Gives a built figure the walker's identity, as far as the gaits look at it, and empty hands.
inline void become(Figure& figure, const Walker& walker) {
    figure.m_iType = walker.type;
    figure.m_iVariant = walker.variant;
    figure.m_iClass = walker.fighterClass;
    figure.m_iWeight = walker.weight;
    figure.m_iHeight = walker.height;
    figure.m_fUnit = figure.m_fImageScale = 1;
    figure.m_bHolding = false;
    figure.m_iHeldObject = OBJ_BALL;
}

/// Starts a gait afresh.
inline void begin(Figure& figure, Pace pace) {
    figure.m_iState = pace == Pace::Breath ? ACT_WAIT : ACT_WANDER;
    figure.m_iPrevState = ACT_GUARD;
    figure.m_iMoveMode = pace == Pace::Run ? MOVE_RUN : MOVE_WALK;
    figure.m_ptMoveDelta = {1, 0};
    figure.m_fAniSpeed = 1;
    figure.m_iFinished = 0;
}

inline void step(Figure& figure, int ticks) {
    for (int i = 0; i < ticks; ++i) figure.Play_Animation();
}

/// The picture that a part was last given, whether or not its sheet is loaded.
inline std::string pictureOf(const Sprite& sprite) {
    return std::string(sprite.missingFrame().empty() ? sprite.frameName() : sprite.missingFrame());
}

/// Plays one loop: it takes as long as it should, closes without a jump, and the feet stay above the ground. In a walk
/// or a run each foot takes the lead.
inline void expectSoundLoop(Figure& figure, Pace pace, int ticks) {
    begin(figure, pace);
    step(figure, 1);
    const auto firstPose = figure.m_ptPose;
    const auto firstAngle = figure.m_fAngle;

    bool leftLed = false;
    bool rightLed = false;
    float lowestFoot = 0;
    int played = 1;
    for (; figure.m_iFinished == 0 && played < 200; ++played) {
        step(figure, 1);
        (figure.m_pLeftFoot->position().x > figure.m_pRightFoot->position().x ? leftLed : rightLed) = true;
        lowestFoot = std::min({lowestFoot, figure.m_ptPose[SLOT_LFOOT].y, figure.m_ptPose[SLOT_RFOOT].y});
    }
    EXPECT_EQ(played, ticks);
    EXPECT_GT(lowestFoot, -10);
    const bool hops = figure.m_iType == TYPE_CHEERLEADER && pace == Pace::Run;
    if (pace != Pace::Breath && !hops) {
        EXPECT_TRUE(leftLed && rightLed);
    }

    // The seam is worth two ticks of the quickest part, and a rounding of the phases.
    const float seam = 10 * std::max(figure.m_fAniSpeed, 1.0f);
    const float angleSeam = 32 * std::max(figure.m_fAniSpeed, 1.0f);
    for (int slot = SLOT_BODY; slot < kSlotCount; ++slot) {
        const Point gap = figure.m_ptPose[slot] - firstPose[slot];
        EXPECT_LT(std::hypot(gap.x, gap.y), seam) << "slot " << slot;
        const float twist = std::remainder(figure.m_fAngle[slot] - firstAngle[slot], 360.0f);
        if (!hops) {
            EXPECT_LT(std::abs(twist), angleSeam) << "slot " << slot;
        }
    }
    step(figure, 1);
    EXPECT_EQ(figure.m_ptPose, firstPose);
}

inline void expectSoundLoops(Figure& figure, const Walker& walker) {
    become(figure, walker);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "type " << walker.type << ", variant " << walker.variant << ", build "
                                        << walker.weight << ", height " << walker.height << ", pace " << i);
        expectSoundLoop(figure, kPaces[i], walker.ticks[i]);
    }
}

} // namespace mv::rig::gaits
