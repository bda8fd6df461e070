#include "minigames/DeadBall.h"

#include "minigames/FieldScenery.h"
#include "minigames/Trainee.h"

namespace mv::minigames {

namespace {

constexpr std::string_view kBarFrame = "mg1_nbar.png";
constexpr std::string_view kZoneFrame = "mg1_pos.png";
constexpr float kPitcherX = 900;
constexpr float kBallSpeed = 80;
constexpr float kHeadHeight = 100;
// The marker's pace counts in points and grows by the resolution factor, so that the game would run at another pace
// on another window: it runs in the points of a 960x640 window, two to a unit, on every window.
constexpr float kRulesUnit = 2;

float rulesWidth(std::string_view frame) {
    return pictureUnits(frame).width * kRulesUnit;
}

Point batterPlace() {
    return Point{windowCentre().x, pictureSize("mg1_mg2_tile.png").height} + units(-50, -10);
}

} // namespace

DeadBall::DeadBall()
    : MiniGame(Backdrop::Sky, Booking::AtEnd),
      m_model({rulesWidth(kBarFrame), rulesWidth(kZoneFrame), kRulesUnit}),
      m_pHero(addTrainee(*this, {.at = batterPlace(), .z = 3})),
      m_pBar(addGroup(*this, {.at = onWindow(0.5f, 0), .offset = {0, 50}, .z = 2})) { // under the batter
    addLandscape(*this, 0, {.tiles = 0, .mountains = -3, .woods = -2, .clouds = -1}, kFieldTiles);
    addSprite(m_pBar, kBarFrame);
    addSprite(m_pBar, kZoneFrame);
    m_pMarker.setX(m_model.marker() * unit() / kRulesUnit);
    addTimeGauge(60);
    addScorePlate();
    bindKey("Space", windowCentre());
    schedule(&DeadBall::Timming);
}

void DeadBall::Timming() {
    showEvent(m_model.step());
    m_pMarker.setX(m_model.marker() * unit() / kRulesUnit);
    m_pBall.moveBy(units(-kBallSpeed, 0));
    // On top of the puppet's own step: a dodge must fit into a sweep.
    if (m_pHero.hero().m_iAniCode != ACT_DOWN) m_pHero.hero().Play_Animation();
}

void DeadBall::touchesBegan(Touches /*touches*/) {
    showEvent(m_model.tap());
}

void DeadBall::showEvent(DeadBallModel::Event event) {
    using enum DeadBallModel::Event;
    switch (event) {
        case None: break;
        case Turn: pose(ACT_WAIT); break;
        case Pitch: Shoot_Ball(); break;
        case Dodge:
            Shoot_Ball();
            pose(ANI_ESCAPE_BACK_STOP);
            setScore(m_model.score());
            break;
        case Hit:
            pose(ACT_DOWN);
            m_flashes.addEffect(m_pHero.position() + units(0, kHeadHeight));
            show_Result(kOutBanner);
            audio().playEffect("hit2.mp3");
            break;
    }
}

void DeadBall::Shoot_Ball() {
    m_pBall.setX(kPitcherX * unit());
}

void DeadBall::pose(int code) {
    m_pHero.hero().reset_Animation();
    m_pHero.hero().m_iAniCode = code;
}

} // namespace mv::minigames
