#include <string_view>
#include <vector>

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

TEST(Duel, ATouchOnTheVeryEdgeOfACardMissesIt) {
    TrainingRun run(TRAIN_DODGE_1);
    const DuelModel& model = run.find<MiniTeamGame>().model();
    const Rect card = drive::lookFor("mg5_card1-1.png").front().box;
    for (const float x : {card.x, card.right()}) {
        run.tap(Point{x, card.y + card.height / 2});
        EXPECT_FALSE(model.mine().picks[0] || model.mine().picks[1]) << x;
    }
    const Touch hand[] = {{1, card.centre()}, {2, card.centre()}, {3, card.centre()}};
    run.find<MiniTeamGame>().touchesEnded(hand);
    EXPECT_FALSE(model.mine().picks[0] || model.mine().picks[1]) << "a whole hand lifted chooses nothing";
    run.tap(Point{card.x + 1, card.y + 1});
    EXPECT_TRUE(model.mine().picks[0] || model.mine().picks[1]);
}

TEST(Duel, TheCountdownStandsStillUntilTheCardsAreTurned) {
    TrainingRun run(TRAIN_DODGE_1);
    run.key("A");
    run.key("Right");
    run.wait(70);
    run.tap(Point{10, 300});
    run.wait(20);
    EXPECT_FALSE(drive::lookFor("2").empty());
    run.wait(20);
    EXPECT_TRUE(drive::lookFor("2").empty());
}

/// The player's cards that are still in play: a discarded one is dimmed.
int cardsInPlay() {
    int count = 0;
    for (const drive::Sighting& seen : drive::look(true)) {
        const bool isMine = seen.name.starts_with("mg5_card") && seen.name.ends_with("-1.png");
        count += isMine && seen.details.ends_with("opacity 255");
    }
    return count;
}

// The round is lost, yet a touch goes on choosing and dimming as in play.
TEST(Duel, CardsAreStillChosenAfterTheTimeRunsOut) {
    struct Late {
        std::vector<std::string_view> picks;
        std::string_view then; ///< a key after the time-out, if any
        int inPlay;
    };
    for (const auto& [picks, then, inPlay] :
         {Late{{}, "Up", 4}, Late{{"A", "Right"}, "W", 1}, Late{{"A", "Right"}, "", 2}}) {
        TrainingRun run(TRAIN_DODGE_1);
        const DuelModel& model = run.find<MiniTeamGame>().model();
        for (const std::string_view key : picks) run.key(key);
        run.until("the time-out", 400, [&] { return model.stage() == Stage::TimedOut; });
        if (!then.empty()) run.key(then);
        run.wait(2);
        EXPECT_EQ(cardsInPlay(), inPlay) << picks.size() << " picks, then " << then;
        EXPECT_EQ(model.stage(), Stage::TimedOut);
        EXPECT_FALSE(drive::lookFor("LOSE!!").empty());
    }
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

// Each row: the player's two picks, then the computer's kind in each group for bit 0 of its draw clear and set, when
// it peeks. The table does not care which group a pick came from.
struct Peek {
    int mine[2];
    int clear;
    int set;
};
constexpr Peek kPeeks[] = {
    {{1, 1}, 0, 0}, {{2, 2}, 1, 1}, {{0, 0}, 2, 2}, {{1, 2}, 0, 1}, {{2, 1}, 0, 1},
    {{1, 0}, 0, 2}, {{0, 1}, 0, 2}, {{2, 0}, 1, 2}, {{0, 2}, 1, 2},
};

TEST(Duel, TheComputersChoicesFollowItsDraws) {
    for (const Peek& peek : kPeeks) {
        int peeked = 0;
        for (int seed = 1; seed <= 300; ++seed) {
            Random random(seed);
            Random draws = random;
            DuelModel model;
            model.pick(0, peek.mine[0]);
            model.pick(1, peek.mine[1]);
            model.step(random);

            const bool peeks = draws(10) == 0;
            peeked += peeks;
            for (const std::optional<int>& pick : model.computers().picks) {
                const int expected = !peeks                   ? draws(3)
                                     : peek.clear == peek.set ? peek.clear
                                     : draws(2) == 0          ? peek.clear
                                                              : peek.set;
                ASSERT_EQ(pick, expected) << seed;
            }

            // Keeps the card that fares better against mine three times in four; on a tie bit 0 set keeps the left.
            const int kept = seed % 2;
            model.keep(kept);
            model.step(random);
            const int theirs[] = {*model.computers().picks[0], *model.computers().picks[1]};
            const int left = DuelModel::compare(theirs[0], peek.mine[kept]);
            const int right = DuelModel::compare(theirs[1], peek.mine[kept]);
            const int better = left > right ? 0 : 1;
            const int expected = left == right ? (draws(2) == 1 ? 0 : 1) : draws(4) == 0 ? 1 - better : better;
            ASSERT_EQ(model.computers().keptGroup, expected) << seed;
        }
        EXPECT_GT(peeked, 10);
    }
}

TEST(Duel, SoundPlayAndSomeLuckEarnTheTopGrade) {
    int grade = 0;
    // Six wins before a loss come about one time in twenty or thirty.
    for (int seed = 1; seed <= 100 && grade < 3; ++seed) {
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
