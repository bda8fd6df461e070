#pragma once

#include "training/Grading.h"
#include "ui/ResultScreen.h"
#include "ui/Tally.h"

namespace mv::training {

/// Where every mini-game ends. It grades and books the training as it is built, and then counts the rewards up.
class MiniResultScene : public ResultScreen {
public:
    MiniResultScene();

private:
    void addScoreBoard(Node& panel, const Reward& reward, int goldBefore);
    void addPlayer(Node& panel, int grade);
    void addBars(Node& panel, const PlayerStrt_& before, const Reward& reward);
    void start_Next() override;

    const Session& m_session;
    PlayerStrt_ m_Player; ///< as booked
    ScoreBoard* m_scoreBoard = nullptr;
};

} // namespace mv::training
