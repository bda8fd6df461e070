#include "minigames/Mini_DropGame.h"

#include "minigames/Stands.h"
#include "minigames/Trainee.h"

namespace mv::minigames {

namespace {

enum Depth { kStandsZ, kHazardZ, kTileZ, kDodgerZ, kArrowZ, kFlashZ, kButtonZ };

constexpr std::string_view kTileFrame = "mg1_mg2_tile.png";
constexpr float kArrowsBelowTop = 78; // lower than the gauge and the score plate, which they would cover
/// Keeps him to about one lane.
constexpr float kDodgerScale = 0.8f;
constexpr float kSmashY = 70;
constexpr float kBottleSpin = 8.5f;
constexpr float kTumbleAngle = 80;

struct HopButton {
    int lanes;
    std::string_view frame;
    float fromEdge; ///< the edge that it hops towards
    std::string_view key;
};

// A hand for each direction, with the keys in the order of the buttons.
constexpr HopButton kHopButtons[] = {
    {-2, "mg1_mg2_2xbt.png", 45, "D"},
    {-1, "mg1_mg2_1xbt.png", 135, "F"},
    {1, "mg1_mg2_1xbt.png", 135, "J"},
    {2, "mg1_mg2_2xbt.png", 45, "K"},
};

/// Blinks, dips towards the lane and is gone, just as the bottle comes into sight.
Action warning() {
    constexpr float kBeat = 0.1f;
    const Action light = act::fadeTo(kBeat, 230);
    const Action dark = act::fadeTo(kBeat, 0);
    return act::sequence({act::repeat(act::sequence({light, dark}), 5), light, act::moveBy(kBeat, units(0, -30)),
                          act::scaleTo(kBeat, uiScale() / 2, uiScale()), dark});
}

} // namespace

Mini_DropGame::Mini_DropGame()
    : MiniGame(Backdrop::Plain, Booking::AtEnd, BACK_MODE_GAME),
      m_model(gameRandom(), windowSize() * (1 / unit()), pictureSize(kTileFrame) * (1 / unit())),
      m_pHero(addTrainee(*this, {.scale = kDodgerScale, .z = kDodgerZ})),
      m_flashes(add<FlashPool>(kFlashZ, DropModel::kLaneCount)) {
    m_pHero.hero().m_iHeight = HEIGHT_SMALL;
    SetBg();
    Setting();
    addButtons();
    addTimeGauge(30, 70);
    addScorePlate();
    announceWave();
    showField();
    schedule(&Mini_DropGame::step);
}

void Mini_DropGame::SetBg() {
    Node& stands = addGroup(*this, {.at = Point{}, .z = kStandsZ});
    const auto addRow = [&](std::string_view frame, float y) {
        for (float x = 0; x < windowSize().width; x += pictureSize(frame).width) {
            addSprite(stands, frame, {.at = Point{x, y * unit()}, .anchor = {0, 0}});
        }
    };
    constexpr float kSeatPitch = 53;
    for (float left : {0.0f, 6 * kSeatPitch, 12 * kSeatPitch}) {
        addSeatBlock(stands, "mg1_mg1_chair1.png", {left, 480});
        addSeatBlock(stands, left == 0 ? "mg1_mg1_chair2.png" : "mg1_mg1_chair3.png", {left, 240});
    }
    addRow("mg1_mg1_back.png", 255);
    addRow("mg1_mg1_wire.png", 120);
    addRow("mg1_mg1_ground.png", 28);
}

void Mini_DropGame::Setting() {
    // On a wide window the floor goes on beyond the last lane.
    for (int tile = 0; m_model.laneX(tile - 1) * unit() < windowSize().width; ++tile) {
        addSprite(*this, kTileFrame, {.at = units(m_model.laneX(tile), DropModel::kTileY), .z = kTileZ});
    }
    for (int lane = 0; lane < DropModel::kLaneCount; ++lane) {
        const Place onTile{.at = m_model.boxAt(lane) * unit(), .anchor = {0.5f, 0.2f}, .z = kHazardZ};
        m_lanes[lane] = {.bottle = &addSprite(*this, "mg1_mg2_bottle.png", {.z = kHazardZ}),
                         .box = &addSprite(*this, "mg1_mg2_spikes.png", onTile),
                         .arrow = &addSprite(*this, "mg1_mg2_arrow.png", {.z = kArrowZ})};
    }
}

void Mini_DropGame::addButtons() {
    for (const HopButton& button : kHopButtons) {
        const float side = button.lanes < 0 ? -1 : 1;
        const Point at = onWindow(side < 0 ? 0 : 1, 0) + units(-side * button.fromEdge, 30);
        addButton(*this, button.frame, [this, &button] { m_model.hop(button.lanes); },
                  {.at = at, .scale = {side, 1}, .z = kButtonZ});
        bindKey(button.key, at);
        if (std::abs(button.lanes) == 1) bindKey(side < 0 ? "Left" : "Right", at);
    }
}

void Mini_DropGame::step() {
    const DropModel::Events events = m_model.step();
    if (events.newWave) announceWave();
    if (events.landed) smashBottles();
    if (events.hit) {
        show_Result(kOutBanner);
        audio().playEffect("hit1.mp3");
        m_flashes.addEffect(m_model.dodger() * unit());
    }
    showField();
    m_pHero.hero().Play_Animation(); // on top of the puppet's own step: he is jumpy
}

void Mini_DropGame::announceWave() {
    for (int lane = 0; lane < DropModel::kLaneCount; ++lane) {
        const auto [bottle, box, arrow] = m_lanes[lane];
        box->setVisible(m_model.lanes()[lane].box);
        bottle->setVisible(m_model.lanes()[lane].bottle);
        arrow->setVisible(bottle->isVisible());
        arrow->setPosition(onWindow(0, 1) + units(m_model.laneX(lane), -kArrowsBelowTop));
        arrow->setScale(uiScale());
        arrow->run(warning());
    }
}

void Mini_DropGame::smashBottles() {
    audio().playEffect("bottle-fall.mp3");
    setScore(m_model.score());
    for (int lane = 0; lane < DropModel::kLaneCount; ++lane) {
        if (m_model.lanes()[lane].bottle) m_flashes.addEffect(units(m_model.laneX(lane), kSmashY));
    }
}

void Mini_DropGame::showField() {
    for (int lane = 0; lane < DropModel::kLaneCount; ++lane) {
        Sprite& bottle = *m_lanes[lane].bottle;
        bottle.setPosition(m_model.bottleAt(lane) * unit());
        bottle.setRotation(bottle.rotation() + kBottleSpin);
    }
    m_pHero.setPosition(m_model.dodger() * unit());
    m_pHero.setRotation(m_model.isTumbling() ? kTumbleAngle : 0);
    m_pHero.hero().m_fFacing = m_model.facesLeft() ? -1 : 1;
}

} // namespace mv::minigames
