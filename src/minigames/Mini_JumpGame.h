#pragma once

#include <array>

#include "minigames/JumpModel.h"
#include "minigames/MiniGame.h"
#include "ui/Puppet.h"

namespace mv::minigames {

/// Cactus jump: one thumb picks the hop's length, the other hops. The jumper stays put, and the ground slides.
class Mini_JumpGame : public MiniGame {
public:
    Mini_JumpGame();

    const JumpModel& model() const { return m_model; }

private:
    struct Plot {
        Node* ground;
        Sprite* cactus;
    };

    void addGround();
    void addHopGauge();
    void addButtons();

    void playCall();
    void Jumplevel();
    void player_Collision();
    void player_Dead();
    void End() override;

    void showGround();
    void showHopLength();

    JumpModel m_model{gameRandom()};
    Size m_szTile = pictureSize("mg1_mg2_tile.png");
    Puppet& m_pHero;
    std::array<Plot, JumpModel::kTilesAhead - JumpModel::kLongestHop + 2> m_arrTile{}; ///< from the left edge
    Sprite* m_pJumpBar = nullptr;
    Sprite* m_pJumpBall = nullptr;
    float m_fFall = 0;
    bool m_hasFlownOff = false; ///< his flight after a hit is over
};

} // namespace mv::minigames
