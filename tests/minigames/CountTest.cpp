/*
 * Tests the head-counting game in its parts and as a whole: the numbers on offer, the clock, the
 * strollers' movement, and the sounds and pictures of a running game. The model tests answer by
 * button index with a seeded Random, so their rounds repeat exactly. The tests on a running game
 * count the puppets shown in the scene, look up the label with that number and tap it, much as a
 * player would.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "engine/Sprite.h"
#include "minigames/CountModel.h"
#include "minigames/TrainingRun.h"
#include "ui/Puppet.h"

namespace mv::minigames {
namespace {

// Gives the first button with that number, or the number of buttons if none has it, so the number
// must be on offer. Asked for kBlank, it finds the first empty button.
int buttonWith(const CountModel& model, int number) {
    return static_cast<int>(std::ranges::find(model.numbers(), number) - model.numbers().begin());
}

TEST(HeadCount, FourNumbersAreOfferedWithTheAnswerAndANeighbour) {
    Random random(1);
    CountModel model;
    model.step(random);
    for (int round = 0; round < 500; ++round) {
        std::set<int> offers(model.numbers().begin(), model.numbers().end());
        // The set has already merged equal numbers, so four entries without the blank mean four
        // different offers.
        offers.erase(CountModel::kBlank);
        ASSERT_EQ(offers.size(), 4u);
        ASSERT_LE(*offers.rbegin(), 10);
        ASSERT_TRUE(offers.contains(model.headCount() - 1) || offers.contains(model.headCount() + 1));
        // step ran just once before the loop, so later rounds have to come from the right answer
        // itself.
        ASSERT_TRUE(model.answer(buttonWith(model, model.headCount()), random));
    }
}

TEST(HeadCount, EachMistakeCostsThreeSeconds) {
    for (const int mistakes : {0, 2}) {
        Random random(1);
        CountModel model;
        int frames = 0;
        for (; !model.isTimeUp(); ++frames) {
            model.step(random);
            // The first frames press a blank, which counts as a mistake. Two of them cost 2 * 180
            // = 360 frames, so time is up after 1261 frames instead of 1621.
            const bool isRight = frames >= mistakes;
            ASSERT_EQ(model.answer(buttonWith(model, isRight ? model.headCount() : CountModel::kBlank), random),
                      isRight);
        }
        EXPECT_EQ(frames, 1621 - 180 * mistakes);
    }
}

TEST(HeadCount, NobodyLeavesTheField) {
    const Paddock paddock{.left = 0, .bottom = 476, .right = 2048, .top = 1000, .lowestStart = 434, .unit = 2};
    // The rectangle takes a corner and a size, so its height is 1000 - 476 = 524.
    const Rect field{paddock.left, paddock.bottom, paddock.right - paddock.left, paddock.top - paddock.bottom};
    Random random(1);
    for (int player = 0; player < 30; ++player) {
        Stroller stroller(3, paddock, random);
        for (int frame = 0; frame < 1000; ++frame) {
            stroller.Char_Move(paddock);
            // A stroller outside the field is accepted only while he waits; once he has any other
            // gait he must be inside.
            ASSERT_TRUE(field.contains(stroller.position) || stroller.gait == ACT_WAIT);
        }
    }
}

TEST(HeadCount, CountingThoseOnTheScreenEarnsTheTopGrade) {
    EXPECT_EQ(TrainingRun(TRAIN_COMBO_3).idle(), 0);

    TrainingRun run(TRAIN_COMBO_3);
    int turn = 0;
    const auto count = [&] {
        // An answer every 80 frames comes well before the 180 after which an unanswered round is
        // replaced.
        if (++turn % 80 != 0) return;
        int heads = 0;
        // The double negation turns the pointer from the cast into 0 or 1, so a node that is no
        // puppet adds nothing.
        director().runningScene()->walk(Node::Walk::Shown,
                                        [&](Node& node) { heads += !!dynamic_cast<Puppet*>(&node); });
        run.tap(drive::lookFor(std::to_string(heads)).back().box.centre()); // the score lies on top
    };
    EXPECT_EQ(run.play(count), 3);
    EXPECT_EQ(run.score(), 19);
}

TEST(HeadCount, ARoundRollsInOnlyWhenTheLastWentUnansweredAndEachAnswerSoundsRightOrWrong) {
    TrainingRun run(TRAIN_COMBO_3);
    run.wait(1);
    EXPECT_EQ(run.timesPlayed("menu-roulette.mp3"), 1) << "the first round";

    int heads = 0;
    director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) { heads += !!dynamic_cast<Puppet*>(&node); });
    run.tap(drive::lookFor(std::to_string(heads)).back().box.centre()); // the score lies on top
    EXPECT_EQ(run.timesPlayed("recover.mp3"), 1);

    const std::vector<drive::Sighting> seen = drive::look();
    // A blank is a number box with no label centred in it. The iterator points into seen, so that
    // snapshot must be kept until the tap.
    const auto blank = std::ranges::find_if(seen, [&](const drive::Sighting& box) {
        return box.name == "mg1_numberbox.png" && std::ranges::none_of(seen, [&](const drive::Sighting& label) {
                   return label.kind == drive::Sighting::Kind::Label && box.box.contains(label.box.centre());
               });
    });
    ASSERT_NE(blank, seen.end());
    run.tap(blank->box.centre());
    EXPECT_EQ(run.timesPlayed("resin-throw.mp3"), 1);
    // Still 1 from the first answer: the wrong one must not play the right sound as well.
    EXPECT_EQ(run.timesPlayed("recover.mp3"), 1);
    EXPECT_EQ(run.timesPlayed("menu-roulette.mp3"), 1) << "an answer starts the next round without it";

    run.wait(180);
    EXPECT_EQ(run.timesPlayed("menu-roulette.mp3"), 2) << "three seconds without an answer";
}

TEST(HeadCount, ThePlayersOwnMenWearTheSecondSidesRedGloves) {
    TrainingRun run(TRAIN_COMBO_3);
    run.wait(2);
    int hands = 0;
    // The right hand: a left one in a bare-handed pose keeps its own picture.
    director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
        auto* puppet = dynamic_cast<Puppet*>(&node);
        if (!puppet) return;
        const std::string name(puppet->hero().m_pRightHand->frameName()); // rhands{sheet}-{glove}-{pose}.png
        // Three characters from the first dash take in the dashes on both sides of the glove
        // number, so 12 or 20 would not pass for 2.
        EXPECT_EQ(name.substr(name.find('-'), 3), "-2-") << name;         // glove 2 is red
        ++hands;
    });
    // With no puppet on the screen the check inside the walk would never run, so at least one hand
    // must have been seen.
    EXPECT_GE(hands, 1);
}

TEST(HeadCount, ItsNumbersGrowWithTheirButtonsOnAScaledInterface) {
    std::vector<float> shares;
    for (const PixelSize size : {PixelSize{960, 640}, PixelSize{1920, 1080}}) {
        TrainingRun run(TRAIN_COMBO_3, {.size = size});
        run.wait(2);
        const std::vector<drive::Sighting> seen = drive::look();
        // The score reads 0; the panel's numbers run from 1.
        const auto number = std::ranges::find_if(seen, [](const drive::Sighting& sighting) {
            return sighting.kind == drive::Sighting::Kind::Label && sighting.name != "0";
        });
        ASSERT_NE(number, seen.end());
        const Rect button = drive::lookFor("mg1_numberbox.png").front().box;
        // The ratio is stored because the heights themselves change with the window; label over
        // button must agree within 0.02 on both sizes.
        shares.push_back(number->box.height / button.height);
    }
    EXPECT_NEAR(shares[0], shares[1], 0.02f);
}

} // namespace
} // namespace mv::minigames
