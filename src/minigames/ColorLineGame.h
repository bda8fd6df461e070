#pragma once

#include <span>

#include "minigames/ColorLineModel.h"
#include "minigames/FlashPool.h"
#include "minigames/MiniGame.h"

namespace mv {
class Puppet;
}

namespace mv::minigames {

/// Thirty seconds to shoot down a line of balls, each with the button of its colour.
class ColorLineGame : public MiniGame {
public:
    struct Trigger {
        ColorLineModel::Ball color;
        ColorLineModel::Ball pressedColor;
        float x; ///< in units from the left edge; from the right edge if negative
        std::string_view key;
    };

    const ColorLineModel& model() const { return m_model; }

protected:
    /// One trigger for each colour in play.
    ColorLineGame(std::span<const Trigger> triggers, int gunnerLevel, int idleCode, FlashPool::Sizing flashSizing);

private:
    void Bt_Setting(std::span<const Trigger> triggers);
    void fire(ColorLineModel::Ball color);
    void arm(int code);
    void showLine();
    void shakeLine();

    ColorLineModel m_model;
    Puppet& m_pPlayer;
    FlashPool& m_flashes;
    std::array<Sprite*, ColorLineModel::kLength> m_balls{}; ///< by slot
};

struct Mini_TwoColor : ColorLineGame {
    Mini_TwoColor();
};

struct Mini_FourColor : ColorLineGame {
    Mini_FourColor();
};

} // namespace mv::minigames
