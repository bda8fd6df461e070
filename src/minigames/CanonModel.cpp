/*
 * Runs a gun and its balls frame by frame, in units and without drawing anything. Each step first
 * fires the shot aimed in an earlier step, then may aim the next one, and last moves the balls. A
 * ball goes out of play when it is batted or passes the field's bounds, but keeps its position and
 * velocity until its slot is reused.
 */
#include "minigames/CanonModel.h"

#include <algorithm>
#include <utility>

namespace mv::minigames {

namespace {

constexpr int kFramesPerShot = 60;
// Extra shots keep their distance from the regular ones.
constexpr int kFirstExtraFrame = 21;
constexpr int kLastExtraFrame = 49;
constexpr int kExtraShotPercent = 4;

constexpr float kLowestAim = 100;
constexpr int kAimRange = 400;
constexpr int kLowestSpeed = 7;
constexpr int kSpeedRange = 3;
constexpr float kGravity = 0.13f;
constexpr float kFastestFall = -10;
constexpr float kLostBelow = -100;

/// How far from a ball's middle the bat still hits it, in ball sizes.
constexpr float kBatReach = 2.0f / 3;

Point Set_MoveSpeed(Point from, Point to, float speed) {
    return (to - from) * (speed / distance(from, to));
}

} // namespace

CanonModel::CanonModel(Random& random, const Sizes& sizes) : m_random(random), m_sizes(sizes) {
    // Aiming here makes the very first step fire.
    cannon_Move();
}

bool CanonModel::step() {
    const bool fires = std::exchange(m_aimed, false);
    if (fires) ball_Start();

    m_iFrame = (m_iFrame + 1) % kFramesPerShot;
    // Draws of 96 to 99 are a whim, and count in frames 21 to 49. The ball leaves one step later,
    // so in frames 22 to 50, well apart from the regular one in frame 0.
    const bool whim = m_random(100) >= 100 - kExtraShotPercent;
    const bool extra = whim && m_iFrame >= kFirstExtraFrame && m_iFrame <= kLastExtraFrame;
    if (extra || m_iFrame == kFramesPerShot - 1) cannon_Move();

    ball_Ctrl();
    return fires;
}

void CanonModel::cannon_Move() {
    m_ptTarget = {kFieldWidth, kGunner.y + kLowestAim + m_random(kAimRange)};
    m_aimed = true;
}

void CanonModel::ball_Start() {
    // The direction is taken from the feet and the start from the muzzle, so the ball sets out
    // parallel to the aim, at 7, 8 or 9 units a frame.
    m_arrBall[m_iNextBall] = {.position = kGunner + Point{0, m_sizes.muzzleHeight},
                              .velocity = Set_MoveSpeed(kGunner, m_ptTarget, kLowestSpeed + m_random(kSpeedRange)),
                              .flying = true};
    m_iNextBall = (m_iNextBall + 1) % kBallCount;
}

void CanonModel::ball_Ctrl() {
    for (Ball& ball : m_arrBall) {
        if (!ball.flying) continue;
        ball.position += ball.velocity;
        ball.velocity.y = std::max(ball.velocity.y - kGravity, kFastestFall);
        ball.flying = ball.position.x <= kFieldWidth && ball.position.y >= kLostBelow;
    }
}

std::vector<Point> CanonModel::bat(Point point) {
    // Measured from the middle to either side: a ball 30 units wide is hit less than 20 units to
    // its left or right.
    const Size reach = m_sizes.ball * kBatReach;
    std::vector<Point> hits;
    for (Ball& ball : m_arrBall) {
        const Point miss = point - ball.position;
        if (!ball.flying || std::abs(miss.x) >= reach.width || std::abs(miss.y) >= reach.height) continue;
        ball.flying = false;
        hits.push_back(ball.position);
        ++m_iScore;
    }
    return hits;
}

} // namespace mv::minigames
