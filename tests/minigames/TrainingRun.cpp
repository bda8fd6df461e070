/*
 * Drives one whole training session and then checks what the game booked for it. The constructor
 * starts a new game with known gold, trainings and facility level, walks through the menus, notes
 * the trainee's condition and XP, and turns the instruction pages. After that play may run: it
 * lends frames to a bot until the result screen shows, and collectRewards compares the state at
 * the hub with those starting values.
 */
#include "minigames/TrainingRun.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "state/GameData.h"
#include "state/Prices.h"
#include "training/Grading.h"

namespace mv::minigames {

namespace {

constexpr int kPurse = 10'000;
constexpr int kTrainings = 4;
constexpr int kGoldPerStarAndIntensity = 30;
constexpr int kCrossFadeFrames = 30;
constexpr int kTurnsBetweenPictures = 150;
constexpr int kMostPictures = 6;

const char* pictureFolder() {
    return std::getenv("MORVANTLE_SHOTS");
}

drive::Options withPictureFolder(drive::Options options) {
    if (pictureFolder()) options.shotFolder = pictureFolder();
    return options;
}

// The player is returned by value, so a result kept from before the game does not follow later
// changes; call again for the current state.
PlayerStrt_ trainee() {
    return game().GetPlayerInfo(game().MyTeam, game().TrainPlayerId);
}

/// All that the trainee has ever earned in what that session trains.
int lifetimeXp(const training::Session& session) {
    const StatProgress progress = training::trainedProgress(trainee(), session);
    int xp = progress.xp;
    // Levels already passed are added at their full cost, so a level-up cannot look like a loss:
    // at level 3 with 10 XP this gives the maxima of levels 1 and 2, plus 10.
    for (int level = 1; level < progress.lv; ++level) xp += training::Calc_Max_Xp(session, level);
    return xp;
}

} // namespace

TrainingRun::TrainingRun(TrainingCode code, drive::Options options)
    : Session(withPictureFolder(std::move(options))), m_training(training::sessionOf(code)) {
    newGame(3);
    game().FacilityLv = kSessionsPerFacility;
    game().TrainCnt = kTrainings;
    game().MyGold = kPurse;
    walkToLauncher();
    // Both values must be read before the mini-game is played, because collectRewards measures the
    // change from them.
    m_conditionBefore = trainee().condition;
    m_xpBefore = lifetimeXp(m_training);
    readInstructions();
}

void TrainingRun::walkToLauncher() {
    run("open TrainScene; wait 70");
    tap(m_training.facility().button);
    run("until TrainSelectScene; wait 5");

    const Point middle = director().windowSize().centre();
    // Level 1 is tapped at once, while level 3 takes two drags to the left first.
    for (int card = 1; card < m_training.level(); ++card) {
        drag(middle, {middle.x / 4, middle.y});
        wait(30);
    }
    tap(middle);
    run(R"(until TrainPlayerScene; wait 5; tap "ui-box.png"; wait 20)");
    run(R"(tap "ui-pl_startgamebt.png"; until Mini_RunGame_tutorial; wait 5)");
}

void TrainingRun::readInstructions() {
    const Layer& launcher = *director().runningScene()->findChild<Layer>();
    while (launcher.isTouchEnabled()) {
        wait(20);
        keepPicture("page");
        run("key Space");
    }
    wait(kCrossFadeFrames);
    untilScreen(m_training.game.name, 5);
}

int TrainingRun::play(const std::function<void()>& bot, int frameLimit) {
    const auto isOver = [this] { return screen() == route::MiniResultScene.name; };
    int turn = 0;
    until("result", frameLimit, [&] {
        // Frames also pass between two calls of the bot, so the result screen may be up already; a
        // bot called then would look for a mini-game that has gone.
        if (isOver()) return true;
        // The turn is counted up before the division: turn 150 gives picture 1, turn 900 picture
        // 6, and turn 1050 would give 7 and is skipped.
        const int picture = ++turn / kTurnsBetweenPictures;
        if (turn % kTurnsBetweenPictures == 0 && picture <= kMostPictures) keepPicture(fmt::format("play-{}", picture));
        bot();
        return isOver();
    });
    return collectRewards();
}

int TrainingRun::collectRewards() {
    m_score = game().miniScore;
    const int grade = game().GameResult;
    run(R"(until "re-next.png"; wait 300; tap "re-next.png"; until MainMenuScene 900)");

    // Intensity 2 with grade 3 earns 30 * 2 * 3 = 180 gold; grade 0 earns nothing, and only the
    // price is missing from the purse.
    const int reward = kGoldPerStarAndIntensity * m_training.intensity * grade;
    EXPECT_EQ(game().MyGold, kPurse - MiniGame_Price(m_training.code) + reward);
    EXPECT_EQ(game().TrainCnt, kTrainings - 1);
    EXPECT_EQ(trainee().condition, std::max(0, m_conditionBefore - m_training.intensity));
    EXPECT_EQ(lifetimeXp(m_training), m_xpBefore + m_training.statXp * grade);
    return grade;
}

void TrainingRun::keepPicture(std::string_view moment) {
    if (pictureFolder()) shot(fmt::format("{}-{}.png", static_cast<int>(m_training.code), moment));
}

} // namespace mv::minigames
