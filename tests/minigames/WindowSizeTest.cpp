// Every training game, played twice with one seed and the same moves, on a small window and on a large one: the game
// must come out the same, to the last key of the save.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "drive/Sight.h"
#include "minigames/CanonGame.h"
#include "minigames/ColorLineGame.h"
#include "minigames/DeadBall.h"
#include "minigames/MiniColorFinder.h"
#include "minigames/MiniSpeedTrainGame.h"
#include "minigames/MiniTeamGame.h"
#include "minigames/Mini_CountGame.h"
#include "minigames/Mini_DropGame.h"
#include "minigames/Mini_JumpGame.h"
#include "minigames/Mini_RunGame.h"
#include "minigames/MoleGame.h"
#include "minigames/StrikeZoneGame.h"
#include "minigames/TrainingRun.h"
#include "ui/Puppet.h"

namespace mv::minigames {
namespace {

// The windows differ in shape as well as in size, 3:2 against 16:9, so a layout that merely scales
// would not land on the same places in both.
constexpr PixelSize kSmall{960, 640};
constexpr PixelSize kLarge{1920, 1080};
constexpr int kSeed = 11;

/// A finger on the screen, placed in units whatever the window.
void press(Point place) {
    director().input().press(0, place * unit());
}
void release(Point place) {
    director().input().release(0, place * unit());
}
void tapUnits(TrainingRun& run, Point place) {
    press(place);
    run.wait(1);
    release(place);
    run.wait(1);
}
/// Taps what the window shows there: the same thing on every window.
void tapSeen(TrainingRun& run, Point inWindow) {
    // Dividing by the unit here cancels the multiplication in press and release, so the finger
    // lands on the very point that was seen.
    tapUnits(run, inWindow * (1 / unit()));
}
/// As quick as a key: the finger has come so far by the first frame.
void swipeUnits(TrainingRun& run, Point from, Point to) {
    press(from);
    director().input().move(0, to * unit());
    run.wait(1);
    release(to);
    run.wait(1);
}

/// A player who is good, but not perfect: he lets every `lapse`-th chance go by.
struct Player {
    // With a lapse of 4, chances 4, 8 and 12 are refused. With a lapse of 1 every chance would be,
    // so the bots listed with 1 do not ask. Zero is not allowed, as it is the divisor.
    bool takes() { return ++chances % lapse != 0; }

