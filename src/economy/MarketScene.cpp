#include "economy/MarketScene.h"

#include "state/Market.h"
#include "ui/Backdrops.h"
#include "ui/Puppet.h"

namespace mv::economy {

namespace {

constexpr float kStallPitch = 154;
constexpr float kStallY = -26;

/// During it only the player market is open.
bool isMarketLesson() {
    return game().tutorialStage == TUTORIAL_STATUS;
}

/// The agent at work, or the sign that he has put up in his place.
void staffPlayerStall(Node& stall) {
    if (hasMarketOffers(game())) {
        Puppet& agent = addPuppet(stall, {.id = CHAR_MERCENARY_3, .team = game().MyTeam},
                                  {.offset = {-4, -40}, .scale = 0.62f, .z = 1});
        agent.hero().m_iAniCode = ANI_JOB;
    } else {
        addSprite(stall, "mk-recruiting.png", {.offset = {0, 4}, .z = 1});
    }
    if (game().MarketNew > 0) addSprite(stall, "mk-new.png", {.offset = {-46, -26}, .z = 2});
}

} // namespace

MarketScene::MarketScene() : Screen(SCENE_MARKET) {
    addTiledBackground(*this);
    staffPlayerStall(
        addButton(*this, "mk-player.png", [this] { PlayerSelect(); }, {.offset = {-kStallPitch, kStallY}}));
    addButton(*this, "mk-weapon.png", [this] { visit(route::MaketWeaponScene); }, {.offset = {0, kStallY}});
    addButton(*this, "mk-bank.png", [this] { visit(route::MarketBankScene); }, {.offset = {kStallPitch, kStallY}});
}

void MarketScene::PlayerSelect() {
    audio().playEffect("button.mp3");
    if (hasMarketOffers(game())) {
        if (isReady()) leaveTo(route::MarketPlayerScene);
    } else if (!m_popup.isOpen()) {
        m_popup.say({.text = {"선수모집을 하고와", "NEED TO RECRUIT\nPLAYER FIRST"}, .buttonSound = "back-button.mp3"});
    }
}

void MarketScene::visit(Route stall) {
    if (isMarketLesson()) return;
    audio().playEffect("button.mp3");
    if (isReady() && !m_popup.isOpen()) leaveTo(stall);
}

void MarketScene::start_BackBt() {
    if (isMarketLesson() || m_popup.isOpen()) return;
    audio().playEffect("back-button.mp3");
    leaveByTransit(SCENE_MAIN_MENU_FROM_MARKET);
}

void MarketScene::BackPressed() {
    m_popup.isOpen() ? m_popup.close() : Screen::BackPressed();
}

void MarketScene::plus_Bts() {
    if (!isMarketLesson() && !m_popup.isOpen()) Screen::plus_Bts();
}

} // namespace mv::economy
