/*
 * Plays tracks on one figure and checks its pose, its frame and its signals. Unit and image scale
 * are 1 unless a test changes them, so positions can be read straight from the motions. The helper
 * advances the frame after each tick, so the frame a track leaves behind appears here one higher.
 */
#include <vector>

#include <gmock/gmock.h>

#include "engine/Node.h"
#include "fighter/myHero.h"
#include "rig/Track.h"

namespace mv::rig {
namespace {

using testing::ElementsAre;

const Motion kThereAndBack = cycle({.body = {100, 0, 0}}, alternating({.body = {1, 0, 0}}, 2));

class TrackTest : public testing::Test {
protected:
    TrackTest() {
        figure.set_HeroInit(layer, TYPE_JUDGE, 1, 1, TYPE_TEAM_1);
        figure.m_fUnit = figure.m_fImageScale = 1;
        figure.m_iFrame = 1;
    }

    /// The body's x after each tick.
    std::vector<float> play(const Track& track, int ticks) {
        // Goes on from the current frame; a test that wants a fresh run sets m_iFrame to 1 first.
        std::vector<float> trace;
        for (int i = 0; i < ticks; ++i) {
            playTrack(figure, track);
            ++figure.m_iFrame;
            trace.push_back(figure.m_ptPose[SLOT_BODY].x);
        }
        return trace;
    }

    // Declared before the figure, so that it is destroyed after it.
    Node layer;
    myHero figure;
};

TEST_F(TrackTest, StepsFromTheBasePoseAndRestsOnTheLastTick) {
    // Four steps of 2 lead up to 108 and five back to 98. The tenth tick rests there, and the
    // eleventh starts from the base again: 100 + 2.
    const Track track{.motion = kThereAndBack, .speed = gaitSpeedTimes(2)};
    EXPECT_THAT(play(track, 11), ElementsAre(102, 104, 106, 108, 106, 104, 102, 100, 98, 98, 102));

    figure.m_fGaitSpeed = 2;
    figure.m_iFrame = 1;
    EXPECT_THAT(play(track, 6), ElementsAre(104, 108, 104, 100, 100, 104));

    // So fast that the first step falls between two frames.
    figure.m_fGaitSpeed = 5;
    // Only the step back lands, 100 - 10. The second tick rests, and the third gives 90 again
    // because the round starts from the base; otherwise it would reach 80.
    figure.m_iFrame = 1;
    EXPECT_THAT(play(track, 3), ElementsAre(90, 90, 90));
}

TEST_F(TrackTest, AfterAResetTheBasePoseComesOneTickLate) {
    figure.reset_Animation();
    // The first tick adds its step to a body at 0; the base of 100 arrives with the second.
    EXPECT_THAT(play({.motion = kThereAndBack}, 2), ElementsAre(1, 101));
}

TEST_F(TrackTest, HoldsStillBetweenPassagesAndGivesCuesInTheirOwnTime) {
    // Speed 1.5 divides the times and multiplies the steps. The passage at 3 begins at tick 2 and
    // adds 1.5 twice, the one at 9 begins at tick 6 and adds 15 twice. The cue window from 6 to 9
    // becomes ticks 4 and 5, and the length of 15 ends at tick 10.
    const Motion motion{.passages = {{3, {{.body = {1, 0, 0}}}, 3}, {9, repeated({{.body = {10, 0, 0}}}, 2), 1.5f}}};
    std::vector<int> cued;
    const Cue note = [&](Figure& actor) { cued.push_back(actor.m_iFrame); };
    const Track track{
        .motion = motion, .speed = fixedSpeed(1.5f), .length = 15, .cues = {{6, 9, {note}}}, .atEnd = {note}};

    EXPECT_THAT(play(track, 10), ElementsAre(0, 1.5, 3, 3, 3, 18, 33, 33, 33, 33));
    EXPECT_THAT(cued, ElementsAre(4, 5, 10));
}

TEST_F(TrackTest, EachEndingLeavesItsOwnSignals) {
    // nextFrame includes the helper's increment: Hold leaves 20 and shows 21, Signal leaves -1 and
    // shows 0.
    const struct {
        TrackEnd end;
        int nextFrame;
        int finished;
        float bodyX;
    } cases[] = {{TrackEnd::Hold, 21, 0, 99},         {TrackEnd::Loop, 1, 0, 99},   {TrackEnd::Finish, 1, 1, 99},
                 {TrackEnd::FinishOnBase, 1, 1, 100}, {TrackEnd::Signal, 0, 1, 99}, {TrackEnd::Restart, 1, 0, 0}};
    for (const auto& [end, nextFrame, finished, bodyX] : cases) {
        SCOPED_TRACE(static_cast<int>(end));
        figure.m_iFrame = 1;
        figure.m_iFinished = 0;
        EXPECT_EQ(play({.motion = kThereAndBack, .end = end}, 20).back(), bodyX);
        EXPECT_EQ(figure.m_iFrame, nextFrame);
        EXPECT_EQ(figure.m_iFinished, finished);
    }
}

TEST_F(TrackTest, ASlowTrackThatWrapsNeverFinishes) {
    // At an eighth of the speed the 20 frames take 160 ticks, fewer than the 200 played. A plain
    // loop of that length would stand at frame 41.
    play({.motion = kThereAndBack, .speed = fixedSpeed(0.125f), .wraps = true}, 200);
    EXPECT_EQ(figure.m_iFrame, 1);
    EXPECT_EQ(figure.m_iFinished, 0);
}

TEST_F(TrackTest, OnlyMovementAlongTheFieldKeepsAWalkGoing) {
    const Track walk{.motion = kThereAndBack, .stopsWhenStill = true};
    figure.m_iState = ACT_WANDER;
    figure.m_ptMoveDelta = {0.001f, 0};
    EXPECT_THAT(play(walk, 1), ElementsAre(101));
    EXPECT_EQ(figure.m_iState, ACT_WANDER);

    // A large move in y counts as standing still when x does not change, and the pose is cleared
    // together with the state.
    figure.m_ptMoveDelta = {0, 3};
    EXPECT_THAT(play(walk, 1), ElementsAre(0));
    EXPECT_EQ(figure.m_iState, ACT_WAIT);
}

TEST_F(TrackTest, TheImageScaleDividesTheHeadButNotTheBodyUnlessToldSo) {
    const Step step{.body = {2, 2, 2}, .head = {2, 2, 2}};
    const Motion motion = cycle(step, {step});
    figure.m_fUnit = 3;
    figure.m_fImageScale = 2;

    // Base and step add up to 4, the unit of 3 makes that 12, and the image scale halves it for
    // the head. The angle takes neither factor.
    play({.motion = motion}, 1);
    EXPECT_EQ(figure.m_ptPose[SLOT_BODY], (Point{12, 12}));
    EXPECT_EQ(figure.m_ptPose[SLOT_HEAD], (Point{6, 6}));
    EXPECT_EQ(figure.m_fAngle[SLOT_HEAD], 4);

    figure.m_iFrame = 1;
    // The tweaks reach the step but not the base: the body's y is 6 + 6 / 2 = 9, the head 6 / 2 +
    // 6 = 9.
    play({.motion = motion, .tweaks = {dividing(&Step::body, Divide::Y, {1}), dividing(&Step::head, Divide::Neither)}},
         1);
    EXPECT_EQ(figure.m_ptPose[SLOT_BODY], (Point{12, 9}));
    EXPECT_EQ(figure.m_ptPose[SLOT_HEAD], (Point{9, 9}));
}

} // namespace
} // namespace mv::rig
