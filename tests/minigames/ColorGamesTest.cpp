/*
 * Plays two colour games, one by keys and one by touches, and compares the model with what is
 * drawn and scored. The scripted players read the wanted colour from the model, turn it into a key
 * or a place on the window, and act at fixed intervals of frames. Other tests call the model or
 * the view directly, to count calls or to hand over several touches at once.
 */
#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "minigames/ColorLineGame.h"
#include "minigames/MiniColorFinder.h"
#include "minigames/TrainingRun.h"

namespace mv::minigames {
namespace {

TEST(ColorLine, FourRightKeysASecondEarnTheTopGrade) {
    // Keys are indexed by the colour number of the first ball, so their order matters, and at()
    // throws for a colour without a key.
    const std::pair<TrainingCode, std::vector<std::string_view>> kKeysByColor[] = {
        {TRAIN_COMBO_1, {"Right", "Left"}}, {TRAIN_COMBO_2, {"F", "D", "J", "K"}}};
    for (const auto& [code, keys] : kKeysByColor) {
        {
            TrainingRun run(code);
            int turn = 0;
            const auto shoot = [&] {
                // One key in 13 frames is about 4.6 a second at 60 frames a second.
                if (++turn % 13 == 0) run.key(keys.at(run.find<ColorLineGame>().model().ball(0)));
            };
            EXPECT_EQ(run.play(shoot), 3);
        }
        TrainingRun run(code);
        EXPECT_EQ(run.idle(), 0);
        EXPECT_EQ(run.score(), 1);
    }
}

TEST(ColorLine, HitsInOneFrameLeaveTheLineInItsPlace) {
    TrainingRun run(TRAIN_COMBO_1);
    // All six keys are sent before a frame runs, and they alternate so that some match whichever
    // colour is in front.
    for (const char* key : {"Left", "Right", "Left", "Right", "Left", "Right"}) {
        director().input().pressKey(key);
        director().input().releaseKey(key);
    }
    run.wait(60);
    const auto& view = run.find<ColorLineGame>();
    ASSERT_GE(view.score(), 2);

    for (int place = 0; place < 5; ++place) {
        const auto balls = drive::lookFor(view.model().ball(place) == ColorLineModel::Blue ? "mg1_mg3_ball4.png"
                                                                                           : "mg1_mg3_ball1.png");
        const auto isThere = [&](const auto& ball) {
            // Places are 60 units apart, so place 4 is at 440. A count of exactly 1 rules out both
            // a gap and a doubled ball.
            return distance(ball.box.centre(), units(200 + 60 * place, 200)) < 0.5f;
        };
        EXPECT_EQ(std::ranges::count_if(balls, isThere), 1) << place;
    }
}

TEST(ColorFinder, ARightTouchBuysFourCallsAndAWrongOneEndsTheGame) {
    using State = ColorFinderModel::State;
    Random random(1);
    ColorFinderModel model(6);
    model.start();
    for (int call = 0; call < 3; ++call) model.call(random);
    const int right = std::ranges::find(model.cells(), model.named()) - model.cells().begin();

    // The wrong answer goes to a copy, so the original can play on. The remainder wraps cell 5
    // round to cell 0.
    ColorFinderModel mistaken = model;
    EXPECT_FALSE(mistaken.Check_answer((right + 1) % 6));
    EXPECT_EQ(mistaken.state(), State::Over);

    EXPECT_TRUE(model.Check_answer(right));
    // A repeated right touch is accepted but buys nothing more: the game still ends after four
    // calls, not eight.
    EXPECT_TRUE(model.Check_answer(right));
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(model.state(), State::Playing);
        model.call(random);
    }
    EXPECT_EQ(model.state(), State::Over);
}

TEST(ColorFinder, AReaderEarnsTheTopGradeAndTheFirstTouchOnlyStarts) {
    for (const auto& [code, columns] : {std::pair{TRAIN_TOTAL_2, 2}, {TRAIN_TOTAL_3, 3}}) {
        for (const int answers : {0, 15}) {
            TrainingRun run(code);
            run.tap(onWindow(0.1f, 0.9f)); // the red tile, which is named at first
            int turn = 0;
            const auto read = [&] {
                if (++turn % 48 != 0 || turn / 48 > answers) return;
                const ColorFinderModel& model = run.find<MiniColorFinder>().model();
                const int cell = std::ranges::find(model.cells(), model.named()) - model.cells().begin();
                // The upper row comes first: with 3 columns, cell 4 is column 1 of the lower row,
                // at x 1.5 / 3 = 0.5 and y 0.25.
                run.tap(onWindow((cell % columns + 0.5f) / columns, cell < columns ? 0.75f : 0.25f));
            };
            EXPECT_EQ(run.play(read), answers > 0 ? 3 : 0);
            EXPECT_EQ(run.score(), answers);
        }
    }
}

TEST(ColorFinder, AHandLaidOnTheTilesAnswersNothing) {
    TrainingRun run(TRAIN_TOTAL_2);
    run.tap(windowCentre());
    auto& view = run.find<MiniColorFinder>();
    const Touch wrong{1, onWindow(0.75f, 0.25f)}; // the pink tile, while red is named
    // All three touches lie on the wrong tile, so the game would end if any of them counted.
    const Touch hand[] = {wrong, {2, onWindow(0.75f, 0.2f)}, {3, onWindow(0.7f, 0.25f)}};
    view.touchesBegan(hand);
    EXPECT_EQ(view.model().state(), ColorFinderModel::State::Playing);
    const Touch twoFingers[] = {wrong, hand[1]};
    view.touchesBegan(twoFingers);
    EXPECT_EQ(view.model().state(), ColorFinderModel::State::Over);
}

} // namespace
} // namespace mv::minigames
