#pragma once

#include <array>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Random.h"

namespace mv::minigames {

/// A gun that fires once a second and at whim in between, and its balls in flight. Measures are in units.
class CanonModel {
public:
    static constexpr int kBallCount = 10;
    static constexpr Point kGunner{50, 60};
    /// The right edge of a 960x640 window. The gun aims at it and a ball that passes it is out of play, on every
    /// window: on a wider one, balls batted out there would raise the score.
    static constexpr float kFieldWidth = 480;

    struct Sizes {
        float muzzleHeight; ///< over the gunner's feet
        Size ball;
    };

    struct Ball {
        Point position;
        Point velocity;
        bool flying = false; ///< and in play
    };

    CanonModel(Random& random, const Sizes& sizes);

    /// True when a ball has left the gun.
    bool step();
    /// Bats every ball under the point away, and tells where they were.
    std::vector<Point> bat(Point point);

    const std::array<Ball, kBallCount>& balls() const { return m_arrBall; }
    int score() const { return m_iScore; }

private:
    void cannon_Move();
    void ball_Start();
    void ball_Ctrl();

    Random& m_random;
    Sizes m_sizes;
    std::array<Ball, kBallCount> m_arrBall;
    Point m_ptTarget;
    bool m_aimed = false; ///< the ball leaves in the next frame
    int m_iNextBall = 0;
    int m_iFrame = 0;
    int m_iScore = 0;
};

} // namespace mv::minigames
