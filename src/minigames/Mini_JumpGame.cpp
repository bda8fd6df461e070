#include "minigames/Mini_JumpGame.h"

#include "minigames/FieldScenery.h"
#include "minigames/Trainee.h"

namespace mv::minigames {

namespace {

/// At his full size our jumper's cap would cover the foot of the hop gauge and its marker.
constexpr float kJumperScale = 0.7f;
/// Over the jumper, since even at that size the tallest players' caps reach the gauge's foot.
constexpr int kHopGaugeZ = 4;
/// Cacti stand this deep in the grass.
constexpr float kSink = 3;
/// The jumper's feet stand so far above the score plate's height.
constexpr float kFeetOverPlate = 5;

constexpr float kHopHeights[JumpModel::kLongestHop] = {32, 60, 65};
/// The middle of the hop gauge's foot, where its marker shows the shortest hop.
constexpr Point kHopGaugeFoot{20, 140};
constexpr float kHopSeconds = 0.038f;

// The flight after a hit: every frame he goes a little further than in the last, along a parabola. Its bend is in
// points over the square of the unit, so that he flies higher on finer windows.
constexpr float kFallGain = 0.5f;
constexpr float kFallSlope = 1.3621f;
constexpr float kFallBend = 2 * 1.2f * 1.2f * 0.591797f * 0.591797f;
constexpr float kFallAngle = 80;
constexpr float kGoneBelow = -300;

} // namespace

Mini_JumpGame::Mini_JumpGame()
    : MiniGame(Backdrop::Sky, Booking::AtEnd),
      m_pHero(
          addTrainee(*this, {.at = Point{JumpModel::kStartTile * m_szTile.width, pictureSize("mg1_score.png").height},
                             .offset = {0, kFeetOverPlate},
                             .scale = kJumperScale,
                             .z = 3})) {
    m_pHero.hero().m_iAniCode = ANI_BREATH_CARRY;
    addLandscape(*this, 0, {.clouds = 1}, 0);
    addGround();
    addHopGauge();
    addButtons();
    addTimeGauge(60);
    addScorePlate();
    schedule(&Mini_JumpGame::player_Collision);
}

void Mini_JumpGame::addGround() {
    for (Plot& plot : m_arrTile) {
        plot.ground = &addGroup(*this, {.at = Point{0, m_szTile.height}, .z = 1});
        addSprite(*plot.ground, "mg1_mg2_tile.png", {.anchor = kTopMiddle});
        plot.cactus = &addSprite(*plot.ground, "mg1_mg4_cactus.png", {.offset = {0, -kSink}, .anchor = kBottomMiddle});
    }
    showGround();
}

void Mini_JumpGame::addHopGauge() {
    const Place foot{.at = Point{}, .offset = kHopGaugeFoot, .anchor = kBottomMiddle, .z = kHopGaugeZ};
    addSprite(*this, "mg1_mg4_gauge_frame.png", foot);
    addSprite(*this, "mg1_mg4_gauge_back.png", foot);
    m_pJumpBar = &addSprite(*this, "mg1_mg4_gauge.png", foot);
    m_pJumpBall =
        &addSprite(*this, "mg1_mg4_jgauge_ball.png", {.at = Point{}, .offset = kHopGaugeFoot, .z = kHopGaugeZ + 1});
    showHopLength();
}

void Mini_JumpGame::addButtons() {
    const Point hop = onWindow(1, 0) + units(-45, 40);
    const Point length = units(45, 40);
    addButton(*this, "mg1_mg2_1xbt.png", [this] { playCall(); }, {.at = hop, .z = 6}).withPressedScale(1);
    addButton(*this, "mg1_mg4_1xbt.png", [this] { Jumplevel(); }, {.at = length, .z = 6}).withPressedScale(1);
    bindKey("Right", hop);
    bindKey("Left", length);
}

void Mini_JumpGame::playCall() {
    if (!m_model.jump()) {
        // Once he has flown off the field, the button still clicks, though nothing hops.
        if (m_model.isHit() && m_hasFlownOff) audio().playEffect("ball-throw.mp3");
        return;
    }
    audio().playEffect("ball-throw.mp3");
    m_pHero.run(act::jumpBy(kHopSeconds, {}, kHopHeights[m_model.hopLength() - 1] * unit()));
}

void Mini_JumpGame::Jumplevel() {
    m_model.Jumplevel();
    showHopLength();
}

void Mini_JumpGame::player_Collision() {
    const bool hit = m_model.step();
    setScore(m_model.score());
    showGround();
    if (!hit) return;

    audio().playEffect("hit2.mp3");
    End();
    schedule(&Mini_JumpGame::player_Dead);
}

void Mini_JumpGame::player_Dead() {
    m_fFall += kFallGain * unit();
    m_pHero.moveBy({m_fFall, kFallSlope * m_fFall - m_fFall * m_fFall / (kFallBend * unit() * unit())});
    m_pHero.setRotation(kFallAngle);
    if (m_pHero.y() < kGoneBelow * unit()) {
        unschedule(&Mini_JumpGame::player_Dead);
        m_hasFlownOff = true;
    }
}

void Mini_JumpGame::End() {
    if (!isEnding()) show_Result(kOutBanner);
}

void Mini_JumpGame::showGround() {
    const float scrolled = m_model.position() - JumpModel::kStartTile;
    int tile = static_cast<int>(scrolled);
    for (const Plot& plot : m_arrTile) {
        plot.ground->setX((tile - scrolled) * m_szTile.width);
        plot.cactus->setVisible(m_model.hasCactus(tile++));
    }
}

void Mini_JumpGame::showHopLength() {
    const float share = (m_model.hopLength() - 1.0f) / (JumpModel::kLongestHop - 1);
    m_pJumpBar->setScaleY(share * m_pJumpBar->scaleX());
    m_pJumpBall->setY(kHopGaugeFoot.y * unit() + share * pictureSize("mg1_mg4_gauge_back.png").height);
}

} // namespace mv::minigames
