#include <algorithm>

#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "minigames/MemoryModel.h"
#include "minigames/TrainingRun.h"
#include "state/GameData.h"

namespace mv::minigames {
namespace {

using Verdict = MemoryModel::Verdict;

TEST(Memory, OneTapCountsInEachThreeSeconds) {
    Random random(1);
    MemoryModel model(random);
    EXPECT_EQ(model.tap(0), Verdict::Ignored);
    model.startSearch();
    for (int frame = 1; frame < 180; ++frame) ASSERT_FALSE(model.step());
    EXPECT_TRUE(MemoryModel(model).step());
    EXPECT_EQ(model.tap(0), Verdict::Found);
    EXPECT_EQ(model.tap(1), Verdict::Ignored);
    EXPECT_FALSE(model.step());

    model.startSearch();
    EXPECT_EQ(model.tap(0), Verdict::Wrong);
    EXPECT_EQ(model.found(), 1);
}

TEST(Memory, AGeniusFindsAllEightyByLooking) {
    EXPECT_EQ(TrainingRun(TRAIN_TOTAL_1).idle(), 0);

    TrainingRun run(TRAIN_TOTAL_1);
    std::vector<Point> known;
    const auto search = [&] {
        if (drive::lookFor("FIND NEW STAR!").size() + drive::lookFor("GENIUS!!").size() > 0) return;
        for (const drive::Sighting& seen : drive::look()) {
            const auto isSame = [&](Point star) { return distance(star, seen.box.centre()) < 1; };
            if (seen.kind != drive::Sighting::Kind::Button || std::ranges::any_of(known, isSame)) continue;
            return run.tap(known.emplace_back(seen.box.centre()));
        }
    };
    EXPECT_EQ(run.play(search), 3);
    EXPECT_EQ(run.score(), MemoryModel::kStars);
}

TEST(Memory, AStarFoundRingsAndAnOlderOneEndsItWrong) {
    TrainingRun run(TRAIN_TOTAL_1);
    const auto onlyStar = [] {
        const std::vector<drive::Sighting> stars = drive::lookFor("ui-star.png");
        const auto button = std::ranges::find(stars, drive::Sighting::Kind::Button, &drive::Sighting::kind);
        return button == stars.end() ? Point{-1, -1} : button->box.centre();
    };
    run.wait(31); // the curtain begins to leave
    const Point first = onlyStar();
    run.tap(first);
    EXPECT_EQ(run.timesPlayed("buy-item.mp3"), 1);
    EXPECT_EQ(game().miniScore, 1);

    run.run(R"(until "ROUND 2"; until no "ROUND 2")");
    EXPECT_EQ(run.timesPlayed("buy-fail.mp3"), 0);
    run.tap(first);
    EXPECT_EQ(run.timesPlayed("buy-fail.mp3"), 1);
    EXPECT_EQ(run.timesPlayed("buy-item.mp3"), 1);
    run.run(R"(until "WRONG!!")");
    EXPECT_EQ(game().miniScore, 1);
}

} // namespace
} // namespace mv::minigames
