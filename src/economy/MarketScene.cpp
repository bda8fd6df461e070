#include "economy/MarketScene.h"

#include <algorithm>

#include "state/Market.h"
#include "ui/Backdrops.h"
#include "ui/Puppet.h"

namespace mv::economy {

namespace {

constexpr std::string_view kPlayerStall = "mk-player.png";
constexpr std::string_view kNewBadge = "mk-new.png";

/// The stalls stand a little more than their width apart, a quarter of their height below the middle.
Point stallPlace(int stall) {
    const Size size = pictureUnits(kPlayerStall);
    return {1.1f * size.width * stall, -0.25f * size.height};
}

/// During it only the player market is open.
bool isMarketLesson() {
    return game().tutorialStage == TUTORIAL_STATUS;
}

/// The agent at work, or the sign that he has put up in his place.
void staffPlayerStall(Node& stall) {
    if (hasMarketOffers(game())) {
        const Size size = pictureUnits(kPlayerStall);
        // On the stall's counter, his cap under its awning.
        Puppet& agent = addPuppet(stall, {.id = CHAR_MERCENARY_3, .team = game().MyTeam},
                                  {.offset = {-0.1f * size.width, -0.45f * size.height}, .z = 1});
        agent.hero().m_iAniCode = ANI_JOB;
    } else {
        addSprite(stall, "mk-recruiting.png", {.z = 1});
    }
    // At the stall's lower left corner, but inside the window, whose edges are that close on the smallest ones.
    const Size badge = pictureUnits(kNewBadge);
    const Size window = windowSize() * (1 / unit());
    const Point corner = stallPlace(-1) + Point{-1.5f * badge.width, -2 * badge.height};
    const Point inside{std::max(corner.x, (badge.width - window.width) / 2),
                       std::max(corner.y, (badge.height - window.height) / 2)};
    if (game().MarketNew > 0) addSprite(stall, kNewBadge, {.offset = inside - stallPlace(-1), .z = 2});
}

} // namespace

MarketScene::MarketScene() : Screen(SCENE_MARKET) {
    addTiledBackground(*this, 0, kMenuTiling);
    staffPlayerStall(addButton(*this, kPlayerStall, [this] { PlayerSelect(); }, {.offset = stallPlace(-1)}));
    addButton(*this, "mk-weapon.png", [this] { visit(route::MaketWeaponScene); }, {.offset = stallPlace(0)});
    addButton(*this, "mk-bank.png", [this] { visit(route::MarketBankScene); }, {.offset = stallPlace(1)});
}

void MarketScene::PlayerSelect() {
    audio().playEffect("button.mp3");
    if (hasMarketOffers(game())) {
        if (isReady()) leaveTo(route::MarketPlayerScene);
    } else if (!m_popup.isOpen()) {
        m_popup.say({.text = {"선수모집을 하고와", "NEED TO RECRUIT\nPLAYER FIRST"},
                     .entrance = Entrance::None,
                     .buttonSound = "back-button.mp3"});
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
