#pragma once

#include <vector>

#include "engine/Random.h"

namespace mv::minigames {

/// An endless row of tiles, some with a cactus, and a jumper who hops one, two or three tiles at a time.
class JumpModel {
public:
    static constexpr int kStartTile = 1;
    static constexpr int kLongestHop = 3;
    /// So many tiles are laid ahead of the jumper: more than the widest window shows.
    static constexpr int kTilesAhead = 18;

    explicit JumpModel(Random& random);

    /// The next hop is a tile longer; after the longest comes the shortest.
    void Jumplevel();
    /// False while the last hop lasts, and after a hit.
    bool jump();
    /// True in the frame in which the jumper lands on a cactus.
    bool step();

    int hopLength() const { return m_iJumpLevel + 1; }
    /// The tile that he stands on, or is about to land on.
    int tile() const { return m_tile; }
    /// In tiles: between two of them during a hop.
    float position() const;
    bool hasCactus(int tile) const { return m_arrHasCactus[tile]; }
    bool isHit() const { return m_hit; }
    /// The cacti behind him.
    int score() const { return m_iScore; }

private:
    void layTile();

    Random& m_random;
    std::vector<bool> m_arrHasCactus;
    int m_iJumpLevel = 0;
    int m_tile = kStartTile;
    int m_takeOffTile = kStartTile;
    int m_slideFramesLeft = 0;
    int m_tilesPassed = 0;
    int m_iScore = 0;
    bool m_hit = false;
};

} // namespace mv::minigames
