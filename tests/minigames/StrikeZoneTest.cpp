#include <gtest/gtest.h>

#include "minigames/StrikeZoneGame.h"
#include "minigames/TrainingRun.h"
#include "ui/Puppet.h"

namespace mv::minigames {
namespace {

using Event = StrikeZoneModel::Event;

TEST(StrikeZone, APitchIsOneHitOrOneStrike) {
    const struct {
        const char* what;
        int framesAfterArrival; ///< of the first swing
        bool onTarget;
        int hits;
    } kCases[] = {
        {"too early", -1, true, 0}, {"at once", 0, true, 1},    {"just in time", 7, true, 1},
        {"too late", 8, true, 0},   {"wrong box", 0, false, 0},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.what);
        Random random(1);
        StrikeZoneModel model(9);
        EXPECT_EQ(model.swing(true), StrikeZoneModel::Swing::Ignored);
        while (model.step(random) != Event::Approach) {
        }
        for (int frame = model.approachFrames() + test.framesAfterArrival; frame > 0; --frame) model.step(random);

        model.swing(test.onTarget);
        do model.swing(true);
        while (model.step(random) != Event::WindUp);
        EXPECT_EQ(model.hits(), test.hits);
        EXPECT_EQ(model.strikes(), 1 - test.hits);
    }
}

TEST(StrikeZone, ABatterHitsAllTenAndAnOnlookerIsOutAfterThree) {
    for (const TrainingCode code : {TRAIN_HEALTH_2, TRAIN_HEALTH_3}) {
        {
            TrainingRun run(code);
            const auto bat = [&] {
                const auto& view = run.find<StrikeZoneGame>();
                if (view.model().isBallInBox()) run.tap(view.targetBox().centre());
            };
            EXPECT_EQ(run.play(bat), 3);
            EXPECT_EQ(run.score(), 10);
        }
        TrainingRun run(code);
        EXPECT_EQ(run.idle(), 0);
        EXPECT_EQ(run.timesPlayed("fireball.mp3"), 3);
    }
}

TEST(StrikeZone, UnderTheOutBannerThePitchThatWouldComeTakesItsBallAndThePitcherStandsStill) {
    TrainingRun run(TRAIN_HEALTH_2);
    const auto pose = [&] {
        std::vector<Rect> boxes;
        run.find<Puppet>().walk(Node::Walk::Shown, [&](const Node& part) { boxes.push_back(part.worldBox()); });
        return boxes;
    };
    int shownBalls = -1;
    std::vector<Rect> poseAtOut;
    int framesSinceOut = 0;
    run.play([&] {
        auto& view = run.find<StrikeZoneGame>();
        if (!view.isEnding()) return;
        if (framesSinceOut++ == 0) {
            shownBalls = 0;
            view.walk(Node::Walk::Shown, [&](const Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                shownBalls += sprite && sprite->frameName() == "mg1_mg3_ball1.png";
            });
            poseAtOut = pose();
            EXPECT_EQ(run.find<Puppet>().hero().m_iAniCode, ANI_RIGHT_THROW_MINI) << "armed for the pitch";
        }
        if (framesSinceOut == 30) {
            EXPECT_EQ(pose(), poseAtOut);
        }
    });
    EXPECT_EQ(shownBalls, 10 - 4) << "three pitches and the one that would have come";
    EXPECT_GT(framesSinceOut, 30);
}

} // namespace
} // namespace mv::minigames
