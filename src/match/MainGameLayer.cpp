#include "match/MainGameLayer.h"

#include <algorithm>

#include "match/MatchRules.h"
#include "match/Tally.h"
#include "match/controls/CtrlLayer.h"
#include "rig/World.h"
#include "state/Growth.h"
#include "ui/Metrics.h"

namespace mv::match {

namespace {

constexpr float kCelebrationSeconds = 3;

// In units.
constexpr float kShake = 5;
constexpr float kTouchAboveField = 80;
constexpr float kTouchMargin = 15;

/// Gets the record ready for a match, before anybody is built from it.
const MatchRules& beginMatch(GameData& data) {
    closeBannerUnlessTutorial();
    loadSheet("Team_13_");
    seedRandomFromClock();

    Condition_Up_All_Player(data);
    Condition_Up_Sequence(data, data.MyTeam);
    data.MyScore = data.MyExtraGold = data.MyExtraJewel = data.MyExtraScore = 0;
    data.postGameSig = data.CurrentSeasonType == SEASON_POST;
    data.GameResult = -1;
    return rulesOf(data.GameKind);
}

} // namespace

MainGameLayer::MainGameLayer()
    : Screen(BACK_MODE_HOST),
      m_pGround(*this, beginMatch(game()).m_fCallInterval),
      m_match(*this, *this),
      m_intro(m_match.brawl, m_match.camera),
      m_pCtrl(addSibling<CtrlLayer>(m_match, [this](BackKeyMode mode) { setBackKeyMode(mode); })) {
    // It has to see a window open before the controls close it for the same touch.
    takeTouchesFirst();
    // After the controls, which may draw skill items first.
    m_intro.castScene();
    // The logo stands 20 units in from the doors' seam.
    openDoor(20);
    audio().playEffect("bgm-win.mp3");
    schedule(&MainGameLayer::playIntro);
}

void MainGameLayer::playIntro() {
    for (int tick = 0; tick < m_match.m_fSpeed; ++tick) {
        const bool goesOn = m_intro.play(++m_match.m_iStep);
        Ground_Ctrl();
        if (!goesOn) return startBrawl();
    }
}

void MainGameLayer::startBrawl() {
    unschedule(&MainGameLayer::playIntro);
    schedule(&MainGameLayer::MainGame_Ctrl);
    m_match.camera.showWholeStadium();
    m_match.m_iLive = true;
    m_pCtrl.brawlStarted();
    if (!m_match.brawl.m_bWatched) {
        m_match.m_fSpeed = 1;
        m_match.brawl.Change_Player_for_Ctrl();
    }

    audio().playMusic("bgm-maingame.mp3", Audio::Repeat::Loop);
    m_match.reinforcements.openMatch();
    game().brawlSig = 1;
    host().adclose();
}

void MainGameLayer::MainGame_Ctrl() {
    m_pCtrl.Pause_Ctrl();
    if (m_pCtrl.isPaused()) return;

    m_match.reinforcements.answerOutnumbering();
    for (int step = 0; step < m_match.m_fSpeed; ++step) logicStep();
    m_pCtrl.countFrame();
}

void MainGameLayer::logicStep() {
    Brawl& brawl = m_match.brawl;
    const bool undecided = brawl.m_iResult == RESULT_OPEN;
    m_match.m_iStep = undecided ? m_match.m_iStep + 1 : 0;

    brawl.Char_Status_Ctrl();
    m_match.camera.keepUp();
    brawl.Char_Collision_Ctrl();
    brawl.Obj_Ctrl();
    brawl.Char_Move_Ctrl();
    m_pGround.m_iWaveSeconds = m_match.reinforcements.secondsToWave(SIDE_LEFT);
    m_match.reinforcements.Player_Input_Ctrl();
    brawl.Obj_Throw_Ctrl();
    if (undecided) decide(Clear_Check_Ctrl(brawl));
    Ground_Ctrl();
    m_pCtrl.countStep();
}

void MainGameLayer::Ground_Ctrl() {
    m_pGround.CtrlVisible(m_match.m_iStep, m_match.brawl.m_iResult);
}

void MainGameLayer::decide(MatchResult result) {
    if (result == RESULT_OPEN) return;
    m_match.brawl.m_iResult = result;
    m_match.m_iLive = false;
    m_pCtrl.brawlDecided();

    if (result == RESULT_WON) {
        audio().playMusic("bgm-win.mp3", Audio::Repeat::Once);
        audio().playEffect("victory.mp3");
    } else {
        audio().playEffect("lossboo.mp3");
        audio().playEffect("loss.mp3");
    }
    scheduleOnce(&MainGameLayer::Game_End_Ctrl, kCelebrationSeconds);
}

void MainGameLayer::Game_End_Ctrl() {
    // The layer only stops: the controls refer to the match until the scene goes.
    unscheduleAll();
    reset_Ground();
    game().brawlSig = game().pauseSig = 0;
    const SceneCode next = settleMatch(game(), gameRandom(), host(), m_match.outcome());
    // The door slams as the transit opens behind it at once: the celebration lasts its three seconds and no more.
    audio().playEffect("bat-swing.mp3");
    audio().playEffect("title-bomb.mp3");
    leaveByTransit(next);
}

void MainGameLayer::touchesBegan(Touches touches) {
    Brawl& brawl = m_match.brawl;
    if (!m_match.m_iLive || brawl.m_bWatched || m_pCtrl.hasOpenWindow()) return;
    if (m_pCtrl.resume()) audio().playEffect("touch-start.mp3");

    Point spot = convertToLocal(touches.front().location);
    if (spot.y > brawl.field.m_fTopY + kTouchAboveField * brawl.field.m_fUnit) return;
    const Box inside = brawl.field.inset(kTouchMargin, kTouchMargin);
    spot = {std::clamp(spot.x, inside.left, inside.right), std::clamp(spot.y, inside.bottom, inside.top)};

    if (const myHero* selected = brawl.Choose_Player_for_Ctrl(spot)) {
        m_pGround.mark(selected->m_pShadow->position(), kYellow);
    } else if (const std::optional<Point> target = brawl.Choose_Object_to_Attack(spot)) {
        m_pGround.mark(*target, kBlue);
    } else {
        m_pGround.mark(spot, kWhite);
        brawl.excute_Player_fallback(spot);
    }
}

void MainGameLayer::BackPressed() {
    if (m_pCtrl.goBack()) audio().playEffect("touch-start.mp3");
}

void MainGameLayer::shake_Ground() {
    const Field& field = m_match.brawl.field;
    // The scene shakes the world's points, as the window shows them.
    parent()->setPosition(Point{field.randomSpread(kShake), field.randomSpread(kShake)} * worldToWindow());
}

void MainGameLayer::reset_Ground() {
    parent()->setPosition({});
}

bool MainGameLayer::collectSkillItem(int skill) {
    return m_pCtrl.collectSkillItem(skill);
}

} // namespace mv::match
