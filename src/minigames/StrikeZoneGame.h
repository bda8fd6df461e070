#pragma once

#include <vector>

#include "minigames/MiniGame.h"
#include "minigames/StrikeZoneModel.h"

namespace mv {
class Puppet;
}

namespace mv::minigames {

/// The batter's view of the pitcher, through a zone of boxes: tap the one that the ball arrives in.
class StrikeZoneGame : public MiniGame {
public:
    const StrikeZoneModel& model() const { return m_model; }
    /// In the window.
    Rect targetBox() const { return m_arrBox[m_model.target()]->worldBox(); }

    void touchesBegan(Touches touches) override;

protected:
    /// `side` boxes across and as many down.
    explicit StrikeZoneGame(int side);

private:
    void addBallpark();
    void addZone(int side);
    void addPitchRow();
    void addScoreboard();

    void Char_Ctrl();
    void windUp();
    void armPitcher();
    void ThrowStart();
    void ThrowMiddle();
    void ThrowHit();
    void letPass();
    void TargetColor(Color color);
    void showCount();

    StrikeZoneModel m_model;
    Puppet& m_pPitcher;
    Sprite& m_pBall;
    TextLabel* m_hitsLabel = nullptr;
    std::vector<Sprite*> m_arrBox;
    std::vector<Sprite*> m_arrPitchBall;
    std::vector<Sprite*> m_arrStrikeLamp;
    int m_side;
};

struct Mini_BaseBallGame_9 : StrikeZoneGame {
    Mini_BaseBallGame_9() : StrikeZoneGame(3) {}
};

struct Mini_BaseBallGame_16 : StrikeZoneGame {
    Mini_BaseBallGame_16() : StrikeZoneGame(4) {}
};

} // namespace mv::minigames