    int lapse;
    int chances = 0;
    // Counts down by one on each call of the bot that checks it; the bot acts again once it
    // reaches zero or less.
    int rest = 0;
};

using Bot = std::function<void(TrainingRun&, Player&)>;

bool isAhead(Point thing, float reach) {
    // Only things above the parking height count, and only from just past x = 100 up to the reach:
    // a reach of 54 covers 100 to 154, both ends excluded.
    return thing.y > RunCourse::kParked.y && thing.x > 100 && thing.x < 100 + reach;
}

void runBrawl(TrainingRun& run, Player& player) {
    const RunModel& model = run.find<Mini_RunGame>().model();
    // A rest of 15 skips the next 14 calls and lets the 15th through. While the runner is out, the
    // rest does not run down.
    if (model.isOut() || --player.rest > 0) return;
    const RunCourse& course = model.course();
    // A swipe on the left, a punch on the right, where they are on either window.
    const Point swipe{60, 150};
    const auto act = [&](int move) {
        // A chance is spent on each call that finds something in reach, not once for each
        // obstacle, so one obstacle can use up several. That is why the lapse in the table is as
        // high as 45.
        if (!player.takes()) {
            player.rest = 15; // he hesitates
            return;
        }
        if (move == 0) swipeUnits(run, swipe, swipe + Point{0, 40});
        if (move == 1) swipeUnits(run, swipe, swipe - Point{0, 40});
        if (move == 2) tapUnits(run, {450, 150});
    };
    // The first match ends the call, so at most one move is made each time, and the order of the
    // loops decides which: banners go before boxes, boxes before raised tiles, and brawlers come
    // last.
    for (const Point banner : course.m_arrBanner) {
        if (isAhead(banner, 70)) return act(1);
    }
    for (const RunCourse::Box& box : course.m_arrBox) {
        if (isAhead(box.at, 54)) return act(0);
    }
    for (const RunCourse::Tile& tile : course.m_arrTile) {
        // Only a step of more than 20 above the runner needs a jump; tiles at his own height or
        // lower are ignored.
        if (isAhead(tile.at, 80) && course.top(tile) > model.position().y + 20) return act(0);
    }
    for (const RunCourse::Brawler& brawler : course.m_arrRunner) {
        if (brawler.state != RunCourse::Brawler::State::Flying && isAhead(brawler.at, 100)) return act(2);
        if (brawler.bottle == RunCourse::Brawler::Bottle::Thrown && isAhead(brawler.bottleAt, 95)) return act(2);
    }
}

/// Presses so many frames apart at most, as a player does.
template <typename Act>
void now(Player& player, int pause, Act act) {
    if (--player.rest > 0) return;
    // When act returns false, no rest is set and the next call tries again at once. This lets a
    // bot wait for the right frame and pause only after it has decided.
    if (act()) player.rest = pause;
}

void sprint(TrainingRun& run, Player& player) {
    using Kind = SprintModel::Obstacle::Kind;
    const SprintModel& race = run.find<MiniSpeedTrainGame>().model();
    if (race.isDecided()) return;
    for (const auto [kind, x] : race.obstacles()) {
        // The first obstacle less than 110 ahead takes the whole call. Even when the chance is let
        // go, no running step is made until that obstacle is out of this range.
        if (x > SprintModel::kRunnerX && x < SprintModel::kRunnerX + 110) {
            if (player.takes()) run.key(kind == Kind::Stone ? "Up" : "Down");
            return;
        }
    }
    if (race.pose() != SprintModel::Pose::Running && race.pose() != SprintModel::Pose::Standing) return;
    // Left and Right alternate with the parity of the same counter that takes() advances, so
    // chances 4 gives Left and 5 gives Right.
    run.key(player.chances % 2 == 0 ? "Left" : "Right");
    ++player.chances;
    run.wait(2);
}

/// Whacks fixed places in turn, and whoever runs under them.
void whack(TrainingRun& run, Player& player) {
    static constexpr Point kSpots[] = {{150, 175}, {300, 115}, {220, 55}, {380, 175}, {120, 115}, {340, 55}};
    // The counter is advanced directly instead of through takes(), so it serves purely as an index
    // that goes round the six spots.
    now(player, 5, [&] {
        tapUnits(run, kSpots[player.chances++ % std::size(kSpots)]);
        return true;
    });
}

/// Swings at fixed places in turn, and hits what flies by.
void bat(TrainingRun& run, Player& player) {
    static constexpr Point kSpots[] = {{200, 150}, {260, 200}, {320, 250}, {380, 200}, {250, 280}, {330, 160}};
    now(player, 4, [&] {
        tapUnits(run, kSpots[player.chances++ % std::size(kSpots)]);
        return true;
    });
}

void hop(TrainingRun& run, Player& player) {
    const JumpModel& model = run.find<Mini_JumpGame>().model();
    now(player, 10, [&] {
        const bool isRight = player.takes();
        // A cactus one hop ahead is answered with Left and a free tile with Right. On a lapse
        // isRight is false, which swaps the two keys.
        run.key(model.hasCactus(model.tile() + model.hopLength()) == isRight ? "Left" : "Right");
        return true;
    });
}

void swing(TrainingRun& run, Player& player) {
    const auto& view = run.find<StrikeZoneGame>();
    now(player, 10, [&] {
        // Until the ball is in the box no chance is spent and no rest begins, so the first frame
        // with the ball inside is the one that counts.
        if (!view.model().isBallInBox()) return false;
        if (player.takes()) tapSeen(run, view.targetBox().centre());
        return true;
    });
}

void duel(TrainingRun& run, Player& player) {
    const DuelModel& model = run.find<MiniTeamGame>().model();
    if (model.secondsLeft() > 2) return;
    if (model.stage() == DuelModel::Stage::ChooseTwo) {
        run.key("A");
        tapSeen(run, drive::locate("mg5_card2-1.png"));
    } else if (model.stage() == DuelModel::Stage::ChooseOne) {
        int lead = 0;
        // Sums how much better choice 0 does than choice 1 against the computer's picks. If 0
        // scores 1 and -1 while 1 scores 0 and 0, the lead is 0 and goes to W. Each pick is
        // dereferenced, so they must all be set by this stage.
        for (const auto& theirs : model.computers().picks) {
            lead += DuelModel::compare(0, *theirs) - DuelModel::compare(1, *theirs);
        }
        // Comparing with takes() turns the choice round on a lapse: a lead of -1 gives Up when the
        // chance is taken and W when it is not.
        run.key((lead >= 0) == player.takes() ? "W" : "Up");
    }
}

void dodgePitch(TrainingRun& run, Player& player) {
    const DeadBallModel& model = run.find<DeadBall>().model();
    now(player, 10, [&] {
        if (!model.isInZone() || std::abs(model.marker()) > 24) return false; // in the points of the smaller window
        if (player.takes()) run.key("Space");
        return true;
    });
}

void dodgeBottles(TrainingRun& run, Player& player) {
    const DropModel& model = run.find<Mini_DropGame>().model();
    now(player, 10, [&] {
        // Out of the way of a falling bottle, one lane to the right or two, and round the field from the last one.
        const float y = model.bottleAt(0).y;
        if (model.isTumbling() || y > 260 || y < 120) return false;
        const auto& lanes = model.lanes();
        // Lanes are 45 apart, and rounding finds the nearest: 100 to the right of the first lane
        // is 2.2 lanes, so lane 2. In the middle of a move the result may lie outside the field,
        // hence the range check before it is used as an index.
        const int lane = static_cast<int>(std::lround((model.dodger().x - model.laneX(0)) / 45));
        if (lane < 0 || lane >= DropModel::kLaneCount || !lanes[lane].bottle) return false;
        const auto& next = lanes[(lane + 1) % DropModel::kLaneCount];
        if (player.takes()) run.key(!next.bottle && !next.box ? "Right" : "K");
        return true;
    });
}

void shoot(TrainingRun& run, Player& player, std::initializer_list<std::string_view> keys) {
    now(player, 13, [&] {
        const int color = run.find<ColorLineGame>().model().ball(0);
        // The ball's colour is the index into the keys, so they must be listed in the order of the
        // colours. With F, D, J, K, colour 3 is shot with K, and on a lapse with F, the next one
        // round.
        run.key(keys.begin()[player.takes() ? color : (color + 1) % keys.size()]);
        return true;
    });
}

void count(TrainingRun& run, Player& player) {
    now(player, 80, [&] {
        int heads = 0;
        director().runningScene()->walk(Node::Walk::Shown,
                                        [&](Node& node) { heads += !!dynamic_cast<Puppet*>(&node); });
        const std::vector<drive::Sighting> seen = drive::lookFor(std::to_string(player.takes() ? heads : heads + 1));
        // The answer may not be on screen yet. No rest is set then, but the chance is already
        // spent, so the retry on the next call uses another.
        if (seen.empty()) return false;
        tapSeen(run, seen.back().box.centre()); // the score lies on top
        return true;
    });
}

void remember(TrainingRun& run, Player& player, std::vector<Point>& known) {
    if (drive::lookFor("FIND NEW STAR!").size() + drive::lookFor("GENIUS!!").size() > 0) return;
    for (const drive::Sighting& seen : drive::look()) {
        const auto isSame = [&](Point star) { return distance(star, seen.box.centre()) < 1; };
        // Two sightings less than one point apart are taken as the same star, since positions are
        // all that tells the stars apart.
        if (seen.kind != drive::Sighting::Kind::Button || std::ranges::any_of(known, isSame)) continue;
        // A lapse taps a star that was tapped before. With nothing known yet there is none to
        // repeat, so the new one is tapped all the same.
        if (!player.takes() && !known.empty()) return tapSeen(run, known.front());
        return tapSeen(run, known.emplace_back(seen.box.centre()));
    }
}

void findColor(TrainingRun& run, Player& player, int columns) {
    if (player.chances++ == 0) return tapSeen(run, onWindow(0.1f, 0.9f)); // the red tile, which is named at first
    now(player, 48, [&] {
        const ColorFinderModel& model = run.find<MiniColorFinder>().model();
        int cell = std::ranges::find(model.cells(), model.named()) - model.cells().begin();
        if (!player.takes()) cell = (cell + 1) % std::ssize(model.cells());
        // Aims at the middle of the tile, with the first row in the upper half of the window. For
        // 3 columns, cell 4 lies in column 1 of the second row: x = 1.5 / 3 = 0.5 and y = 0.25.
        tapSeen(run, onWindow((cell % columns + 0.5f) / columns, cell < columns ? 0.75f : 0.25f));
        return true;
    });
}

struct Replay {
    TrainingCode code;
    int lapse; ///< 1 for a bot that taps fixed places, and misses by itself
    Bot bot;
};

const Replay kReplays[] = {
    {TRAIN_SPEED_1, 5, sprint},
    {TRAIN_SPEED_2, 5, sprint},
    {TRAIN_SPEED_3, 5, sprint},
    {TRAIN_POWER_1, 45, runBrawl},
    {TRAIN_POWER_2, 1, whack},
    {TRAIN_POWER_3, 1, bat},
    {TRAIN_HEALTH_1, 40, hop},
    {TRAIN_HEALTH_2, 4, swing},
    {TRAIN_HEALTH_3, 4, swing},
    {TRAIN_DODGE_1, 3, duel},
    {TRAIN_DODGE_2, 9, dodgePitch},
    {TRAIN_DODGE_3, 7, dodgeBottles},
    {TRAIN_COMBO_1, 4,
     [](TrainingRun& run, Player& player) {
         shoot(run, player, {"Right", "Left"});
     }},
    {TRAIN_COMBO_2, 4,
     [](TrainingRun& run, Player& player) {
         shoot(run, player, {"F", "D", "J", "K"});
     }},
    {TRAIN_COMBO_3, 6, count},
    {TRAIN_TOTAL_1, 45,
     [known = std::make_shared<std::vector<Point>>()](TrainingRun& run, Player& player) {
         // The list is shared by all copies of this bot and outlives a run. A new player has spent
         // no chances, so clearing here keeps the positions seen on the small window out of the
         // run on the large one.
         if (player.chances == 0) known->clear();
         remember(run, player, *known);
     }},
    {TRAIN_TOTAL_2, 12, [](TrainingRun& run, Player& player) { findColor(run, player, 2); }},
    {TRAIN_TOTAL_3, 12, [](TrainingRun& run, Player& player) { findColor(run, player, 3); }},
};

/// The score and every file of the save, from the hub after the training.
struct Outcome {
    int score = 0;
    std::map<std::string, std::string> files;
};

Outcome play(const Replay& replay, PixelSize size) {
    // The run lives only inside this function, so the first window's session has ended before the
    // second begins. The save must be read before returning, while the run still exists.
    TrainingRun run(replay.code, {.size = size, .seed = kSeed});
    Player player{replay.lapse};
    run.play([&] { replay.bot(run, player); });
    Outcome outcome{run.score()};
    for (const auto& entry : std::filesystem::directory_iterator(run.saveFolder())) {
        // Binary mode keeps line endings as they were written, so the comparison sees the file's
        // own bytes.
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        outcome.files[entry.path().filename().string()] = text.str();
    }
    return outcome;
}

/// The first line in which two texts differ.
std::string firstDifference(const std::string& small, const std::string& large) {
    std::istringstream left(small), right(large);
    for (std::string one, other;;) {
        const bool isLeft = static_cast<bool>(std::getline(left, one));
        const bool isRight = static_cast<bool>(std::getline(right, other));
        // Both texts ending together means that no line differed. If only one has ended, that
        // counts as a difference too.
        if (!isLeft && !isRight) return {};
        if (!isLeft || !isRight || one != other) return one + "\n  at 1920x1080: " + other;
    }
}

class WindowSize : public testing::TestWithParam<Replay> {};

TEST_P(WindowSize, MakesNoDifferenceToAGame) {
    const Outcome small = play(GetParam(), kSmall);
    const Outcome large = play(GetParam(), kLarge);
    EXPECT_EQ(small.score, large.score);
    EXPECT_EQ(small.files.size(), large.files.size());
    for (const auto& [name, text] : small.files) {
        const auto other = large.files.find(name);
        // Stops before a missing entry is dereferenced. Together with the equal counts above,
        // finding every name of the small run proves that both saves hold the same files.
        ASSERT_NE(other, large.files.end()) << name;
        EXPECT_EQ(firstDifference(text, other->second), "") << name;
    }
}

INSTANTIATE_TEST_SUITE_P(, WindowSize, testing::ValuesIn(kReplays),
                         [](const auto& test) { return std::to_string(test.param.code); });

} // namespace
} // namespace mv::minigames
