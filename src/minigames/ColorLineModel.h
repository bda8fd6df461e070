#pragma once

#include <array>

#include "engine/Random.h"

namespace mv::minigames {

/// A line of coloured balls that never runs out. Naming the colour of the front one shoots it.
class ColorLineModel {
public:
    static constexpr int kLength = 8;

    /// The game of two colours has the first two.
    enum Ball { Blue, Brown, Green, Red };

    ColorLineModel(int colors, Random& random) : m_colors(colors) {
        for (Ball& ball : m_arrSlot) ball = draw(random);
    }

    /// True for a hit, after which the line has moved up and a new ball stands at its end.
    bool shoot(Ball color, Random& random) {
        if (color != ball(0)) return false;
        m_arrSlot[m_iHead] = draw(random);
        m_iHead = slotOf(1);
        return true;
    }

    /// The ball so many places behind the front.
    Ball ball(int place) const { return m_arrSlot[slotOf(place)]; }
    /// A ball stays in one slot of the ring from its arrival to its end.
    int slotOf(int place) const { return (m_iHead + place) % kLength; }

private:
    Ball draw(Random& random) const { return static_cast<Ball>(random(m_colors)); }

    int m_colors;
    std::array<Ball, kLength> m_arrSlot{};
    int m_iHead = 0;
};

} // namespace mv::minigames
