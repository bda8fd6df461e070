#include <gtest/gtest.h>

#include "minigames/MiniSpeedTrainGame.h"
#include "minigames/TrainingRun.h"

namespace mv::minigames {
namespace {

using Foot = SprintModel::Foot;
using Pose = SprintModel::Pose;
using Kind = SprintModel::Obstacle::Kind;

/// What lies just ahead of the runner.
Kind upcoming(const SprintModel& race) {
    for (const auto [kind, x] : race.obstacles()) {
        if (x > SprintModel::kRunnerX && x < SprintModel::kRunnerX + 110) return kind;
    }
    return Kind::Gap;
}

class SprintSession : public testing::TestWithParam<TrainingCode> {};

TEST_P(SprintSession, TwelveKeysASecondEarnTheTopGrade) {
    TrainingRun run(GetParam());
    bool left = true;
    const auto sprinter = [&] {
        const SprintModel& race = run.find<MiniSpeedTrainGame>().model();
        if (race.isDecided()) return;
        if (const Kind kind = upcoming(race); kind != Kind::Gap) return run.key(kind == Kind::Stone ? "Up" : "Down");
        if (race.pose() != Pose::Running && race.pose() != Pose::Standing) return;
        run.key(std::exchange(left, !left) ? "Left" : "Right");
        run.wait(2);
    };
    EXPECT_EQ(run.play(sprinter), 3) << run.score();
    EXPECT_EQ(run.timesPlayed("hit1-1.mp3") + run.timesPlayed("hit2.mp3"), 0);
}

TEST_P(SprintSession, WhoStandsStillIsCaught) {
    TrainingRun run(GetParam());
    EXPECT_EQ(run.idle(), 0);
    EXPECT_EQ(run.score(), SprintModel::kCaughtScore);
}

INSTANTIATE_TEST_SUITE_P(, SprintSession, testing::Values(TRAIN_SPEED_1, TRAIN_SPEED_2, TRAIN_SPEED_3));

TEST(Sprint, OnlyAlternatingFeetOnTheGroundAddSpeed) {
    Random random;
    SprintModel race(2, 45, random);
    for (const Foot foot : {Foot::Right, Foot::Left, Foot::Left}) race.tread(foot);
    EXPECT_FLOAT_EQ(race.speed(), 2);

    race.start_Slide(); // not in this run type
    race.start_Jump();
    race.tread(Foot::Right);
    for (int frame = 0; frame < 20; ++frame) race.step(false);
    EXPECT_EQ(race.pose(), Pose::Jumping);
    EXPECT_FLOAT_EQ(race.speed(), 1.79f);
}

TEST(Sprint, ATouchOnTheJumpOrSlideColumnEndsItsSet) {
    TrainingRun run(TRAIN_SPEED_1);
    auto& view = run.find<MiniSpeedTrainGame>();
    const Touch leftFoot{1, onWindow(0.05f, 0.1f)};
    for (const float column : {0.3f, 0.7f}) {
        const Touch touches[] = {{2, onWindow(column, 0.1f)}, leftFoot};
        view.touchesBegan(touches);
        EXPECT_EQ(view.model().speed(), 0) << column;
    }
    const Touch touches[] = {{3, windowCentre()}, leftFoot};
    view.touchesBegan(touches);
    EXPECT_GT(view.model().speed(), 0);
}

TEST(Sprint, TheWrongMoveKnocksHimDownForAWhile) {
    for (const Kind kind : {Kind::Stone, Kind::Hurdle}) {
        Random random(1);
        SprintModel race(3, 45, random);
        while (race.canAct() && !race.isDecided()) {
            race.tread(Foot::Left);
            race.tread(Foot::Right);
            const Kind ahead = upcoming(race);
            if (ahead != Kind::Gap) kind == Kind::Stone ? race.start_Slide() : race.start_Jump();
            race.step(false);
        }
        const auto hit = kind == Kind::Stone ? SprintModel::Event::HitStone : SprintModel::Event::HitHurdle;
        EXPECT_EQ(std::ranges::count(race.takeEvents(), hit), 1);

        int frames = 0;
        for (; !race.canAct(); ++frames) race.step(false);
        EXPECT_EQ(frames, kind == Kind::Stone ? 41 : 47); // from a jump he has further to fall
        EXPECT_EQ(race.speed(), 0);
    }
}

} // namespace
} // namespace mv::minigames
