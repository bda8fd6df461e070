/*
 * Shows a line of coloured balls and lets the player shoot the front one with the button or key of
 * its colour. The model decides whether a shot hits; fire then either scores, flashes and redraws
 * the line, or shakes it. Sprites belong to the model's ring slots, not to places in the line, so
 * a hit gives the front sprite a new colour and sends it to the back.
 */
#include "minigames/ColorLineGame.h"

#include <algorithm>

#include "minigames/FieldScenery.h"
#include "state/GameData.h"
#include "ui/Puppet.h"

namespace mv::minigames {

namespace {

using enum ColorLineModel::Ball;

enum Depth { kLandscapeZ, kFlashZ, kGunnerZ, kButtonZ };

// The number of triggers is also the number of colours the model draws from, counted from Blue.
// Two triggers must therefore cover Blue and Brown, or some front ball could not be shot.
constexpr ColorLineGame::Trigger kTwoTriggers[] = {{Brown, Red, 40, "Left"}, {Blue, Green, -40, "Right"}};
constexpr ColorLineGame::Trigger kFourTriggers[] = {
    {Brown, Brown, 40, "D"}, {Blue, Blue, 120, "F"}, {Green, Green, -120, "J"}, {Red, Red, -40, "K"}};

constexpr int kLineTiles = 12;
// Indexed by the Ball enumeration, so its order must follow that one: Blue takes picture 4, Brown
// 1, Green 3 and Red 2.
constexpr int kPictureOfColor[] = {4, 1, 3, 2};
constexpr Point kFrontBall{200, 200};
constexpr float kBallPitch = 60;
constexpr float kShakeStepSeconds = 0.1f;

Name ballFrame(ColorLineModel::Ball color) {
    return Name("mg1_mg3_ball{}.png", kPictureOfColor[color]);
}

Name buttonFrame(ColorLineModel::Ball color) {
    return Name("mg1_mg3_{}xbt.png", kPictureOfColor[color]);
}

/// On the tiles, a little sunk into them.
Point gunnerPlace() {
    return {50 * unit(), pictureSize("mg1_mg2_tile.png").height - 10 * unit()};
}

// Place 0 is the front at x 200; the last of the eight, place 7, stands at 200 + 7 * 60 = 620
// units.
Point placeInLine(int place) {
    return units(kFrontBall.x + kBallPitch * place, kFrontBall.y);
}

} // namespace

Mini_TwoColor::Mini_TwoColor() : ColorLineGame(kTwoTriggers, 1, ANI_BREATH_CARRY, FlashPool::Sizing::UiStart) {}

Mini_FourColor::Mini_FourColor()
    : ColorLineGame(kFourTriggers, game().GetPlayerInfo(game().MyTeam, game().TrainPlayerId).lv, ACT_WAIT,
                    FlashPool::Sizing::UiSwell) {}

ColorLineGame::ColorLineGame(std::span<const Trigger> triggers, int gunnerLevel, int idleCode,
                             FlashPool::Sizing flashSizing)
    : MiniGame(Backdrop::Sky, Booking::AtBanner),
      m_model(static_cast<int>(triggers.size()), gameRandom()),
      m_pPlayer(addPuppet(*this, {.id = game().TrainPlayerId, .team = game().MyTeam, .level = gunnerLevel},
                          {.at = gunnerPlace(), .z = kGunnerZ})),
      m_flashes(add<FlashPool>(kFlashZ, 4, 2.3f, flashSizing)) {
    // Twelve tiles, and more where a wide window would show the sky under the woods.
    const int tiles =
        std::max(kLineTiles, static_cast<int>(windowSize().width / pictureSize("mg1_mg2_tile.png").width) + 1);
    // Has to exist before the balls, which are added to its group.
    const Landscape landscape =
        addLandscape(*this, kLandscapeZ, {.tiles = 3, .mountains = 1, .woods = 2, .clouds = 1}, tiles);
    Move_Cloud(landscape);
    addTimeGauge(60);
    addScorePlate();
    for (int slot = 0; slot < ColorLineModel::kLength; ++slot) {
        // In the scenery: over its mountains and clouds, under its woods and tiles.
        m_balls[slot] = &addSprite(landscape.group, ballFrame(m_model.ball(slot)), {.at = placeInLine(slot), .z = 1});
    }
    arm(idleCode);
    Bt_Setting(triggers);
}

void ColorLineGame::Bt_Setting(std::span<const Trigger> triggers) {
    for (const Trigger& trigger : triggers) {
        // A negative x anchors the button to the right edge: -40 puts it 40 units in from there,
        // and 40 as far from the left.
        Button& button =
            addButton(*this, buttonFrame(trigger.color), [this, color = trigger.color] { fire(color); },
                      {.at = onWindow(trigger.x < 0 ? 1 : 0, 0), .offset = {trigger.x, 40}, .z = kButtonZ});
        button.setFrames(buttonFrame(trigger.color), buttonFrame(trigger.pressedColor));
        button.withPressedScale(1);
        bindKey(trigger.key, button.position());
    }
}

void ColorLineGame::fire(ColorLineModel::Ball color) {
    // A miss leaves the line and the score as they are. After a hit the model has already moved
    // up, so showLine below reads the new order.
    if (!m_model.shoot(color, gameRandom())) return shakeLine();
    setScore(score() + 1);
    m_flashes.addEffect(placeInLine(0));
    audio().playEffect("bat-gun.mp3");
    audio().playEffect("ball-pop.mp3");
    arm(ATK_GUN);
    showLine();
}

void ColorLineGame::arm(int code) {
    aniHero& gunner = m_pPlayer.hero();
    gunner.reset_Animation();
    gunner.skillObject(OBJ_MACHINEGUN);
    gunner.m_iAniCode = code;
}

void ColorLineGame::showLine() {
    for (int place = 0; place < ColorLineModel::kLength; ++place) {
        // With the head at slot 3, place 0 is slot 3 and place 7 is slot 2, where the newest ball
        // stands.
        Sprite& ball = *m_balls[m_model.slotOf(place)];
        ball.setFrame(ballFrame(m_model.ball(place)));
        ball.setPosition(placeInLine(place));
    }
}

void ColorLineGame::shakeLine() {
    // The swelling takes longer where the interface is scaled up.
    const auto swell = [](float scale) { return act::scaleTo(kShakeStepSeconds * uiScale(), scale * uiScale()); };
    const auto tilt = [](float degrees) { return act::rotateTo(kShakeStepSeconds, degrees); };
    // Every ball rattles with a throw of its own, all together.
    for (Sprite* ball : m_balls) {
        // The last swell and tilt restore normal size and angle. Position is left alone, so a hit
        // during the shaking can still move the balls up.
        ball->run(act::sequence({swell(1.3f), swell(0.7f), swell(1), tilt(20), tilt(-20), tilt(0)}));
        audio().playEffect("ball-throw.mp3");
    }
}

} // namespace mv::minigames
