#pragma once

#include <utility>
#include <vector>

#include "minigames/RunCourse.h"

namespace mv::minigames {

/// The brawl runner: he jumps boxes, rolls under banners and punches brawlers, until the first thing hits him.
class RunModel {
public:
    static constexpr int kBestScore = 100;

    enum class State { Running, Rising, Falling, Sliding };

    struct Event {
        enum class Kind { Landed, SlideEnded, OnBox, BrawlerHit, BottleHit, Tripped, Floored };

        Kind kind;
        Point at{};
    };

    /// What the runner's figure says about his punch or kick.
    struct Strike {
        bool isOut = false; ///< it sends bottles back
        bool lands = false; ///< it sends brawlers flying
    };

    RunModel(const RunSizes& sizes, Random& random) : m_course(sizes, random) {}

    void Set_Jump();
    void Set_Slide();
    /// A thrower's figure has come to the point of letting go.
    void releaseBottle(int brawler);

    void step(Strike strike);
    /// What has happened since the last call.
    std::vector<Event> takeEvents() { return std::exchange(m_events, {}); }

    const RunCourse& course() const { return m_course; }
    RunCourse& course() { return m_course; }
    Point position() const { return m_position; }
    State state() const { return m_iPlayerState; }
    bool isInTheAir() const { return m_iPlayerState == State::Rising || m_iPlayerState == State::Falling; }
    bool isOut() const { return m_bOut; }
    /// He is out, and has left the screen.
    bool isOver() const;
    int score() const { return m_iScore; }

private:
    void Player_Ctrl();
    void Boundary();
    void Box_Boundary();
    void Sub_Collision();
    void Box_Collision();
    void Enermy_Collision(bool strikeLands);
    void Bottle_Collision(bool strikeIsOut);
    void Bann_Collision();

    bool canLand() const { return m_iPlayerState != State::Rising && !m_bOut; }
    void addPoint();
    void knockOut(Event::Kind kind, Point at);

    RunCourse m_course;
    Point m_position{100, 130};
    State m_iPlayerState = State::Running;
    float m_fJumpVelocity = 0;
    int m_iSlideTimer = 0;
    bool m_bOut = false;
    int m_iScore = 0;
    std::vector<Event> m_events;
};

} // namespace mv::minigames
