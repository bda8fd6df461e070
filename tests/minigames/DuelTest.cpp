#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "minigames/MiniTeamGame.h"
#include "minigames/TrainingRun.h"

namespace mv::minigames {
namespace {

using Stage = DuelModel::Stage;

/// Ball on the left with a key, bat on the right with a finger; then whichever fares better against both of theirs.
void playFairly(TrainingRun& run) {
    const DuelModel& model = run.find<MiniTeamGame>().model();
    if (model.secondsLeft() > 2) return;
    if (model.stage() == Stage::ChooseTwo) {
        run.key("A");
        run.tap(drive::locate("mg5_card2-1.png"));
    } else if (model.stage() == Stage::ChooseOne) {
        int lead = 0;
        for (const auto& theirs : model.computers().picks) {
            lead += DuelModel::compare(0, *theirs) - DuelModel::compare(1, *theirs);
        }
        run.key(lead >= 0 ? "W" : "Up");
    }
}

TEST(Duel, ChoicesAreFinalAndEachHasThreeSeconds) {
    Random random(1);
    DuelModel model;
    model.keep(0);
    model.pick(0, 2);
    model.pick(0, 1);
    for (int frame = 1; frame < 180; ++frame) ASSERT_FALSE(model.step(random));
    model.pick(1, 0);
    EXPECT_TRUE(model.step(random));
    EXPECT_EQ(model.mine().picks[0], 2);

    for (int frame = 1; frame < 180; ++frame) ASSERT_FALSE(model.step(random));
    DuelModel dithering = model;
    EXPECT_TRUE(dithering.step(random));
    EXPECT_EQ(dithering.outcome(), -1);

    model.keep(1);
    model.keep(0);
    EXPECT_EQ(model.mine().keptKind(), 0);
}

TEST(Duel, TheComputerPeeksOneTimeInTenAndBlundersOneInFour) {
    constexpr int kRounds = 20'000;
    Random random(1);
    int losses = 0;
    for (int round = 0; round < kRounds; ++round) {
        DuelModel model;
        model.pick(0, 0);
        model.pick(1, 0);
        model.step(random);
        model.keep(0);
        model.step(random);
        losses += model.computers().keptKind() == 2;
        ASSERT_EQ(model.outcome(), (std::array{0, 1, -1}[model.computers().keptKind()]));
    }
    // Without a peek it holds two mitts one time in nine, and one mitt four times in nine.
    EXPECT_NEAR(static_cast<double>(losses) / kRounds, 0.1 + 0.9 * (1 + 4 * 0.75) / 9, 0.012);
}

TEST(Duel, SoundPlayAndSomeLuckEarnTheTopGrade) {
    int grade = 0;
    for (int seed = 1; seed <= 60 && grade < 3; ++seed) {
        TrainingRun run(TRAIN_DODGE_1, {.seed = seed});
        const int fanfares = run.timesPlayed(kWinBanner.sound);
        int wins = 0;
        grade = run.play([&] {
            wins = run.timesPlayed(kWinBanner.sound) - fanfares;
            playFairly(run);
        });
        EXPECT_EQ(run.score(), wins);
    }
    EXPECT_EQ(grade, 3);
    EXPECT_EQ(TrainingRun(TRAIN_DODGE_1).idle(), 0);
}

} // namespace
} // namespace mv::minigames
