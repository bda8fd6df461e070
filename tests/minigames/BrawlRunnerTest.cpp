/*
 * Checks the running game on three levels: the bare course, the model stepped by hand, and a whole
 * game played through TrainingRun, which feeds in keys, taps and swipes and reports grade, score
 * and sounds. The scripted player reads positions from the course and answers with a key. The
 * tests then read the result from the model, the player's animation fields or the sprites in the
 * scene. Tests on the bare course have no game to drive it, so they call its per-frame routines
 * themselves. Course positions are in units, and unit() converts them where sprites are measured.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include <gtest/gtest.h>

#include "minigames/Mini_RunGame.h"
#include "minigames/TrainingRun.h"

namespace mv::minigames {
namespace {

using Brawler = RunCourse::Brawler;

constexpr RunSizes kSizes{{320, 110}, {40, 40}, {98, 60}};

// The window runs from 100 to 100 + reach with both ends left out: for a reach of 70, things at
// 101 and 169 count and one at 170 does not. A thing no higher than the parking place is out of
// play and does not count.
bool isAhead(Point thing, float reach) {
    return thing.y > RunCourse::kParked.y && thing.x > 100 && thing.x < 100 + reach;
}

/// The key that a good player presses now, if any.
std::string_view bestKey(const RunModel& run) {
    // The order of the loops is the order of priority, since the first match returns: a banner
    // within 70 wins over a box within 54, and a strike is considered last. An empty result means
    // that no key is needed, so callers test it before pressing.
    const RunCourse& course = run.course();
    for (const Point banner : course.m_arrBanner) {
        if (isAhead(banner, 70)) return "Down";
    }
    for (const RunCourse::Box& box : course.m_arrBox) {
        if (isAhead(box.at, 54)) return "Up";
    }
    for (const RunCourse::Tile& tile : course.m_arrTile) {
        // A tile calls for a jump only if its top is more than 20 above the runner: at height 90,
        // a top of 110 does not and one of 111 does.
        if (isAhead(tile.at, 80) && course.top(tile) > run.position().y + 20) return "Up";
    }
    for (const Brawler& brawler : course.m_arrRunner) {
        // A brawler who is already flying needs no strike, but his thrown bottle is tested on its
        // own line and can still call for one.
        if (brawler.state != Brawler::State::Flying && isAhead(brawler.at, 100)) return "Right";
        if (brawler.bottle == Brawler::Bottle::Thrown && isAhead(brawler.bottleAt, 95)) return "Right";
    }
    return {};
}

TEST(BrawlRunner, AGoodPlayerEarnsTheTopGrade) {
    TrainingRun run(TRAIN_POWER_1);
    const auto player = [&] {
        const RunModel& model = run.find<Mini_RunGame>().model();
        // The score is compared exactly with kBestScore below, so the player presses nothing more
        // once he has it.
        if (model.isOut() || model.score() == RunModel::kBestScore) return;
        if (const std::string_view key = bestKey(model); !key.empty()) run.key(key);
    };
    EXPECT_EQ(run.play(player), 3);
    EXPECT_EQ(run.score(), RunModel::kBestScore);
    EXPECT_GT(run.timesPlayed("bottlehit.mp3"), 0);
}

TEST(BrawlRunner, AnIdlePlayerRunsIntoTheFirstBrawler) {
    TrainingRun run(TRAIN_POWER_1);
    EXPECT_EQ(run.idle(), 0);
    EXPECT_EQ(run.score(), 0);
    EXPECT_EQ(run.timesPlayed("deadm.mp3"), 1);
}

TEST(BrawlRunner, ASwipeMustBeLongAndOnTheLeft_AndTakesBackTheStrikeThatItCutsShort) {
    TrainingRun run(TRAIN_POWER_1);
    const Mini_RunGame& game = run.find<Mini_RunGame>();
    // The first drag rises 20 units and is too short, while the 30 units in the loop below make a
    // jump. The second gesture ends 100 units higher, but goes by way of x 300 and is no swipe
    // either.
    run.run("drag 100 150 100 170 2; press 100 150; move 300 150; move 100 250; release 100 250");
    EXPECT_EQ(game.model().state(), RunModel::State::Running);

    for (const auto& [swipe, code] : {std::pair{"drag 100 150 100 180 2", +ACT_JUMP}, {"key Down", +ATK_SPIN_DASH}}) {
        run.tap({800, 300});
        // Phase 2 is a strike that is out; phase 6 is what remains once the swipe has taken it
        // back.
        EXPECT_EQ(game.player().m_iPunchPhase, 2);
        run.run(swipe);
        EXPECT_EQ(game.player().m_iAniCode, code);
        EXPECT_EQ(game.player().m_iPunchPhase, 6);
        // A touch during a jump or a slide starts no strike, so the runner must be running again
        // before the next pass taps.
        run.wait(32);
    }
}

// Up there he runs on, and the strike that he started stays out until a routine takes it back.
TEST(BrawlRunner, APunchOnTopOfABoxStaysOut) {
    TrainingRun run(TRAIN_POWER_1);
    const Mini_RunGame& game = run.find<Mini_RunGame>();
    const RunModel& model = game.model();
    // The landing is tested before a key is chosen, so the helper presses nothing in the frame
    // that finds him on the box, and the strike below is his first act there.
    run.until("landing on a box", 600, [&] {
        if (model.position().y > 100 && !model.isInTheAir()) return true;
        if (const std::string_view key = bestKey(model); !key.empty()) run.key(key);
        return false;
    });
    run.key("Right");
    EXPECT_EQ(run.timesPlayed("bodyfall.mp3"), 0);
    EXPECT_EQ(game.player().m_iAniCode, MOVE_RUN);
    EXPECT_EQ(game.player().m_iPunchPhase, 2);
}

/// A finger on the runner's screen, at a place in units.
struct Finger {
    void press(Point place) { director().input().press(id, place * unit()); }
    void move(Point place) { director().input().move(id, place * unit()); }
    void release(Point place) { director().input().release(id, place * unit()); }
    int id;
};

TEST(BrawlRunner, AHandOfThreeFingersIsNoTapAndNoSwipe) {
    for (const int fingers : {2, 3}) {
        TrainingRun run(TRAIN_POWER_1);
        const Mini_RunGame& game = run.find<Mini_RunGame>();
        // Fingers 1 and up stay down for the whole pass. With fingers at 2, ids 1 and 0 are down
        // and the tap strikes; at 3, ids 1, 2 and 0 are down and it does not. Finger 0 is then
        // lifted and the swipe uses a fresh id, which brings the number of fingers down back to
        // the same value.
        for (int id = 1; id < fingers; ++id) Finger{id}.press({60, 150});
        run.wait(1);
        Finger tap{0};
        tap.press({450, 150});
        run.wait(1);
        EXPECT_EQ(game.player().m_iPunchPhase == 2, fingers < 3) << fingers;
        tap.release({450, 150});
        Finger swipe{fingers};
        swipe.press({60, 150});
        run.wait(1);
        swipe.move({60, 200});
        run.wait(1);
        EXPECT_EQ(game.model().state() == RunModel::State::Rising, fingers < 3) << fingers;
    }
}

TEST(BrawlRunner, ATouchThatBeginsInASlideOrAJumpDoesNothing) {
    using enum RunModel::State;
    for (const auto& [first, then, state] : {std::tuple{"Down", "Up", Sliding},
                                             {"Up", "Down", Rising},
                                             {"Down", "Right", Sliding},
                                             {"Up", "Right", Rising}}) {
        TrainingRun run(TRAIN_POWER_1);
        const Mini_RunGame& game = run.find<Mini_RunGame>();
        run.wait(30);
        run.key(first);
        // Three frames in, the slide or jump is still under way, so the second key must neither
        // change the state nor bring out a strike.
        run.wait(3);
        run.key(then);
        EXPECT_EQ(game.model().state(), state) << first << " " << then;
        EXPECT_NE(game.player().m_iPunchPhase, 2) << first << " " << then;
    }
}

TEST(BrawlRunner, EachThingOnTheTrackKnocksOutWhoIgnoresIt) {
    const std::pair<const char*, void (*)(RunCourse&)> hazards[] = {
        {"box",
         [](RunCourse& course) {
             course.m_arrBox[0] = {{200, 90}, false};
         }},
        {"banner",
         [](RunCourse& course) {
             course.m_arrBanner[0] = {300, 90};
         }},
        {"step",
         [](RunCourse& course) {
             // A tile is 320 wide, so the first one, lowered to -60, ends at -70 + 320 = 250, just
             // where the second begins: the runner meets a step there.
             course.m_arrTile[0].at = {-70, -60}, course.m_arrTile[1].at.x = 250;
         }},
        {"bottle",
         [](RunCourse& course) {
             course.m_arrRunner[1] = {.bottle = Brawler::Bottle::Thrown, .bottleAt = {300, 145}};
         }},
    };
    // Each hazard is put in place before the first step, and the empty input of all 40 frames
    // means that the runner does nothing to avoid it.
    for (const auto& [name, put] : hazards) {
        Random random;
        RunModel run(kSizes, random);
        put(run.course());
        for (int frame = 0; frame < 40; ++frame) run.step({});
        EXPECT_TRUE(run.isOut()) << name;
    }
}

// A thrower has one bottle: standing up again further on does not give him a new one, being punched away does.
TEST(BrawlRunner, AThrowerGetsHisBottleBackOnlyWhenPunchedAway) {
    Random random;
    RunCourse course(kSizes, random);
    constexpr Point kFarAway{-5000, 145};
    for (Brawler& brawler : course.m_arrRunner) {
        brawler.letGo = true;
        brawler.bottle = Brawler::Bottle::Thrown;
        brawler.bottleAt = kFarAway;
    }
    std::array<bool, RunCourse::kPoolSize> placedAgain{};
    for (int frame = 0; frame < 20'000 && !std::ranges::all_of(placedAgain, std::identity{}); ++frame) {
        // The copy is taken before the three calls. Scrolling does not move a runner to the right,
        // so an x that has grown marks a new placement.
        const auto before = course.m_arrRunner;
        course.scroll();
        course.Rotate_subway();
        course.Bottle_controll(false);
        for (int i = 0; i < RunCourse::kPoolSize; ++i) {
            const Brawler& now = course.m_arrRunner[i];
            if (now.at.x <= before[i].at.x) continue; // scrolled, not placed
            placedAgain[i] = true;
            EXPECT_EQ(now.bottle, Brawler::Bottle::Thrown) << "runner " << i << " frame " << frame;
            EXPECT_TRUE(now.letGo);
        }
    }
    // The loop may also stop at its frame limit, and then a runner who was never placed again
    // would have gone unchecked.
    EXPECT_TRUE(std::ranges::all_of(placedAgain, std::identity{}));

    Brawler& punched = course.m_arrRunner[0];
    punched.state = Brawler::State::Flying;
    punched.at = {200, 80};
    // The reference points into the course itself, so these calls act on the punched brawler and
    // the result can be read from him afterwards.
    for (int frame = 0; frame < 20; ++frame) course.scroll();
    course.Bottle_controll(false);
    EXPECT_EQ(punched.bottle, Brawler::Bottle::Held);
    EXPECT_FALSE(punched.letGo);
}

/// The first picture of that frame in the runner's stadium.
const Sprite& firstOf(RunScenery& scenery, std::string_view frame) {
    const Sprite* found = nullptr;
    // The walk does not stop at a match, so the test of found keeps later ones from replacing the
    // first. The frame must exist in the scenery, because the result is returned by reference.
    scenery.walk(Node::Walk::All, [&](Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!found && sprite && sprite->frameName() == frame) found = sprite;
    });
    return *found;
}

// The stair beside the first block of seats stands as far from the first tile's left edge as that block is long, from
// the first frame on.
TEST(BrawlRunner, TheStandsStartAndScrollWithTheTrack) {
    TrainingRun run(TRAIN_POWER_1);
    RunScenery& scenery = run.find<RunScenery>();
    for (const int frames : {0, 60}) {
        run.wait(frames);
        const float tileX = firstOf(scenery, "mg1_mg1_ground.png").worldBox().x;
        // 5 * 53 + 30 is 295 units, scaled by unit() to match worldBox. The pass of 0 frames
        // checks the starting layout, and the pass of 60 shows that both pictures moved together.
        EXPECT_FLOAT_EQ(firstOf(scenery, "mg1_mg1_stair.png").worldBox().x - tileX, (5 * 53 + 30) * unit()) << frames;
    }
}

// A flash is a burst of 64 units at 0.65 with a word of 16 units on it, on every window, and only the burst fades.
TEST(BrawlRunner, AHitFlashIsInProportionToTheWindow) {
    float wordHeights[2]{};
    for (const int large : {0, 1}) {
        TrainingRun run(TRAIN_POWER_1, {.size = large ? PixelSize{1920, 1080} : PixelSize{}});
        const Sprite* flash = nullptr;
        // No key is pressed, so the runner meets a brawler and the hit comes by itself.
        run.until("a hit", 600, [&] {
            director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
                const auto* sprite = dynamic_cast<const Sprite*>(&node);
                if (sprite && sprite->frameName().starts_with("mg1_effect-")) flash = sprite;
            });
            return flash != nullptr;
        });
        EXPECT_NEAR(flash->worldBox().width / unit(), 64 * 0.65f, 0.01f) << large; // first seen as it starts
        const Node& word = *flash->children().front();
        // Kept in units, because unit() differs between the two windows and raw heights could not
        // be compared after the loop.
        wordHeights[large] = word.worldBox().height / unit();
        run.wait(5);
        EXPECT_EQ(flash->opacity(), 205) << large;
        EXPECT_EQ(word.opacity(), 255) << large; // the word stays whole while its burst fades
    }
    EXPECT_NEAR(wordHeights[0], wordHeights[1], wordHeights[0] / 20);
}

// The course is laid by the rules of the smallest window, and reaches the edge of the widest too.
TEST(BrawlRunner, TheTrackNeverHasAHoleOnAnyWindow) {
    Random random;
    RunCourse course(kSizes, random);
    for (int frame = 0; frame < 20'000; ++frame) {
        course.scroll();
        course.Rotate_subway();
        for (const float windowWidth : {480.0f, 640.0f}) {
            // The edge is covered by a tile that starts at most 1 past it and ends at or beyond
            // it. For 480, a tile at 200 ends at 520 and counts; one at 100 ends at 420 and does
            // not.
            const auto reachesTheEdge = [&](const RunCourse::Tile& tile) {
                return tile.at.x <= windowWidth + 1 && tile.at.x + kSizes.tile.width >= windowWidth;
            };
            ASSERT_TRUE(std::ranges::any_of(course.m_arrTile, reachesTheEdge)) << frame << " " << windowWidth;
        }
    }
    EXPECT_FLOAT_EQ(course.m_fScrollSpeed, 2.7f);
}

} // namespace
} // namespace mv::minigames
