/*
 * Declares the view of the sprint game, which owns the race model and both runners and holds
 * references or pointers to the nodes it adds to the scene.
 */
#pragma once

#include "minigames/MiniGame.h"
#include "minigames/SprintScenery.h"
#include "puppet/aniHero.h"

namespace mv::minigames {

/// The three speed sessions: a sprint against a train, with a sumo wrestler in pursuit.
class MiniSpeedTrainGame : public MiniGame {
public:
    MiniSpeedTrainGame();

    const SprintModel& model() const { return m_race; }

    void touchesBegan(Touches touches) override;

private:
    void addRunner(aniHero& runner, int id, int level, int z);
    void Set_Stuff();
    bool press(float x);

    void Game_Ctrl();
    void react(SprintModel::Event event);
    void showCrash(std::string_view obstacle, std::string_view sound);
    void showCatch();
    void showRace();
    void showPlayer();
    void showRival();

    // Must stay the first member: members are initialised in order of declaration, and the
    // railway's initialiser already takes the race.
    SprintModel m_race;
    aniHero m_pPlayer;
    aniHero m_pRival;
    Railway& m_railway;
    DustTrail& m_dust;
    Sprite& m_pHitEffect;
    Gauge& m_pSpeedGauge;
    TextLabel& m_pTimeLabel;
    // A pointer rather than a reference, because it can be added only after the rival's sheet has
    // been loaded in the constructor's body.
    RaceOverview* m_overview = nullptr;
    Sprite* m_pLeftFoot = nullptr;
    Sprite* m_pRightFoot = nullptr;
    Sprite* m_pJumpButton = nullptr;
    Sprite* m_pSlideButton = nullptr;
};

} // namespace mv::minigames
