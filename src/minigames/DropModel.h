#pragma once

#include <array>
#include <optional>

#include "engine/Geometry.h"
#include "engine/Random.h"

namespace mv::minigames {

/// Waves of bottles over a row of lanes, spiked boxes on it, and a dodger who hops between them. Measures are in units.
class DropModel {
public:
    static constexpr int kLaneCount = 11;
    /// The height of the tiles' middles.
    static constexpr float kTileY = 30;

    struct Lane {
        bool bottle = false;
        bool box = false;
    };

    struct Events {
        bool newWave = false;
        bool landed = false;   ///< the bottles have reached the ground
        bool atGround = false; ///< they are passing the tiles, as they do for a few frames
        /// The lanes whose bottles have just fallen out of sight under the tiles.
        std::array<bool, kLaneCount> gone{};
        bool putBack = false; ///< he has tumbled out of sight and stands on the start lane again
        bool hit = false;
        Point hitAt; ///< him, or the box that he ran into
    };

    DropModel(Random& random, Size field, Size tile);

    Events step();
    /// By one or two lanes, to the left if negative. The field wraps round.
    void hop(int lanes);

    const std::array<Lane, kLaneCount>& lanes() const { return m_arrDrop; }
    float laneX(int lane) const;
    Point bottleAt(int lane) const { return {laneX(lane), m_bottleY}; }
    Point boxAt(int lane) const;

    Point dodger() const { return m_dodger; }
    bool facesLeft() const { return m_facesLeft; }
    /// From a hit until he has dropped out of sight and is put back.
    bool isTumbling() const { return m_tumbling; }
    /// The waves that he has stood through.
    int score() const { return m_iScore; }

private:
    void Arrow_Start();
    void Gasi_Start();
    void Turtle_Drop(Events& events);
    /// Where he is hit, if he is.
    std::optional<Point> player_Collision() const;
    /// True once he is back on the start lane.
    bool player_Dead();
    void putOnStartLane(float drop);
    /// So many units under the tiles' top.
    float floorY(float drop) const;
    float reentryX(int lanes) const;

    Random& m_random;
    Size m_field;
    Size m_tile;
    std::array<Lane, kLaneCount> m_arrDrop;
    float m_bottleY = 0; ///< the bottles of a wave fall together
    bool m_landed = false;
    Point m_dodger;
    Point m_landing;     ///< where he stands, or will after this hop
    int m_hopFrames = 0; ///< until he lands
    bool m_facesLeft = false;
    bool m_tumbling = false;
    int m_iScore = 0;
};

} // namespace mv::minigames
