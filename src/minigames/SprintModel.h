#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace mv::minigames {

/// The sprint along the railway. Distances are units, speeds units a frame. The runner stays at `kRunnerX` on the
/// screen, and the course moves past him.
class SprintModel {
public:
    static constexpr float kRunnerX = 100;
    /// In place of a time, for a runner who was brought down.
    static constexpr int kCaughtScore = 100;

    enum class Foot { Left, Right };
    enum class Pose { Standing, Running, Jumping, Sliding, Flying, Down };
    enum class RivalPose { Hidden, Running, Diving, Down };
    enum class Event { Jumped, Landed, Slid, HitStone, HitHurdle, Finished, Dived, Caught, Horn, Taunt };

    struct Obstacle {
        enum class Kind { Gap, Stone, Hurdle };

        Kind kind;
        float x; ///< its middle, on the screen
    };

    /// Run type 1 is flat, 2 adds stones to jump and 3 hurdles to slide under.
    SprintModel(int runType, float obstacleWidth, Random& random);

    /// Only the other foot than last time adds speed. False while his feet are off the ground.
    bool tread(Foot foot);
    void start_Jump();
    void start_Slide();

    /// One frame. The rival's figure tells when his dive has come down.
    void step(bool diveHasLanded);
    /// What has happened since the last call.
    std::vector<Event> takeEvents() { return std::exchange(m_events, {}); }

    bool hasStones() const { return m_iRunType >= 2; }
    bool hasHurdles() const { return m_iRunType >= 3; }
    bool canAct() const { return m_pose != Pose::Flying && m_pose != Pose::Down; }
    bool isCaught() const { return m_rivalPose == RivalPose::Down; }
    bool isDecided() const { return m_decided; }
    /// Once it is decided: the time in whole seconds, or `kCaughtScore`.
    int score() const { return m_score; }
    float seconds() const;

    Pose pose() const { return m_pose; }
    RivalPose rivalPose() const { return m_rivalPose; }
    float speed() const { return m_fRunSpeed; }
    float speedShare() const { return m_fRunSpeed / m_fMaxSpeed; }
    float height() const { return m_height; }
    const std::vector<Obstacle>& obstacles() const { return m_arrObstacles; }
    /// Where the obstacle that he last hit was at that moment.
    float crashX() const { return m_crashX; }

    // Positions along the course.
    float playerDistance() const { return m_fPlayerDist; }
    float rivalDistance() const { return m_fRivalDist; }
    float trainDistance() const { return m_fTrainDist; }
    float finishDistance() const { return m_fFinishDist; }
    /// Where such a position is on the screen, for those who are placed by the runner.
    float screenX(float distance) const { return m_playerX + distance - m_fPlayerDist; }

private:
    bool isOnFoot() const { return m_pose == Pose::Standing || m_pose == Pose::Running; }
    void setSpeed(float speed);
    void Player_Ctrl();
    void Zorvek_Ctrl(bool diveHasLanded);
    void Obs_Collision(const Obstacle& obstacle);
    void Replace_Obs();
    void Horn_Play();
    void Zorvek_Play();
    void decide(int score);

    Random& m_random;
    int m_iRunType;
    float m_obstacleWidth;
    float m_fMaxSpeed;
    float m_fPaceSpeed; ///< of the train and the rival
    float m_fFinishDist;

    int m_frame = 0;
    Pose m_pose = Pose::Standing;
    Foot m_iNextFoot = Foot::Left;
    float m_fRunSpeed = 0;
    float m_playerX = kRunnerX;
    float m_height = 0;
    float m_fJumpVelocity = 0;
    int m_iSlideTimer = 0;
    int m_iDownTimer = 0;
    float m_crashX = 0;

    RivalPose m_rivalPose = RivalPose::Hidden;
    float m_fPlayerDist = kRunnerX;
    float m_fRivalDist = -100;
    float m_fTrainDist = 0;
    int m_lastHorn = 0;
    int m_lastTaunt = 0;

    std::vector<Obstacle> m_arrObstacles;
    size_t m_iLastObstacle = 0;

    bool m_bFinishSound = false;
    bool m_decided = false;
    int m_score = 0;
    std::vector<Event> m_events;
};

} // namespace mv::minigames
