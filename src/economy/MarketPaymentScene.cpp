/*
 * Sells jewel packages through the host's store. A press on the deal button only sends a request
 * for the selected package; the result arrives separately, when the scheduled BuyCheck finds a
 * delivery, clears the selection and reports it. BuyCheck also counts down the pause between
 * orders.
 */
#include "economy/MarketPaymentScene.h"

#include "economy/JewelPackages.h"
#include "ui/Backdrops.h"
#include "ui/SaveWarning.h"

namespace mv::economy {

namespace {

/// So that a double tap is one order.
constexpr int kBuyCooldownFrames = 60;

std::vector<Counter::Ware> packageWares() {
    std::vector<Counter::Ware> wares;
    // Names run from mk-jewel1.png up, and the box index later picks the package from
    // kJewelPackages.
    for (const int jewels : kJewelPackages) wares.push_back({fmt::format("mk-jewel{}.png", wares.size() + 1), jewels});
    return wares;
}

} // namespace

MarketPaymentScene::MarketPaymentScene()
    : Screen(SCENE_JEWEL_STORE),
      m_counter(add<Counter>(1, packageWares(), Text{"구매", "BUY"}, TextStyle{.size = 25})) {
    addTiledBackground(*this, 0, kMenuTiling);
    m_counter.onBox = [this](int package) { SmallMenuSelect(package); };
    m_counter.onDeal = [this] { TradeMenuSelect(); };
    schedule(&MarketPaymentScene::BuyCheck);
}

void MarketPaymentScene::SmallMenuSelect(int package) {
    if (!isReady()) return;
    audio().playEffect("button.mp3");
    m_counter.select(package);
}

void MarketPaymentScene::TradeMenuSelect() {
    audio().playEffect("button.mp3");
    if (!isReady()) return;
    audio().playEffect("buy-item.mp3");
    // Set to 60 by a press and lowered by one per BuyCheck, it lets the next press through after
    // 60 calls.
    if (m_iBuyCooldown > 0) return;
    m_iBuyCooldown = kBuyCooldownFrames;
    if (const auto package = m_counter.selected())
        requestPurchasing(game(), host(), saveFolder(), kJewelPackages[*package]);
}

void MarketPaymentScene::BuyCheck() {
    if (m_iBuyCooldown > 0) --m_iBuyCooldown;

    const Delivery delivery = collectPurchase(game(), host(), saveFolder());
    if (delivery == Delivery::None) return;
    // A delivery other than Saved is still shown, but reported as not saved.
    reportSave(delivery == Delivery::Saved);
    m_counter.select(std::nullopt);
    reset_gold();
    audio().playEffect("buy-item.mp3");
}

void MarketPaymentScene::start_BackBt() {
    audio().playEffect("back-button.mp3");
    leaveByTransit(SCENE_MAIN_MENU_FROM_MARKET);
}

void MarketPaymentScene::BackPressed() {
    audio().playEffect("touch-start.mp3");
    Screen::BackPressed();
}

} // namespace mv::economy
