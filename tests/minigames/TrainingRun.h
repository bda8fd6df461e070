#pragma once

#include <functional>

#include "drive/Session.h"
#include "training/Sessions.h"

namespace mv::minigames {

/// One training session of the real game, by input alone: from the hall into the mini-game, and on to the hub.
///
///     TrainingRun run(TRAIN_HEALTH_1);
///     EXPECT_EQ(run.play([&] { if (run.find<Mini_JumpGame>().model().isSafe()) run.key("Right"); }), 3);
///     EXPECT_EQ(TrainingRun(TRAIN_HEALTH_1).idle(), 0);
///
/// Only one may live at a time. If MORVANTLE_SHOTS names a folder, pictures of the instructions and of the play go
/// there.
class TrainingRun : public drive::Session {
public:
    /// Comes back on the mini-game's first frame after the cross-fade.
    explicit TrainingRun(TrainingCode code, drive::Options options = {});

    /// Calls the bot before each frame up to the result screen; its taps and keys take frames of their own. Then goes
    /// on to the hub, checks that price and rewards were booked once, and gives the grade.
    int play(const std::function<void()>& bot, int frameLimit = 20'000);
    int idle() {
        return play([] {});
    }

    /// What the game handed to the result screen.
    int score() const { return m_score; }

private:
    void walkToLauncher();
    void readInstructions();
    int collectRewards();
    void keepPicture(std::string_view moment);

    const training::Session& m_training;
    int m_conditionBefore = 0;
    int m_xpBefore = 0;
    int m_score = 0;
};

} // namespace mv::minigames
