#pragma once

#include "match/Intro.h"
#include "match/Match.h"
#include "match/stadium/CtrlGround.h"
#include "rig/World.h"
#include "ui/Screen.h"

namespace mv::match {

class CtrlLayer;

/// The match's screen and its clock: it plays the intro, then the brawl step by step, and books the result.
class MainGameLayer : public Screen, public WorldLayer, private BrawlListener {
public:
    MainGameLayer();

    Match& match() { return m_match; }
    const Intro& intro() const { return m_intro; }

    /// An order: selects one of mine, or sends the selection after somebody or to a spot.
    void touchesBegan(Touches touches) override;

private:
    void playIntro();
    void startBrawl();
    void MainGame_Ctrl();
    void logicStep();
    void Ground_Ctrl();
    void decide(MatchResult result);
    void Game_End_Ctrl();

    void BackPressed() override;
    void shake_Ground() override;
    void reset_Ground() override;
    bool collectSkillItem(int skill) override;

    CtrlGround m_pGround;
    Match m_match;
    Intro m_intro;
    CtrlLayer& m_pCtrl;
};

} // namespace mv::match
