#include "minigames/MoleGame.h"

#include <algorithm>

#include "state/GameData.h"

namespace mv::minigames {

namespace {

constexpr std::string_view kGroundSheet = "MyGround_1_";
constexpr float kGroundScale = 0.6f;
constexpr float kRunnerScale = 0.5f;
constexpr int kShadowOpacity = 85;

void addGround(Node& parent) {
    loadSheet(kGroundSheet);
    // A wide window would show black beside the ground at its own scale.
    const float scale = std::max(kGroundScale, windowSize().width / pictureSize("ground_1_0.png").width);
    addSprite(parent, "ground_1_0.png", {.at = onWindow(0.5f, 0), .anchor = kBottomMiddle, .scale = scale});
}

/// A runner's body picture at its natural size, in units: the box that a tap must hit, and the columns' pitch.
Size bodyOf(Puppet& runner) {
    return runner.hero().m_pBody->contentSize() * (uiScale() / unit());
}

} // namespace

MoleGame::MoleGame() : MiniGame(Backdrop::None, Booking::AtOnce), m_model(gameRandom(), bodyOf(*m_runners.front())) {
    addGround(*this);
    addTimeGauge(50, {}, 2 * unit());
    addScorePlate();
    showPack();
    schedule(&MoleGame::Game_Cont);
}

/// Fresh runners take the place of the last round's runners and tombstones.
MoleGame::Pack MoleGame::raisePack() {
    m_field.removeAllChildren();
    Pack pack{};
    for (int i = 0; i < MoleModel::kPackSize; ++i) {
        pack[i] = &addPuppet(m_field, {.id = CHAR_MERCENARY_3, .team = game().MyTeam, .side = 2},
                             {.scale = kRunnerScale, .z = i % MoleModel::kRows});
        pack[i]->hero().m_iAniCode = MOVE_RUN;
        pack[i]->hero().m_pShadow->show();
    }
    return pack;
}

void MoleGame::Game_Cont() {
    const MoleModel::Events events = m_model.step();
    if (events.cheer) audio().playEffect("Crowd-go.mp3");
    if (events.restart) m_runners = raisePack();
    showPack();
}

void MoleGame::showPack() {
    for (int i = 0; i < MoleModel::kPackSize; ++i) {
        const MoleModel::Mole& mole = m_model.pack()[i];
        m_runners[i]->setPosition(mole.feet * unit());
        aniHero& runner = m_runners[i]->hero();
        if (mole.down) runner.m_iAniCode = ACT_DEAD;
        runner.m_pShadow->setOpacity(mole.down ? 255 : kShadowOpacity); // the shadow turns into the tombstone
    }
}

void MoleGame::touchesBegan(Touches touches) {
    const int hits = m_model.tap(touches.front().location / unit());
    if (hits == 0) return;
    for (int hit = 0; hit < hits; ++hit) audio().playEffect("hit1.mp3"); // a smack for each one knocked down
    setScore(m_model.score());
}

void MoleGame::Next_Round() {
    unloadSheet(kGroundSheet);
    MiniGame::Next_Round();
}

} // namespace mv::minigames
