#include <algorithm>

#include <gtest/gtest.h>

#include "minigames/CanonModel.h"
#include "minigames/DeadBallModel.h"
#include "minigames/DropModel.h"
#include "minigames/JumpModel.h"
#include "minigames/MoleModel.h"

namespace mv::minigames {
namespace {

void play(auto& model, int frames) {
    for (int i = 0; i < frames; ++i) model.step();
}

TEST(MoleModel, ATapTakesEveryRunnerUnderItOnceAndTheRestartRaisesThem) {
    Random random(1);
    MoleModel model(random, {98, 70});
    const Point first = model.pack()[0].feet;
    EXPECT_EQ(model.tap(first + Point{0, 35}), 0);
    EXPECT_EQ(model.tap(first - Point{0, 30}), 2);
    EXPECT_EQ(model.tap(first), 0);

    play(model, 298);
    EXPECT_EQ(model.pack()[0].feet, first);
    EXPECT_TRUE(model.step().restart);
    EXPECT_FALSE(model.pack()[0].down);
    EXPECT_FLOAT_EQ(model.pack()[4].feet.x, -1700 + 128);
    EXPECT_FLOAT_EQ(model.speed(), 8.05f);
}

TEST(CanonModel, FiresEverySecondAndExtrasOnlyWellInBetween) {
    Random random(1);
    CanonModel model(random, {60, {40, 40}});
    int extras = 0;
    for (int frame = 0; frame < 6000; ++frame) {
        const bool fired = model.step();
        const int beat = frame % 60;
        if (beat >= 21 && beat <= 49) {
            extras += fired;
        } else {
            ASSERT_EQ(fired, frame == 0 || beat == 59) << frame;
        }
    }
    EXPECT_NEAR(extras, 116, 30);
}

TEST(CanonModel, TheBatReachesALittleBeyondABallInFlight) {
    Random random(1);
    CanonModel model(random, {60, {40, 40}});
    play(model, 10);
    const Point ball = model.balls()[0].position;
    EXPECT_TRUE(model.bat(ball + Point{27, 0}).empty());
    EXPECT_EQ(model.bat(ball + Point{26, -26}), std::vector{ball});
    EXPECT_TRUE(model.bat(ball).empty());
}

TEST(JumpModel, APressDuringTheSlideIsIgnoredAndTheCactiStillHit) {
    Random random(1);
    JumpModel model(random);
    ASSERT_TRUE(model.jump());
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(model.jump());
        model.step();
    }
    EXPECT_EQ(model.position(), 2);

