#pragma once

#include "minigames/DeadBallModel.h"
#include "minigames/FlashPool.h"
#include "minigames/MiniGame.h"
#include "ui/Puppet.h"

namespace mv::minigames {

/// Dead ball: tap while the marker is in the zone, and the batter leans out of the pitch's way.
class DeadBall : public MiniGame {
public:
    DeadBall();

    const DeadBallModel& model() const { return m_model; }
    void touchesBegan(Touches touches) override;

private:
    void Timming();
    void showEvent(DeadBallModel::Event event);
    void Shoot_Ball();
    void pose(int code);
    void End() override { show_Result(kOutBanner); }

    DeadBallModel m_model;
    Puppet& m_pHero;
    Node& m_pBar;
    Sprite& m_pMarker = addSprite(m_pBar, "mg1_smile.png", {.z = 2});
    Sprite& m_pBall = addSprite(*this, "mg1_mg3_ball2.png", {.at = units(-50, 170), .anchor = kTopMiddle, .z = 2});
    FlashPool& m_flashes = add<FlashPool>(5, 4, 2.3f, FlashPool::Sizing::Absolute);
};

} // namespace mv::minigames
