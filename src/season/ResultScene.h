#pragma once

#include "ui/ResultScreen.h"

namespace mv {
class ScoreBoard;
} // namespace mv

namespace mv::season {

/// The title of the screens that follow a match of mine.
std::string_view matchVerdict();

/// How my match went. Building it books the match and ends the day; its numbers count up from before that.
class ResultScene : public ResultScreen {
public:
    ResultScene();

private:
    void addScoreBoard();
    void addTeamPanel();
    void addDuel();
    /// Shows the fans who come to the games from this team level on.
    void start_Get_Fan(int level);
    void start_Next() override;

    ScoreBoard* m_scoreBoard = nullptr;
    Node* m_pNewIcons = nullptr;
};

} // namespace mv::season
