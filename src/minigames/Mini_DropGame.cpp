#include "minigames/Mini_DropGame.h"

#include "minigames/Stands.h"
#include "minigames/Trainee.h"

namespace mv::minigames {

namespace {

enum Depth { kStandsZ, kFieldZ, kButtonZ };
enum FieldDepth { kWallZ, kBottleZ, kBoxZ, kArrowZ, kTileZ, kFlashZ, kDodgerZ };

constexpr std::string_view kTileFrame = "mg1_mg2_tile.png";
constexpr float kArrowsBelowTop = 78; // 50 would hide them under the gauge and, on a narrow window, the score plate
constexpr int kFlashes = 10;
constexpr float kSmashY = 70;
// The bottles start above the window's top and the field wraps round at its right edge, which would give a taller
// window slower waves and a wide one a place beside the last lane: the game is played on the field of a 960x640 window,
// in the middle of a wider one.
constexpr Size kRulesField{480, 320};
/// The stadium's wall, seen beside the field where a window is wider than it.
constexpr Color kWallColor{0x1d, 0x5a, 0x52};
constexpr float kWallTop = 30;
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
    const Action light = act::fadeTo(kBeat, 180);
    const Action dark = act::fadeTo(kBeat, 0);
    return act::sequence({act::repeat(act::sequence({light, dark}), 5), light, act::moveBy(kBeat, units(0, -30)),
                          act::scaleTo(kBeat, 0.5f, 1), dark});
}

} // namespace

Mini_DropGame::Mini_DropGame()
    : MiniGame(Backdrop::Plain, Booking::AtEnd, BACK_MODE_GAME),
      m_model(gameRandom(), kRulesField, pictureSize(kTileFrame) * (1 / unit())),
      m_field(addGroup(*this, {.at = Point{(windowSize().width - kRulesField.width * unit()) / 2, 0}, .z = kFieldZ})),
      m_pHero(addTrainee(m_field, {.z = kDodgerZ})),
      m_flashes(m_field.add<FlashPool>(kFlashZ, kFlashes, 2.3f, FlashPool::Sizing::UiSwell)) {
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
    // Two stands of seats, the upper ones behind a wall, and a strip of ground in front that hides the low fence.
    constexpr float kSeatPitch = 57;
    constexpr float kWallY = 255;
    Node& stands = addGroup(*this, {.at = Point{}, .z = kStandsZ});
    const float wall = pictureSize("mg1_mg1_back.png").width;
    const auto addWall = [&](float x, int z) {
        addSprite(stands, "mg1_mg1_back.png", {.at = Point{x, kWallY * unit()}, .anchor = {0, 0}, .z = z});
    };
    addSeatBlock(stands, "mg1_mg1_chair1.png", {0, 480}, kSeatPitch, -3);
    addWall(0, -2);
    addWall(wall, -1);
    addSeatBlock(stands, "mg1_mg1_chair2.png", {0, 240}, kSeatPitch, -1);
    addSeatBlock(stands, "mg1_mg1_chair1.png", {340, 480}, kSeatPitch, -3);
    addWall(wall + wall / uiScale(), -1); // a picture's width further on, whatever the interface's scale
    addSeatBlock(stands, "mg1_mg1_chair3.png", {340, 240}, kSeatPitch, -1);

    const float strip = pictureSize("mg1_mg1_ground.png").width;
    for (int index = 0; index < 4; ++index) {
        constexpr float kStripsLeft = -200; // in points, whatever the window
        Sprite& ground =
            addSprite(stands, "mg1_mg1_ground.png", {.at = Point{index * strip + kStripsLeft, 83 * unit()}, .z = 1});
        // Fifty units of the strip's own points, which grow with the interface.
        addSprite(ground, "mg1_mg1_wire.png",
                  {.at = Point{}, .offset = {0, 50 * uiScale()}, .anchor = {0, 0}, .z = -1});
    }
}

void Mini_DropGame::Setting() {
    // The floor ends where the field wraps round, and the wall goes on down beside it.
    const float margin = m_field.x();
    const Size wall{margin, kWallTop * unit()};
    for (const float x : {-margin, kRulesField.width * unit()}) {
        if (margin > 0) m_field.add<ColorLayer>(kWallZ, kWallColor, 255, wall).setPosition({x, 0});
    }
    for (int lane = 0; lane < DropModel::kLaneCount; ++lane) {
        const Place onTile{.at = m_model.boxAt(lane) * unit(), .anchor = {0.5f, 0.2f}, .z = kBoxZ};
        addSprite(m_field, kTileFrame, {.at = units(m_model.laneX(lane), DropModel::kTileY), .z = kTileZ});
        m_lanes[lane] = {.bottle = &addSprite(m_field, "mg1_mg2_bottle.png", {.z = kBottleZ}),
                         .box = &addSprite(m_field, "mg1_mg1_box.png", onTile),
                         .arrow = &addSprite(m_field, "mg1_mg2_arrow.png", {.z = kArrowZ})};
    }
}

void Mini_DropGame::addButtons() {
    for (const HopButton& button : kHopButtons) {
        const float side = button.lanes < 0 ? -1 : 1;
        const Point at = onWindow(side < 0 ? 0 : 1, 0) + units(-side * button.fromEdge, 30);
        addButton(*this, button.frame, [this, &button] { m_model.hop(button.lanes); },
                  {.at = at, .scale = side, .z = kButtonZ}) // turned half round for the way left
            .withPressedScale(1);
        bindKey(button.key, at);
        if (std::abs(button.lanes) == 1) bindKey(side < 0 ? "Left" : "Right", at);
    }
}

void Mini_DropGame::step() {
    const DropModel::Events events = m_model.step();
    if (events.newWave) announceWave();
    if (events.landed) smashBottles();
    if (events.atGround) flashOnTiles();
    for (int lane = 0; lane < DropModel::kLaneCount; ++lane) {
        if (events.gone[lane]) m_flashes.putOut(lane); // the flash of the lane's number, whichever bottle lit it
    }
    if (events.putBack) m_flashes.putOutAll(); // he starts again on a clear field
    if (events.hit) {
        show_Result(kOutBanner);
        audio().playEffect("hit1.mp3");
        m_flashes.addEffect(events.hitAt * unit());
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
        arrow->setPosition(Point{0, windowSize().height} + units(m_model.laneX(lane), -kArrowsBelowTop));
        arrow->setScale(uiScale());
        arrow->run(warning());
    }
}

void Mini_DropGame::smashBottles() {
    audio().playEffect("bottle-fall.mp3");
    setScore(m_model.score());
}

/// Every frame that the bottles pass the tiles, each lights a fresh flash where it breaks.
void Mini_DropGame::flashOnTiles() {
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
