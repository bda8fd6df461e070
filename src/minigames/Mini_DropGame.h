#pragma once

#include <array>

#include "minigames/DropModel.h"
#include "minigames/FlashPool.h"
#include "minigames/MiniGame.h"
#include "ui/Puppet.h"

namespace mv::minigames {

/// Bottles rain from the stands: hop to a lane with no arrow over it and no spiked box on it.
class Mini_DropGame : public MiniGame {
public:
    Mini_DropGame();

    const DropModel& model() const { return m_model; }
    const Node& dodger() const { return m_pHero; }

private:
    struct LanePictures {
        Sprite* bottle;
        Sprite* box;
        Sprite* arrow;
    };

    void SetBg();
    void Setting();
    void addButtons();

    void step();
    void announceWave();
    void smashBottles();
    void flashOnTiles();
    void showField();

    DropModel m_model;
    Node& m_field; ///< what the game is played on, in the middle of the window
    Puppet& m_pHero;
    FlashPool& m_flashes;
    std::array<LanePictures, DropModel::kLaneCount> m_lanes{};
};

} // namespace mv::minigames
