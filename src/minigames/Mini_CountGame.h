#pragma once

#include <vector>

#include "minigames/CountModel.h"
#include "minigames/MiniGame.h"

namespace mv {
class Puppet;
}

namespace mv::minigames {

/// The head count: team-mates stroll about the ballpark over a panel of numbers.
class Mini_CountGame : public MiniGame {
public:
    Mini_CountGame();

private:
    struct Player {
        Stroller stroller;
        Puppet* puppet;
    };

    void addBallpark();
    void addPanel();
    void Mini_Ctrl();
    void Char_Ctrl();
    void btCall(int button);
    void showRound();
    static void place(const Player& player);
    void Next_Round() override;

    CountModel m_model;
    Paddock m_paddock;
    Node& m_field;
    Gauge& m_gauge;
    std::vector<Player> m_arrPlayer;
    std::vector<TextLabel*> m_arrNumberLabel;
};

} // namespace mv::minigames
