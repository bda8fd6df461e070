/*
 * Shows a sprint race on screen, with the model deciding everything about the run and this view
 * feeding it touches and drawing its state. On each tick Game_Ctrl steps the model, turns its
 * events into sounds and effects, and then copies positions, poses, speed and time onto the nodes.
 * Touches are sorted by window column into treads, jumps and slides. Once the race is decided the
 * score is booked and the exit scheduled, while the drawing goes on until the scene is left.
 */
#include "minigames/MiniSpeedTrainGame.h"

#include <fmt/format.h>

#include "rig/Timeline.h"
#include "state/GameData.h"

namespace mv::minigames {

namespace {

using Event = SprintModel::Event;
using Pose = SprintModel::Pose;
using RivalPose = SprintModel::RivalPose;

// The course group that is handed to the railway lies above both runners, and the buttons above
// everything else listed here.
enum Depth { kRailwayZ, kRivalZ, kDustZ, kPlayerZ, kCourseZ, kFlashZ, kButtonZ };

constexpr float kClosingSeconds = 2;
constexpr float kButtonY = 40;
constexpr float kButtonMargin = 10;
constexpr float kButtonGap = 5;
constexpr float kDeadZone = 20; ///< on either side of the middle
constexpr float kPopScale = 1.2f;
constexpr float kFramesPerSecond = 60;
constexpr float kSpringBack = 0.05f; ///< of a button's height scale, a frame
constexpr float kFlashFading = 0.2f; ///< of the flash's scale, a frame

int animationOf(Pose pose) {
    switch (pose) {
        case Pose::Standing: return ACT_WAIT;
        case Pose::Running: return ACT_WANDER;
        case Pose::Jumping: return ACT_JUMP;
        case Pose::Sliding: return ACT_ATTACK;
        case Pose::Flying: return ACT_FLY;
        case Pose::Down: break;
    }
    return ACT_DOWN;
}

/// Changes over from the rest pose, so that nothing of the last routine stays behind.
void ask(aniHero& runner, int code) {
    // The reset happens only when the code changes; doing it on each tick would keep restarting
    // the routine.
    if (std::exchange(runner.m_iAniCode, code) != code) runner.reset_Animation();
}

// Height lifts the body alone. The shadow stays on the track, which makes a jump readable.
void stand(aniHero& runner, float x, float height) {
    runner.m_pRoot->setPosition(units(x, Railway::kTrackY + height));
    runner.m_pShadow->setPosition(units(x, Railway::kTrackY));
}

void stretch(Sprite& button) {
    button.stopAllActions();
    button.setScaleY(kPopScale * uiScale());
    // The time follows from the distance and the rate per frame: at a ui scale of 1, 0.2 / 0.05 is
    // 4 frames, about 0.067 seconds.
    const float seconds = (kPopScale - 1) * uiScale() / kSpringBack / kFramesPerSecond;
    button.run(act::scaleTo(seconds, button.scaleX(), uiScale()));
}

} // namespace

// The session number counts from TRAIN_SPEED_1, which gives 1. The stone's width is divided by
// unit() because the model reckons in units, not points. The first showRace puts everything in
// place before the timer is scheduled.
MiniSpeedTrainGame::MiniSpeedTrainGame()
    : MiniGame(Backdrop::Sky, Booking::AtOnce),
      m_race(game().NextScene - TRAIN_SPEED_1 + 1, pictureSize("mg5_stone.png").width / unit(), gameRandom()),
      m_railway(add<Railway>(kRailwayZ, m_race, addGroup(*this, {.at = Point{}, .z = kCourseZ}))),
      m_dust(add<DustTrail>(kDustZ)),
      m_pHitEffect(addSprite(*this, "mg1_mg2_effect.png", {.scale = 0, .z = kFlashZ})),
      m_pSpeedGauge(addGauge(55, {}, "mg1_bar2.png", 2, true)),
      m_pTimeLabel(addScorePlate()) {
    const GameData& data = game();
    addRunner(m_pPlayer, data.TrainPlayerId, data.GetPlayerInfo(data.MyTeam, data.TrainPlayerId).lv, kPlayerZ);
    // The Sliding pose is played as ACT_ATTACK, so the attack set here is the one that goes with
    // it.
    m_pPlayer.m_iAttack = ATK_LEFT_SLIDE;
    m_pRival.m_iSide = 2;
    addRunner(m_pRival, CHAR_MERCENARY_4, 1, kRivalZ);
    // The rival has brought the sheet with his head on it.
    m_overview = &add<RaceOverview>(kDashboardZ, m_race);
    Set_Stuff();

    showRace();
    schedule(&MiniSpeedTrainGame::Game_Ctrl);
    audio().playEffect("horn.mp3");
}

void MiniSpeedTrainGame::addRunner(aniHero& runner, int id, int level, int z) {
    runner.set_HeroInit(*this, id, level, game().MyTeam, 1, game().MyTeam);
    runner.m_pBatchNode->setZ(z);
    runner.m_pShadow->setOpacity(85);
    runner.m_fScale = 0.5f;
    runner.m_iMoveMode = MOVE_RUN;
    runner.m_ptMoveDelta = {100, 0};
}

void MiniSpeedTrainGame::Set_Stuff() {
    // Offsets run from the button's middle to the window's edge. With a foot and a jump picture
    // both 60 wide, the foot sits at 10 + 30 = 40 and the jump button at 40 + 5 + 60 = 105, which
    // leaves the gap of 5 between them.
    const float outer = kButtonMargin + pictureUnits("mg1_foot.png").width / 2;
    const auto addPad = [this](std::string_view frame, float x, std::initializer_list<std::string_view> keys) {
        // A negative offset is measured from the right corner, a positive one from the left.
        const Point corner = onWindow(x < 0 ? 1 : 0, 0);
        Sprite& pad = addSprite(*this, frame, {.at = corner, .offset = {x, kButtonY}, .z = kButtonZ});
        // A key stands for a touch at the pad's middle, so it goes through the same column test in
        // press as a finger.
        for (const std::string_view key : keys) bindKey(key, pad.position());
        return &pad;
    };
    m_pLeftFoot = addPad("mg1_foot.png", outer, {"Left", "A"});
    m_pRightFoot = addPad("mg1_foot.png", -outer, {"Right", "D"});
    m_pRightFoot->setFlipX(true);
    m_pJumpButton = addPad("mg1_jump.png", -(outer + kButtonGap + pictureUnits("mg1_jump.png").width), {"Up", "W"});
    // This hides only the picture. press goes by columns and still passes a touch there on to the
    // model.
    m_pJumpButton->setVisible(m_race.hasStones());
    m_pSlideButton =
        addPad("mg1_sliding.png", outer + kButtonGap + pictureUnits("mg1_sliding.png").width, {"Down", "S"});
    m_pSlideButton->setVisible(m_race.hasHurdles());
}

void MiniSpeedTrainGame::touchesBegan(Touches touches) {
    if (!m_race.canAct()) return;
    // A touch on the jump or slide column ends the handling of its set, whatever the run allows.
    for (const Touch& touch : touches) {
        if (!press(touch.location.x)) return;
    }
}

/// Each button takes a whole column of the window. False on the jump and slide columns.
bool MiniSpeedTrainGame::press(float x) {
    const float fromMiddle = x - windowCentre().x;
    // A touch in the dead zone does nothing, but returns true so that the other touches of its set
    // are still handled.
    if (std::abs(fromMiddle) <= kDeadZone * unit()) return true;
    const bool isLeft = fromMiddle < 0;
    const float footColumn = m_pLeftFoot->boundingBox().right() + kButtonGap * unit();

    // The left side is the distance to the nearer window edge, so the left foot's column serves
    // for both sides. In a window 960 wide, a touch at 900 is 420 from the middle and 480 - 420 =
    // 60 from the right edge.
    if (windowCentre().x - std::abs(fromMiddle) <= footColumn) {
        // The foot button springs only if the model accepted the step.
        const bool trod = m_race.tread(isLeft ? SprintModel::Foot::Left : SprintModel::Foot::Right);
        if (trod) stretch(isLeft ? *m_pLeftFoot : *m_pRightFoot);
        return true;
    }
    if (isLeft) {
        m_race.start_Slide();
        stretch(*m_pSlideButton);
    } else {
        m_race.start_Jump();
        stretch(*m_pJumpButton);
    }
    return false;
}

void MiniSpeedTrainGame::Game_Ctrl() {
    // The rival's hit state is the one left by the previous tick's drawing, since showRival runs
    // after this step.
    m_race.step(m_pRival.m_iHitNow == static_cast<int>(rig::Hit::Landed));
    for (const Event event : m_race.takeEvents()) react(event);
    // The model stays decided during the closing seconds, so isEnding keeps the score from being
    // booked again.
    if (m_race.isDecided() && !isEnding()) {
        setScore(m_race.score());
        endAfter(kClosingSeconds);
    }
    // Must follow setScore, which writes the points on the plate's label; showRace puts the time
    // back there in the same tick.
    showRace();
}

void MiniSpeedTrainGame::react(Event event) {
    switch (event) {
        case Event::Jumped: audio().playEffect("bat-swing.mp3"); break;
        case Event::Landed: audio().playEffect("tyre-hits.mp3"); break;
        case Event::Slid:
        case Event::Dived: audio().playEffect("mario-swing.mp3"); break;
        case Event::HitStone: showCrash("mg5_stone.png", "hit1-1.mp3"); break;
        case Event::HitHurdle: showCrash("mg5_hurdle.png", "hit2.mp3"); break;
        case Event::Finished: audio().playEffect("character-get.mp3"); break;
        case Event::Caught: showCatch(); break;
        case Event::Horn: audio().playEffect("horn.mp3"); break;
        case Event::Taunt: audio().playEffect("mercenary-rush-4.mp3"); break;
    }
}

void MiniSpeedTrainGame::showCrash(std::string_view obstacle, std::string_view sound) {
    // The crash place is in units and the picture's size already in points, so only the first is
    // converted.
    m_pHitEffect.setPosition(units(m_race.crashX(), Railway::kTrackY) + pictureSize(obstacle).centre());
    m_pHitEffect.setScale(kPopScale * uiScale());
    // At a ui scale of 1 the flash shrinks from 1.2 by 0.2 a frame, which takes 6 frames or 0.1
    // seconds.
    m_pHitEffect.run(act::scaleTo(kPopScale * uiScale() / kFlashFading / kFramesPerSecond, 0));
    audio().playEffect(sound);
}

void MiniSpeedTrainGame::showCatch() {
    for (aniHero* runner : {&m_pPlayer, &m_pRival}) runner->m_pRoot->setRotation(10);
    audio().playEffect("tyre-fall.mp3");
    audio().playEffect("mercenary-rush-3.mp3");
    audio().playEffect(game().TrainPlayerId == CHAR_MERCENARY_6 ? "mercenary-rush-6.mp3" : "hero-die.mp3");
}

void MiniSpeedTrainGame::showRace() {
    showPlayer();
    showRival();
    m_railway.follow();
    m_overview->follow();
    m_dust.Effect_Ctrl(m_race.speed());
    // The flash belongs to a spot on the track, so it drifts back by the distance run in this
    // tick.
    m_pHitEffect.moveBy(units(-m_race.speed(), 0));
    m_pSpeedGauge.setFill(m_race.speedShare());
    m_pTimeLabel.setText(fmt::format("{:.2f}s", m_race.seconds()));
}

void MiniSpeedTrainGame::showPlayer() {
    const Pose pose = m_race.pose();
    ask(m_pPlayer, animationOf(pose));
    m_pPlayer.m_fGaitSpeed = m_race.speedShare() < 0.5f ? 2 : 3;
    stand(m_pPlayer, m_race.screenX(m_race.playerDistance()), m_race.isCaught() ? -10 : m_race.height());
    m_pPlayer.Play_Animation();

    // Dust rises from a run at two thirds of full speed or more, and from a slide at whatever
    // speed.
    const bool isFast = pose == Pose::Running && m_race.speedShare() >= 2.0f / 3;
    if (isFast || pose == Pose::Sliding) m_dust.puff(m_pPlayer.m_pRoot->position());
}

void MiniSpeedTrainGame::showRival() {
    const RivalPose pose = m_race.rivalPose();
    // The unary plus turns the enumerators into int, so that the branches share the type `ask`
    // takes.
    ask(m_pRival, pose == RivalPose::Down ? +ACT_DOWN : pose == RivalPose::Diving ? +ATK_DIVING : +ACT_FOLLOW);
    if (pose == RivalPose::Diving) m_pRival.m_fSpeed = 2;
    m_pRival.m_pBatchNode->setVisible(pose != RivalPose::Hidden);
    stand(m_pRival, m_race.screenX(m_race.rivalDistance()), m_race.isCaught() ? -5 : 0);
    m_pRival.Play_Animation();
}

} // namespace mv::minigames
