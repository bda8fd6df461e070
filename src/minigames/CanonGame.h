/*
 * Ties a ball-firing model to the scene: each counted frame steps it and copies its balls to the
 * sprites of the same index, while a touch is passed to its bat and scored.
 */
#pragma once

#include <array>

#include "minigames/CanonModel.h"
#include "minigames/FlashPool.h"
#include "minigames/MiniGame.h"
#include "ui/Puppet.h"

namespace mv::minigames {

/// Cannon batting: tap the gunner's balls in flight.
class CanonGame : public MiniGame {
public:
    CanonGame();

    const CanonModel& model() const { return m_model; }
    void touchesBegan(Touches touches) override;

private:
    void Count();
    void showBall(int index);

    Puppet& m_pHero;
    // Must stay declared after m_pHero, on whose body its sizes are measured.
    CanonModel m_model;
    FlashPool& m_flashes = add<FlashPool>(3, 4, 2.3f, FlashPool::Sizing::UiSwell);
    std::array<Sprite*, CanonModel::kBallCount> m_balls{};
    std::array<bool, CanonModel::kBallCount> m_inPlay{}; ///< as last shown
};

} // namespace mv::minigames
