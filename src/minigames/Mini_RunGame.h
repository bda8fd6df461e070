#pragma once

#include <optional>
#include <set>

#include "minigames/FlashPool.h"
#include "minigames/MiniGame.h"
#include "minigames/RunScenery.h"

namespace mv::minigames {

/// The first power session. Swipes on the left half jump and slide; taps on the right half punch.
class Mini_RunGame : public MiniGame {
public:
    Mini_RunGame();

    const RunModel& model() const { return m_run; }
    const aniHero& player() const { return m_pPlayer; }

    void touchesBegan(Touches touches) override;
    void touchesMoved(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    void Set_Player();
    void bindKeys();
    void swipeTo(float y);
    void Set_Punch();
    /// Starts a routine afresh, and takes back a strike that it cuts short.
    void play(int code);

    void Game_Ctrl();
    void react(const RunModel::Event& event);
    void Add_Effect(Point at, std::string_view sound);

    RunModel m_run;
    RunScenery& m_scenery;
    FrameRef m_bursts;
    FlashPool& m_flashes;
    aniHero m_pPlayer;
    std::optional<float> m_fSwipeStartY;
    std::set<int> m_fingers; ///< that are on the screen
    size_t m_iPunchIndex = 2;
};

} // namespace mv::minigames
