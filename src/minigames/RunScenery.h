#pragma once

#include <array>
#include <vector>

#include "engine/Sprite.h"
#include "minigames/RunModel.h"
#include "puppet/aniHero.h"

namespace mv::minigames {

/// The stadium of the brawl runner, with the track and everything on it but the runner himself.
class RunScenery : public Node {
public:
    /// Where the runner's figure belongs among the children.
    static constexpr int kPlayerZ = 10;

    explicit RunScenery(RunModel& run);

    /// Puts the track and everything on it where the model has them. It also tells the model when a thrower lets go.
    void follow();
    /// Carries the stands along by a frame's scrolling, once a frame.
    void Move_Bg();

private:
    struct Brawler {
        aniHero figure;
        Sprite* bottle = nullptr;
    };

    void SetBg();
    void Set_subway();
    void showBrawler(int index);

    RunModel& m_run;
    std::array<Node*, 6> m_seatGroups{}; ///< of each block the upper group, then the lower
    std::array<Sprite*, 3> m_walls{};    ///< one a block
    Sprite* m_stair = nullptr;
    std::array<Sprite*, RunCourse::kTiles> m_arrTile{};
    std::array<Sprite*, RunCourse::kPoolSize> m_arrBox{};
    std::array<Sprite*, RunCourse::kPoolSize> m_arrBanner{};
    std::array<Brawler, RunCourse::kPoolSize> m_arrRunner;
};

/// Gives a built figure the runner's size, without a shadow.
void fitForTheRun(aniHero& figure, int z);

} // namespace mv::minigames
