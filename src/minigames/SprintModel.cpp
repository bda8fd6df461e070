/*
 * Runs the sprint a frame at a time: step() moves the runner, the rival, the obstacles and the
 * train, while tread(), start_Jump() and start_Slide() change his speed or pose between frames.
 * The pose decides which input counts, which obstacles he gets past and how fast he slows. What
 * happens on the way goes into m_events, where it stays until takeEvents() empties it. The first
 * call of decide(), at the finish or on a catch, fixes the score.
 */
#include "minigames/SprintModel.h"

#include <algorithm>
#include <cmath>

namespace mv::minigames {

namespace {

using Kind = SprintModel::Obstacle::Kind;

constexpr int kSecond = 60;
constexpr float kPaceSeconds = 20; ///< what the train needs for the course

constexpr float kTapBoost = 2;
// Taken off in each frame on foot, so holding a speed needs 0.3 * 60 / 2 = 9 alternating taps a
// second.
constexpr float kFriction = 0.3f;
constexpr float kJumpPower = 7;
constexpr float kJumpCost = 0.7f * kFriction;
constexpr float kGravity = 0.7f;
constexpr int kSlideFrames = 15;
constexpr int kDownFrames = 30;

constexpr int kObstacleCount = 4;
constexpr float kObstacleGap = 550;
constexpr int kFirstScatter = 180;
constexpr int kLaterScatter = 120;
constexpr float kRecycleX = -300;
constexpr float kClearFrom = 0.8f; ///< of the course: nothing new is put in the way of the final spurt

constexpr int kHeadStart = 5 * kSecond;
constexpr float kDiveReach = 60;
constexpr float kDiveOvershoot = 10;
constexpr float kRivalOutOfSightX = -20;
constexpr int kAnnouncementPause = 3 * kSecond;

bool isCloseBehind(float screenX) {
    return screenX > 0 && screenX < SprintModel::kRunnerX;
}

} // namespace

SprintModel::SprintModel(int runType, float obstacleWidth, Random& random)
    : m_random(random),
      m_iRunType(runType),
      m_obstacleWidth(obstacleWidth),
      m_fMaxSpeed(hasStones() ? 13 : 13.2f),
      m_fPaceSpeed(hasStones() ? 12 : 12.1f),
      m_fFinishDist(m_fPaceSpeed * kSecond * kPaceSeconds) {
    if (!hasStones()) return;
    for (int slot = 1; slot <= kObstacleCount; ++slot) {
        // A random Gap becomes a Stone through std::max, so each of the first four puts something
        // in the way. With stones the finish is at 12 * 60 * 20 = 14400, so slot 1 lies at 14400 /
        // 5 + 550 = 3430 plus its scatter.
        const Kind kind = std::max(Kind::Stone, static_cast<Kind>(m_random(m_iRunType)));
        m_arrObstacles.push_back({kind, m_fFinishDist / 5 + slot * kObstacleGap + m_random(kFirstScatter)});
    }
    m_iLastObstacle = m_arrObstacles.size() - 1;
}

float SprintModel::seconds() const {
    return static_cast<float>(m_frame) / kSecond;
}

void SprintModel::setSpeed(float speed) {
    m_fRunSpeed = std::clamp(speed, 0.0f, m_fMaxSpeed);
}

bool SprintModel::tread(Foot foot) {
    if (!isOnFoot()) return false;
    if (foot == m_iNextFoot) {
        setSpeed(m_fRunSpeed + kTapBoost);
        m_iNextFoot = foot == Foot::Left ? Foot::Right : Foot::Left;
    }
    return true;
}

void SprintModel::start_Jump() {
    if (!hasStones() || !isOnFoot()) return;
    m_pose = Pose::Jumping;
    m_fJumpVelocity = kJumpPower;
    setSpeed(m_fRunSpeed - kJumpCost);
    m_events.push_back(Event::Jumped);
}

void SprintModel::start_Slide() {
    if (!hasHurdles() || !isOnFoot()) return;
    m_pose = Pose::Sliding;
    m_iSlideTimer = kSlideFrames;
    // Even a standing runner slides off at a quarter of the top speed, 3.25 of 13. No friction
    // applies while he slides or jumps.
    setSpeed(std::max(m_fRunSpeed, m_fMaxSpeed / 4));
    m_events.push_back(Event::Slid);
}

void SprintModel::step(bool diveHasLanded) {
    ++m_frame;
    if (!isCaught()) {
        Player_Ctrl();
        Zorvek_Ctrl(diveHasLanded);
    }
    for (Obstacle& obstacle : m_arrObstacles) {
        obstacle.x -= m_fRunSpeed;
        Obs_Collision(obstacle);
    }
    Replace_Obs();

    m_fTrainDist += m_fPaceSpeed;
    m_fPlayerDist += m_fRunSpeed;
    // True on each frame past the finish, but decide() keeps only the first score: passing at
    // frame 1259 gives 1259 / 60 = 20 whole seconds.
    if (m_fPlayerDist > m_fFinishDist) decide(m_frame / kSecond);
    if (isOnFoot()) setSpeed(m_fRunSpeed - kFriction);
    if (!canAct()) setSpeed(m_fRunSpeed - 2 * kFriction);

    Horn_Play();
    Zorvek_Play();
}

void SprintModel::decide(int score) {
    if (!std::exchange(m_decided, true)) m_score = score;
}

void SprintModel::Player_Ctrl() {
    const bool pastFinish = m_fPlayerDist > m_fFinishDist;
    if (pastFinish && !std::exchange(m_bFinishSound, true)) m_events.push_back(Event::Finished);

    if (isOnFoot()) {
        m_pose = m_fRunSpeed > 0 ? Pose::Running : Pose::Standing;
        // His distance grows by the same speed later in the step, so screenX() of a fixed point
        // stays put and he runs off across the screen.
        if (pastFinish) m_playerX += m_fRunSpeed;
        return;
    }
    if (m_pose == Pose::Sliding) {
        if (--m_iSlideTimer < 1) m_pose = Pose::Running;
        return;
    }

    // Jumping, Flying and Down share this path. With a jump power of 7 and a gravity of 0.7 a jump
    // peaks at 38.5 units and lands after about 21 frames.
    m_height += m_fJumpVelocity;
    m_fJumpVelocity -= kGravity;
    if (m_height > 0) return;
    m_height = 0;
    m_fJumpVelocity = 0;
    if (m_pose == Pose::Jumping) {
        m_pose = Pose::Running;
        m_events.push_back(Event::Landed);
    } else {
        // Reached again in each frame on the ground, as height and velocity go back to zero. The
        // timer starts at 30, so he lies for 30 frames and stands up on the next.
        m_pose = m_iDownTimer-- < 1 ? Pose::Standing : Pose::Down;
    }
}

void SprintModel::Zorvek_Ctrl(bool diveHasLanded) {
    if (m_frame <= kHeadStart) return;
    if (m_rivalPose == RivalPose::Hidden) m_rivalPose = RivalPose::Running;

    if (std::abs(m_fRivalDist - m_fPlayerDist) >= kDiveReach || m_decided) {
        // After a dive that fell short he stays where he is, until he is out of sight.
        if (m_rivalPose == RivalPose::Running) m_fRivalDist += m_fPaceSpeed;
        return;
    }

    if (m_rivalPose == RivalPose::Running) {
        m_rivalPose = RivalPose::Diving;
        m_events.push_back(Event::Dived);
    } else if (diveHasLanded) {
        m_rivalPose = RivalPose::Down;
        m_pose = Pose::Down;
        m_fRunSpeed = 0;
        m_events.push_back(Event::Caught);
        return decide(kCaughtScore);
    }
    if (m_fRivalDist < m_fPlayerDist + kDiveOvershoot) m_fRivalDist += m_fPaceSpeed;
}

void SprintModel::Obs_Collision(const Obstacle& obstacle) {
    if (!canAct() || obstacle.kind == Kind::Gap) return;
    const bool isStone = obstacle.kind == Kind::Stone;
    if (m_pose == (isStone ? Pose::Jumping : Pose::Sliding)) return;
    const float into = m_playerX - obstacle.x;
    // For an obstacle width of 60, a stone hits from 20 units before its middle to 20 after, a
    // hurdle only to 12 after.
    if (into < -m_obstacleWidth / 3 || into > m_obstacleWidth / (isStone ? 3 : 5)) return;

    m_pose = Pose::Flying;
    m_iDownTimer = kDownFrames;
    m_fJumpVelocity = kJumpPower / 2;
    // Even a slow runner is thrown clear of it.
    if (m_fRunSpeed < m_fMaxSpeed / 4) m_fRunSpeed += m_fMaxSpeed / 4;
    m_crashX = obstacle.x;
    m_events.push_back(isStone ? Event::HitStone : Event::HitHurdle);
}

// Keeps the same slots for the whole course: one that has passed -300 goes behind the one placed
// last, so m_iLastObstacle must follow each move. Unlike at the start, a Gap may stay a Gap here.
void SprintModel::Replace_Obs() {
    for (size_t slot = 0; slot < m_arrObstacles.size(); ++slot) {
        Obstacle& obstacle = m_arrObstacles[slot];
        if (obstacle.x >= kRecycleX) continue;
        obstacle.kind = static_cast<Kind>(m_random(m_iRunType));
        obstacle.x = m_arrObstacles[m_iLastObstacle].x + m_obstacleWidth + kObstacleGap + m_random(kLaterScatter);
        if (m_fPlayerDist > kClearFrom * m_fFinishDist) obstacle.kind = Kind::Gap;
        m_iLastObstacle = slot;
    }
}

void SprintModel::Horn_Play() {
    if (m_frame <= m_lastHorn + kAnnouncementPause || !isCloseBehind(screenX(m_fTrainDist))) return;
    m_lastHorn = m_frame;
    m_events.push_back(Event::Horn);
}

void SprintModel::Zorvek_Play() {
    if (m_frame <= m_lastTaunt + kAnnouncementPause || m_rivalPose == RivalPose::Hidden || isCaught()) return;
    const float x = screenX(m_fRivalDist);
    if (x < kRivalOutOfSightX) m_rivalPose = RivalPose::Running;
    if (!isCloseBehind(x)) return;
    m_lastTaunt = m_frame;
    m_events.push_back(Event::Taunt);
}

} // namespace mv::minigames
