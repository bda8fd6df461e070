// The mole, cannon, jump, dead-ball and drop games, from the hall to the hub by input alone.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "minigames/CanonGame.h"
#include "minigames/DeadBall.h"
#include "minigames/Mini_DropGame.h"
#include "minigames/Mini_JumpGame.h"
#include "minigames/MoleGame.h"
#include "minigames/TrainingRun.h"

namespace mv::minigames {
namespace {

/// No bot presses more than five times a second.
constexpr int kPause = 10;

/// Waits like a player between two presses, but never into the result screen.
class Bot {
public:
    Bot(TrainingCode code, PixelSize window) : run(code, {.size = window}) {}

    /// `act` says whether it has pressed anything.
    int play(const std::function<bool()>& act) {
        int rest = 0;
        return run.play([&] {
            if (--rest <= 0 && act()) rest = kPause;
        });
    }

    /// Taps a point, given in units, if it lies so many units right of the window's left edge, or more.
    bool tapIfInSight(Point point, float fromLeft = 130) {
        const Rect sight{fromLeft * unit(), 0, windowSize().width - fromLeft * unit(), windowSize().height};
        if (!sight.contains(point * unit())) return false;
        run.tap(point * unit());
        return true;
    }

    TrainingRun run;
};

class ReflexGames : public testing::TestWithParam<PixelSize> {};

TEST_P(ReflexGames, WhackingThePackEarnsTheTopGrade) {
    Bot bot(TRAIN_POWER_2, GetParam());
    const MoleModel& model = bot.run.find<MoleGame>().model();
    const auto whack = [&] {
        // From the front of the pack, a little above the feet.
        for (auto mole = model.pack().rbegin(); mole != model.pack().rend(); ++mole) {
            if (!mole->down && bot.tapIfInSight(mole->feet + Point{0, 15}, 20)) return true;
        }
        return false;
    };
    EXPECT_EQ(bot.play(whack), 3) << bot.run.score();
    EXPECT_EQ(bot.run.timesPlayed("Crowd-go.mp3"), 7) << "once a round; the seventh starts with the banner";
}

TEST_P(ReflexGames, BattingEveryBallEarnsTheTopGrade) {
    Bot bot(TRAIN_POWER_3, GetParam());
    const CanonModel& model = bot.run.find<CanonGame>().model();
    const auto bat = [&] {
        return std::ranges::any_of(model.balls(),
                                   [&](const auto& ball) { return ball.flying && bot.tapIfInSight(ball.position); });
    };
    EXPECT_EQ(bot.play(bat), 3) << bot.run.score();
}

TEST_P(ReflexGames, ClearingTheCactiEarnsTheTopGrade) {
    Bot bot(TRAIN_HEALTH_1, GetParam());
    const JumpModel& model = bot.run.find<Mini_JumpGame>().model();
    const auto hop = [&] {
        bot.run.key(model.hasCactus(model.tile() + model.hopLength()) ? "Left" : "Right");
        return true;
    };
    EXPECT_EQ(bot.play(hop), 3) << bot.run.score();
    EXPECT_EQ(bot.run.timesPlayed("hit2.mp3"), 0);
}

TEST_P(ReflexGames, DodgingEveryPitchEarnsTheTopGrade) {
    Bot bot(TRAIN_DODGE_2, GetParam());
    const DeadBallModel& model = bot.run.find<DeadBall>().model();
    const auto dodge = [&] {
        if (!model.isInZone() || std::abs(model.marker()) > 24)
            return false; // 12 units, in the points that it counts in
        bot.run.key("Space");
        return true;
    };
    EXPECT_EQ(bot.play(dodge), 3) << bot.run.score();
}

TEST_P(ReflexGames, DodgingEveryBottleEarnsTheTopGrade) {
    Bot bot(TRAIN_DODGE_3, GetParam());
    const DropModel& model = bot.run.find<Mini_DropGame>().model();
    int lane = 4;
    const auto dodge = [&] {
        // Makes for the last lane, over the boxes, whenever the bottles are still high.
        const int last = DropModel::kLaneCount - 1;
        if (lane == last || model.bottleAt(0).y < 200) return false;
        const int hop = lane + 2 <= last && !model.lanes()[lane + 2].box ? 2 : 1;
        bot.run.key(hop == 2 ? "K" : "J");
        lane += hop;
        return true;
    };
    EXPECT_EQ(bot.play(dodge), 3) << bot.run.score();
    EXPECT_EQ(bot.run.score(), bot.run.timesPlayed("bottle-fall.mp3")) << "the banner's point does not count";
}

// A wide window shows the field in its middle: he can stand on every tile that it shows, and wraps round at their ends.
TEST_P(ReflexGames, TheDropGamesFloorEndsWhereTheDodgerWrapsRound) {
    // A sweep of hops to the right, once round the field, on the first draw of boxes that leaves him standing.
    for (int seed = 1; seed <= 30; ++seed) {
        TrainingRun run(TRAIN_DODGE_3, {.size = GetParam(), .seed = seed});
        const Mini_DropGame& game = run.find<Mini_DropGame>();
        float nearest = windowSize().width;
        float farthest = 0;
        for (int hop = 0; hop < DropModel::kLaneCount && !game.model().isTumbling(); ++hop) {
            run.key("J");
            run.wait(3);
            const float x = game.dodger().convertToWorld({}).x;
            nearest = std::min(nearest, x);
            farthest = std::max(farthest, x);
        }
        if (game.model().isTumbling()) continue;

        const std::vector<drive::Sighting> tiles = drive::lookFor("mg1_mg2_tile.png");
        ASSERT_EQ(tiles.size(), DropModel::kLaneCount);
        float left = windowSize().width;
        float right = 0;
        for (const drive::Sighting& tile : tiles) {
            left = std::min(left, tile.box.x);
            right = std::max(right, tile.box.right());
        }
        const float halfTile = tiles.front().box.width / 2;
        EXPECT_GT(nearest, left);
        EXPECT_LT(nearest - left, halfTile * 1.5f);
        EXPECT_LT(farthest, right);
        EXPECT_LT(right - farthest, halfTile * 1.5f);
        return;
    }
    FAIL() << "every draw put a box in his way";
}

// The warnings hang under the time gauge and the score plate, where the player can read every one of them.
TEST_P(ReflexGames, TheDropGamesArrowsStandClearOfTheDashboard) {
    int arrows = 0;
    for (int seed = 1; seed <= 8; ++seed) {
        TrainingRun run(TRAIN_DODGE_3, {.size = GetParam(), .seed = seed});
        std::vector<Rect> dashboard;
        for (const char* frame : {"mg1_time.png", "mg1_mg2_gauge_back.png", "mg1_score.png"}) {
            dashboard.push_back(drive::lookFor(frame).front().box);
        }
        for (const drive::Sighting& arrow : drive::lookFor("mg1_mg2_arrow.png")) {
            ++arrows;
            for (const Rect& part : dashboard) EXPECT_FALSE(arrow.box.intersects(part)) << seed << " " << arrow.box.x;
        }
    }
    EXPECT_GT(arrows, 30);
}

INSTANTIATE_TEST_SUITE_P(, ReflexGames, testing::Values(PixelSize{960, 640}, PixelSize{1920, 1080}),
                         [](const auto& test) { return std::to_string(test.param.width); });

TEST(IdleReflexGames, EarnTheLowestGrade) {
    const std::pair<TrainingCode, int> scores[] = {
        {TRAIN_POWER_2, 1}, {TRAIN_POWER_3, 1}, {TRAIN_HEALTH_1, 0}, {TRAIN_DODGE_2, 0}};
    for (const auto& [code, score] : scores) {
        TrainingRun run(code);
        EXPECT_EQ(run.idle(), 0) << code;
        EXPECT_EQ(run.score(), score) << code;
    }
    EXPECT_EQ(TrainingRun(TRAIN_DODGE_3).idle(), 0);
}

TEST(JumpGame, LandingOnACactusEndsItAtOnceAndKeepsThePoints) {
    TrainingRun run(TRAIN_HEALTH_1);
    run.run(R"(key Right; wait 5; key Left; key Left; key Right; wait 5; key Left; key Left; key Right; wait 5)");
    run.run(R"(expect "OUT!!")");
    const int clicks = run.timesPlayed("ball-throw.mp3");
    run.run("key Right; wait 1");
    EXPECT_EQ(run.timesPlayed("ball-throw.mp3"), clicks) << "dead while he flies";
    run.run("wait 30; key Right; wait 1");
    EXPECT_EQ(run.timesPlayed("ball-throw.mp3"), clicks + 1) << "clicks once he has flown off";
    run.play([] {}, 70);
    EXPECT_EQ(run.score(), 2);
}

TEST(CannonBatting, EveryShotBangsAndEveryBallBattedCracks) {
    TrainingRun run(TRAIN_POWER_3);
    run.wait(2);
    EXPECT_EQ(run.timesPlayed("bat-gun.mp3"), 1) << "the first ball leaves at once";
    const CanonModel& model = run.find<CanonGame>().model();
    const auto ball = std::ranges::find_if(model.balls(), &CanonModel::Ball::flying);
    ASSERT_NE(ball, model.balls().end());
    run.tap(ball->position * unit());
    EXPECT_EQ(run.timesPlayed("bat-hit.mp3"), 1);
    run.wait(60);
    EXPECT_GE(run.timesPlayed("bat-gun.mp3"), 2) << "a second later, the next";
}

TEST(CannonBatting, OnAWideWindowABallPastTheSmallWindowsEdgeIsOutOfPlay) {
    TrainingRun run(TRAIN_POWER_3, {.size = {1920, 1080}});
    const CanonModel& model = run.find<CanonGame>().model();
    for (int frame = 0; frame < 600; ++frame) {
        for (const drive::Sighting& ball : drive::lookFor("mg1_mg3_ball2.png")) {
            if (ball.box.centre().x < (CanonModel::kFieldWidth + 20) * unit()) continue;
            run.tap(ball.box.centre());
            EXPECT_EQ(model.score(), 0) << "a 960x640 window has lost it from sight";
            return;
        }
        run.wait(1);
    }
    FAIL() << "no ball flew that far";
}

} // namespace
} // namespace mv::minigames
