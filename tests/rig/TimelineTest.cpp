/*
 * Plays timelines on fighters and puppets tick by tick and checks what they leave on the figure:
 * signals, poses, effects and cues. The helpers turn a run into a string with one letter per tick,
 * so one comparison covers the timing of a whole move. Each tick is played, then read, and only
 * then does the helper advance the frame, which a timeline leaves to its caller. The last test
 * plays nothing and compares the phase bounds of the common attacks.
 */
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "gallery/Cast.h"
#include "rig/Timeline.h"
#include "rig/TimelineCues.h"
#include "rig/attacks/Timelines.h"

namespace mv::rig {
namespace {

constexpr Pose kBent{.body = {10, 0, 20}, .head = {6, 0, 0}};

class TimelineTest : public testing::Test {
protected:
    TimelineTest() { gallery::setResolution(1); }

    /// Plays `ticks` ticks from frame 1 and writes down one letter for each.
    template <typename Observer>
    static std::string trace(Figure& figure, const Timeline& timeline, int ticks, Observer observe) {
        // Only the frame is set back, so a second run on the same figure starts with the signals
        // and the pose of the first.
        std::string letters;
        figure.m_iFrame = 1;
        for (int tick = 0; tick < ticks; ++tick) {
            playTimeline(figure, timeline);
            letters += observe();
            ++figure.m_iFrame;
        }
        return letters;
    }

    /// '-' no signal yet, '0' and '1' the hit signal, 'F' finished.
    static std::string signals(Figure& figure, const Timeline& timeline, int ticks) {
        // The hit signal picks its letter by position, -1, 0 and 1 becoming 0, 1 and 2, so it must
        // stay within that range. Once the figure has finished, its hit signal no longer shows.
        return trace(figure, timeline, ticks,
                     [&] { return figure.m_iFinished != 0 ? 'F' : "-01"[figure.m_iHitNow + 1]; });
    }

