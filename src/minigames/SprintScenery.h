#pragma once

#include <vector>

#include "engine/Sprite.h"
#include "minigames/SprintModel.h"

namespace mv::minigames {

/// The country, the railway and the course of the sprint: all that lies behind the runners.
class Railway : public Node {
public:
    /// Where the runners' feet are, in units.
    static constexpr float kTrackY = 90;

    /// The flag and the obstacles go on `course`, which lies in front of the runners.
    Railway(const SprintModel& race, Node& course);

    /// Once a frame.
    void follow();

private:
    void addBackground(float horizon);
    void Set_Obs(Node& course);

    const SprintModel& m_race;
    Node& m_rails;
    Node& m_ground;
    Sprite* m_flag = nullptr;
    std::vector<Sprite*> m_arrTrain; ///< the engine first
    std::vector<Sprite*> m_arrObstacles;
    int m_ripple = 0;
};

/// The course in small, with a mark for the runner, the train and the rival.
class RaceOverview : public Node {
public:
    explicit RaceOverview(const SprintModel& race);

    void follow();

private:
    const SprintModel& m_race;
    Sprite& m_pProgressBar;
    Sprite& m_pTrainIcon;
    Sprite& m_pRivalIcon;
    Sprite& m_pPlayerIcon;
};

/// The puffs that a fast or sliding runner kicks up.
class DustTrail : public Node {
public:
    DustTrail();

    /// At the runner's feet, in points.
    void puff(Point feet);
    /// Once a frame, with the runner's speed in units.
    void Effect_Ctrl(float speed);

private:
    std::vector<Sprite*> m_arrDust;
    size_t m_iDustIndex = 0;
};

} // namespace mv::minigames
