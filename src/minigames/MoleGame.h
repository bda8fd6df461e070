#pragma once

#include <array>

#include "minigames/MiniGame.h"
#include "minigames/MoleModel.h"
#include "ui/Puppet.h"

namespace mv::minigames {

/// Whack the pack: tap the runners as they cross the ballpark.
class MoleGame : public MiniGame {
public:
    MoleGame();

    const MoleModel& model() const { return m_model; }
    void touchesBegan(Touches touches) override;

private:
    using Pack = std::array<Puppet*, MoleModel::kPackSize>;

    Pack raisePack();
    void Game_Cont();
    void showPack();
    void Next_Round() override;

    Node& m_field = addGroup(*this, {.at = Point{}, .z = 2});
    Pack m_runners = raisePack();
    MoleModel m_model;
};

} // namespace mv::minigames