    // Belongs to the fixture and so outlives the figures, which are local to the tests.
    Node m_layer;
};

TEST_F(TimelineTest, BoundsFollowTheBuildTheSpeedAndTheDash) {
    // A bound is the first frame after its phase, and the speed divides it. Without lag at speed 1
    // the second phase covers frames 6 to 11, hits in 6 to 8 and finishes at 12; at speed 2 the
    // bounds are 3 and 6. The fat, tall build lags by 4, which gives 4 + 6 = 10 and 4 + 1 + 12 =
    // 17.
    const Timeline blow{.phases = {{.until = lag + 6, .dashUntil = 2},
                                   {.until = lag + thirdLag + 12, .dashUntil = halfLag + 8, .hit = Hit::FirstHalf}}};
    const struct {
        int weight, height, state;
        float speed;
        std::string expected;
    } cases[] = {
        {BUILD_BASIC, HEIGHT_TALL, ACT_ATTACK, 1, "-----111000F"},
        {BUILD_BASIC, HEIGHT_TALL, ACT_ATTACK, 2, "--110F"},
        {BUILD_BASIC, HEIGHT_TALL, ACT_ATTACK, 1.5f, "---1100F"},
        {BUILD_FAT, HEIGHT_TALL, ACT_ATTACK, 1, "---------1111000F"},
        {BUILD_SKINNY, HEIGHT_MID, ACT_ATTACK, 1, "-11100F"},       // a third of -4 is -1
        {BUILD_SKINNY, HEIGHT_TALL, ACT_DASH_ATTACK, 1, "-11111F"}, // half of -3 is -1; a dash hits throughout
    };
    for (const auto& [weight, height, state, speed, expected] : cases) {
        const auto puppet = gallery::makePuppet(m_layer);
        puppet->m_iWeight = weight;
        puppet->m_iHeight = height;
        puppet->m_iState = state;
        puppet->m_fAniSpeed = speed;
        EXPECT_EQ(signals(*puppet, blow, static_cast<int>(expected.size())), expected);
    }
}

TEST_F(TimelineTest, PosesAndEffectsAreScaledAndOnlyTheLeanKnowsTheFacing) {
    gallery::setResolution(4); // image scale 2
    const Timeline move{.windows = {{.at = 1, .cues = {Fx{.at = {5, 0}, .scale = 3}}}},
                        .phases = {{.until = 9, .pose = kBent, .lean = 5}}};
    // Lengths grow fourfold here, the body's 10 to 40 and the effect's 5 to 20, but the head's 6
    // only to 12, as the image scale halves it. Facing -1 turns the lean of 20 into -20 and leaves
    // the body at +40.
    for (const gallery::Rig rig : gallery::kBothRigs) {
        const gallery::Stage stage(rig);
        Figure& figure = *stage.figure;
        figure.m_fFacing = -1;
        signals(figure, move, 1);
        EXPECT_EQ(figure.m_ptPose[SLOT_BODY], (Point{40, 0}));
        EXPECT_EQ(figure.m_ptPose[SLOT_HEAD], (Point{12, 0}));
        EXPECT_EQ(figure.m_fAngle[SLOT_BODY], 20);
        EXPECT_EQ(figure.m_fLean, -20);
        EXPECT_EQ(figure.m_pEffect[0]->x(), 20);
        EXPECT_EQ(figure.m_pEffect[0]->scale(), rig == gallery::Rig::Fighter ? 6 : 3);
    }
}

TEST_F(TimelineTest, OnlyTheFirstOpenWindowPlaysAndSpeedCanStepOverOne) {
    char played = '.';
    const auto note = [&](char letter) -> Cue { return [&played, letter](Figure&) { played = letter; }; };
    const Timeline move{.windows = {{.at = 2, .exact = true, .cues = {note('a')}},
                                    {.at = 4, .length = 2, .cues = {note('b')}},
                                    {.at = 7, .cues = {note('c')}},
                                    {.at = 8, .cues = {note('d')}}}};
    const auto fighter = gallery::makeFighter(m_layer);
    const auto take = [&] { return std::exchange(played, '.'); };
    EXPECT_EQ(trace(*fighter, move, 9, take), ".a.bb.cd.");
    // Now b moves to frame 4 / 2 = 2, where a, exact and listed first, wins. c falls on 3.5,
    // between two frames, and is not played; d comes at 4.
    fighter->m_fAniSpeed = 2;
    EXPECT_EQ(trace(*fighter, move, 5, take), ".a.d.");
}

TEST_F(TimelineTest, ALapHoldsItsPoseForATickAndResumesOneFrameIn) {
    // Frame 4 has no pose and keeps the 2, frame 5 shows 3, and frame 6 ends the lap still showing
    // 3. The rewind sets the frame to 2 and the helper adds one, so the next lap begins with frame
    // 3.
    const Timeline spin{.phases = {{.until = 2, .pose = Pose{.body = {0, 0, 1}}},
                                   {.until = 4, .pose = Pose{.body = {0, 0, 2}}},
                                   {.until = 5},
                                   {.until = 6, .pose = Pose{.body = {0, 0, 3}}}},
                        .end = {.finish = Finish::Lap, .rewindTo = 2}};
    const auto fighter = gallery::makeFighter(m_layer);
    const auto angle = [&] { return static_cast<char>('0' + fighter->m_fAngle[SLOT_BODY]); };
    EXPECT_EQ(trace(*fighter, spin, 11, angle), "12223322332");
    EXPECT_EQ(fighter->m_iFinished, 10);
}

TEST_F(TimelineTest, ADriftCoversTheSameWayAtAnySpeedAndLeavesFullHandsAlone) {
    const Timeline cycle{.always = {paceByGait(1)},
                         .windows = {startingFrom({.body = {1, 0, 0}, .leftHand = {0, 0, 45}}, isHolding)},
                         .phases = drifting({{}, {.body = {2, 0, 0}}})};
    // The drift adds 20 to the starting 1, in 20 ticks or in 10. The faster round also has full
    // hands: its left hand stays at 0 while the body still starts from 1.
    for (const int speed : {1, 2}) {
        const auto fighter = gallery::makeFighter(m_layer);
        fighter->m_fGaitSpeed = static_cast<float>(speed);
        fighter->m_bHolding = speed == 2;
        EXPECT_EQ(signals(*fighter, cycle, 20 / speed).find('F'), 20 / speed - 1);
        EXPECT_EQ(fighter->m_ptPose[SLOT_BODY].x, 21);
        EXPECT_EQ(fighter->m_fAngle[SLOT_LHAND], fighter->m_bHolding ? 0 : 45);
    }
}

TEST_F(TimelineTest, NoCommonAttackSkipsAPhaseOnAnyBuild) {
    for (int code = ATK_LEFT_JAP; code <= ATK_THROW_ROSIN; ++code) {
        const auto& phases = commonAttack(code).phases;
        // A phase whose bound is not above the one before it would have no frame to play in. The
        // range includes the lags of 4 and -4 that the first test meets.
        for (int delay = -4; delay <= 4; ++delay) {
            for (size_t i = 1; i < phases.size(); ++i) {
                EXPECT_LT(phases[i - 1].until.at(delay), phases[i].until.at(delay)) << code << " at delay " << delay;
            }
        }
    }
}

} // namespace
} // namespace mv::rig
