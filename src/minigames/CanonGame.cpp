#include "minigames/CanonGame.h"

#include "engine/FrameTime.h"
#include "minigames/FieldScenery.h"
#include "state/GameData.h"

namespace mv::minigames {

namespace {

constexpr std::string_view kBallFrame = "mg1_mg3_ball2.png";
/// How long a ball that has flown out of play takes to fade, on a window wider than the field.
constexpr int kFadeFrames = 15;

Puppet& addGunner(Node& parent) {
    Puppet& gunner = addPuppet(parent, {.id = CHAR_MERCENARY_5, .team = game().MyTeam, .side = 2},
                               {.at = CanonModel::kGunner * unit(), .z = 4});
    gunner.hero().getObject(OBJ_MACHINEGUN, 1, 1);
    return gunner;
}

CanonModel::Sizes measure(Puppet& gunner) {
    return {.muzzleHeight = gunner.hero().m_pBody->height() * uiScale() / unit(),
            .ball = pictureSize(kBallFrame) * (1 / unit())};
}

} // namespace

CanonGame::CanonGame()
    : MiniGame(Backdrop::Sky, Booking::AtBanner), m_pHero(addGunner(*this)), m_model(gameRandom(), measure(m_pHero)) {
    addLandscape(*this, 0, {.tiles = 2, .mountains = 0, .woods = 1, .clouds = 1}, kFieldTiles);
    for (Sprite*& ball : m_balls) ball = &addSprite(*this, kBallFrame, {.z = 2, .visible = false});
    addTimeGauge(30);
    addScorePlate();
    schedule(&CanonGame::Count);
}

void CanonGame::Count() {
    aniHero& gunner = m_pHero.hero();
    if (m_model.step()) {
        gunner.reset_Animation();
        gunner.m_iAniCode = ATK_GUN;
        audio().playEffect("bat-gun.mp3");
    }
    gunner.Play_Animation(); // on top of the puppet's own step: he moves at double speed

    for (int i = 0; i < CanonModel::kBallCount; ++i) showBall(i);
}

void CanonGame::showBall(int index) {
    const CanonModel::Ball& ball = m_model.balls()[index];
    Sprite& sprite = *m_balls[index];
    if (ball.flying) {
        if (!m_inPlay[index]) sprite.stopAllActions();
        sprite.show();
        sprite.setOpacity(255);
        sprite.setPosition(ball.position * unit());
    } else if (m_inPlay[index]) {
        // Out of play: beyond the field it flies on, fading, and the bat no longer reaches it.
        const float seconds = static_cast<float>(kFadeFrames) / kFramesPerSecond;
        sprite.run(act::moveBy(seconds, ball.velocity * (kFadeFrames * unit())));
        sprite.run(act::sequence({act::fadeOut(seconds), act::call([&sprite] { sprite.hide(); })}));
    }
    m_inPlay[index] = ball.flying;
}

void CanonGame::touchesBegan(Touches touches) {
    for (Point hit : m_model.bat(touches.front().location / unit())) {
        audio().playEffect("bat-hit.mp3");
        m_flashes.addEffect(hit * unit());
    }
    for (int i = 0; i < CanonModel::kBallCount; ++i) {
        if (m_inPlay[i] && !m_model.balls()[i].flying) m_balls[i]->hide();
        m_inPlay[i] = m_model.balls()[i].flying;
    }
    setScore(m_model.score());
}

} // namespace mv::minigames
