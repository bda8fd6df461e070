#pragma once

#include <vector>

#include "minigames/ColorFinderModel.h"
#include "minigames/MiniGame.h"

namespace mv::minigames {

/// A child calls out colours over four or six tiles that keep changing places.
class MiniColorFinder : public MiniGame {
public:
    MiniColorFinder();

    const ColorFinderModel& model() const { return m_model; }

    void touchesBegan(Touches touches) override;

private:
    void addTiles();
    void addCaller();
    void addNotice();
    void Timer_Ctrl();
    void showCall();
    void gameOver();
    void Next_Round() override;

    ColorFinderModel m_model;
    std::vector<Sprite*> m_tiles; ///< by cell
    TextLabel* m_pWordLabel = nullptr;
    TextLabel* m_pStartLabel = nullptr;
};

} // namespace mv::minigames