    ASSERT_TRUE(model.jump());
    play(model, 3);
    EXPECT_TRUE(model.isHit());
    EXPECT_EQ(model.score(), 0);
    EXPECT_FALSE(model.jump());
}

TEST(JumpModel, TheCourseCanAlwaysBeClearedAndEveryCactusCounts) {
    Random random(7);
    JumpModel model(random);
    for (int press = 0; press < 2000; ++press) {
        model.hasCactus(model.tile() + model.hopLength()) ? model.Jumplevel() : void(model.jump());
        play(model, 3);
    }
    int cacti = 0;
    for (int tile = 0; tile < model.tile(); ++tile) cacti += model.hasCactus(tile);
    EXPECT_GT(cacti, 700);
    EXPECT_EQ(model.score(), cacti);
}

using Event = DeadBallModel::Event;

/// Plays up to the next turn or hit.
Event finishSweep(DeadBallModel& model) {
    for (;;) {
        if (const Event event = model.step(); event == Event::Turn || event == Event::Hit) return event;
    }
}

TEST(DeadBallModel, OnlyASweepsFirstTapCountsAndTheZoneIncludesItsEdges) {
    const std::pair<int, bool> dodgesAtFrame[] = {{34, false}, {35, true}, {55, true}, {56, false}};
    for (const auto& [frame, dodges] : dodgesAtFrame) {
        DeadBallModel model({180, 40, 1});
        play(model, frame);
        EXPECT_EQ(model.tap(), dodges ? Event::Dodge : Event::Pitch) << frame;
        EXPECT_EQ(model.tap(), Event::None) << frame;
        EXPECT_EQ(dodges ? finishSweep(model) : model.step(), dodges ? Event::Turn : Event::Hit) << frame;
    }
}

TEST(DeadBallModel, AnUntappedSweepThrowsOnTheFrameTheMarkerReachesTheZonesFarEdge) {
    // Two points a frame from the right end of the bar: 55 frames to the zone's left edge. Back from the left end,
    // which the marker leaves in the frame that it turns, 54 to the right edge.
    for (const bool leftwards : {true, false}) {
        DeadBallModel model({180, 40, 1});
        if (!leftwards) {
            play(model, 40);
            ASSERT_EQ(model.tap(), Event::Dodge);
            ASSERT_EQ(finishSweep(model), Event::Turn);
        }
        int frames = 1;
        while (model.step() != Event::Pitch) ++frames;
        EXPECT_EQ(frames, leftwards ? 55 : 54) << leftwards;
        EXPECT_FLOAT_EQ(model.marker(), leftwards ? -20 : 20);
    }
}

TEST(DeadBallModel, AMissedPitchStrikesAtTheMarkersFirstStepAfterItsTurn) {
    const struct {
        bool leftwards;
        int frames; ///< from the pitch to the hit
        float marker;
    } sweeps[] = {
        {true, 35, -88},     // turns and steps back within one frame
        {false, 36, 87.92f}, // turns, and steps back at the faster pace in the next
    };
    for (const auto& [leftwards, frames, marker] : sweeps) {
        DeadBallModel model({180, 40, 1});
        if (!leftwards) {
            play(model, 40);
            ASSERT_EQ(model.tap(), Event::Dodge);
            ASSERT_EQ(finishSweep(model), Event::Turn);
        }
        while (model.step() != Event::Pitch) {
        }
        int count = 1;
        while (model.step() != Event::Hit) ++count;
        EXPECT_EQ(count, frames) << leftwards;
        EXPECT_FLOAT_EQ(model.marker(), marker) << leftwards;
        EXPECT_EQ(model.step(), Event::None);
    }
}

TEST(DeadBallModel, EveryRoundTripIsFasterUpToALimit) {
    DeadBallModel model({360, 80, 2});
    for (float expected : {2.0f, 4.16f, 4.16f, 8.48f, 8.48f, 12.0f, 12.0f, 12.0f}) {
        while (!model.isInZone()) model.step();
        model.tap();
        ASSERT_EQ(finishSweep(model), Event::Turn);
        EXPECT_FLOAT_EQ(model.sweepStep(), expected);
    }
    EXPECT_EQ(finishSweep(model), Event::Hit);
    EXPECT_EQ(model.score(), 8);
}

constexpr Size kField{480, 320};
constexpr Size kTile{45, 72};

DropModel fieldWithoutBoxes(Random& random) {
    for (;;) {
        const DropModel model(random, kField, kTile);
        if (std::ranges::none_of(model.lanes(), &DropModel::Lane::box)) return model;
    }
}

TEST(DropModel, HopsWrapRoundTheEdges) {
    const std::pair<std::vector<int>, float> landings[] = {
        {{2, 2, 2}, 465}, {{2, 2, 2, 1}, 7.5f}, {{2, 2, 2, 2}, 60}, {{-2, -2, -1}, 467.5f}, {{-2, -2, -2}, 410}};
    for (const auto& [hops, x] : landings) {
        Random random(1);
        DropModel model = fieldWithoutBoxes(random);
        for (int lanes : hops) model.hop(lanes);
        play(model, 2);
        EXPECT_EQ(model.dodger(), (Point{x, 60}));
    }
}

TEST(DropModel, WavesAreFairAndOnlyTheDodgersOwnLaneHits) {
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        DropModel model(random, kField, kTile);
        const auto lanes = model.lanes();
        const auto bottles = std::ranges::count(lanes, true, &DropModel::Lane::bottle);
        ASSERT_TRUE(bottles > 0 && bottles < 10 && !lanes[4].box && !lanes[10].bottle && !lanes[10].box) << seed;

        const int lane = seed % 2 == 0 ? 4 : 2;
        if (lane == 2) model.hop(-2);
        bool hit = false;
        for (int frame = 0; frame < 115 && !hit; ++frame) hit = model.step().hit;
        ASSERT_EQ(hit, lanes[lane].bottle || lanes[lane].box) << seed;
        play(model, 10);
        ASSERT_EQ(model.score(), hit ? 0 : 1) << seed;
    }
}

} // namespace
} // namespace mv::minigames
