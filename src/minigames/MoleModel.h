#pragma once

#include <array>

#include "engine/Geometry.h"
#include "engine/Random.h"

namespace mv::minigames {

/// A pack that runs across the field every five seconds, faster each time. Measures are in units.
class MoleModel {
public:
    static constexpr int kPackSize = 15;
    static constexpr int kRows = 3;

    struct Mole {
        Point feet;
        bool down = false;
    };

    struct Events {
        bool cheer = false;   ///< the pack has come into sight
        bool restart = false; ///< all stand at the start again
    };

    /// `body` is the box around a mole's feet that a tap must hit; its width also spaces the columns.
    MoleModel(Random& random, Size body);

    Events step();
    /// Knocks down every runner under the point, and tells how many.
    int tap(Point point);

    const std::array<Mole, kPackSize>& pack() const { return m_arrMole; }
    float speed() const { return m_fSpeed; }
    int score() const { return m_iScore; }

private:
    void lineUp(int index, bool late);
    bool Move_Performer();
    void restart();

    Random& m_random;
    Size m_szBody;
    std::array<Mole, kPackSize> m_arrMole;
    float m_fSpeed = 7;
    int m_iRoundFrame = 0;
    int m_iScore = 0;
    bool m_cheered = false;
};

} // namespace mv::minigames
