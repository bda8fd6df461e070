#include <algorithm>

#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "minigames/MemoryModel.h"
#include "minigames/TrainingRun.h"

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

} // namespace
} // namespace mv::minigames
