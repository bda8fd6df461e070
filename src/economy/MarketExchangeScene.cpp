/*
 * Trades gold and jewels at a counter with two tabs, one per direction. Choosing a tab sets
 * m_direction, restocks the counter and clears the selection; choosing a box refills the bill; the
 * deal button hands the selected Trade to makeTrade and shows a refusal when it does not go
 * through. The selection itself lives in m_counter, and selectedTrade combines it with
 * m_direction, so the two must change together. While the refusal is open no choice or trade is
 * taken, and a touch closes it.
 */
#include "economy/MarketExchangeScene.h"

#include <fmt/format.h>

#include "ui/Backdrops.h"
#include "ui/Flourishes.h"

namespace mv::economy {

namespace {

constexpr float kLeftX = Counter::kMiddleX - 80;
constexpr float kRightX = Counter::kMiddleX + 80;
constexpr float kGemButtonDelay = 0.5f;

/// How the counter looks in one direction.
struct Side {
    std::string_view payIcon;
    std::string_view getIcon;
    // In step with pictures: box n offers jewels[n] under pictures[n], and selectedTrade looks the
    // amount up by the same n.
    std::array<int, 3> jewels;
    std::array<const char*, 3> pictures;
};

// Indexed by the value of Direction, so the rows must keep the order of the enum; m_tabs relies on
// the same order.
constexpr std::array<Side, 2> kSides{{
    {"ui-gold.png", "ui-jewel.png", kJewelsToBuy, {"mk-jewel1.png", "mk-jewel5.png", "mk-jewel6.png"}},
    {"ui-jewel.png", "ui-gold.png", kJewelsToSell, {"mk-money1.png", "mk-money2.png", "mk-money3.png"}},
}};

const Side& sideOf(Direction direction) {
    return kSides[static_cast<size_t>(direction)];
}

/// The boxes name what is on offer before the fee.
std::vector<Counter::Ware> waresOf(Direction direction) {
    const Side& side = sideOf(direction);
    std::vector<Counter::Ware> wares;
    for (const int jewels : side.jewels) {
        const int amount = direction == Direction::BuyJewels ? jewels : Trade{direction, jewels}.worth();
        // The number of wares so far is the index of the next picture, read before the push adds
        // one.
        wares.push_back({side.pictures[wares.size()], amount});
    }
    return wares;
}

Text refusalText(TradeResult result) {
    switch (result) {
        case TradeResult::TooLittleGold: return {"너 골드 좀\n사야겠다", "YOU DON'T\nHAVE ENOUGH\nGOLD"};
        case TradeResult::TooFewJewels: return {"너 보석 좀\n사야겠다", "YOU DON'T\nHAVE ENOUGH\nJEWEL"};
        case TradeResult::TooMuchGold: return {"보유골드 최대치를\n초과했어", "You already\nhave max GOLD"};
        case TradeResult::TooManyJewels: return {"보유보석 최대치를\n초과했어", "You already\nhave max jewel."};
        // Success has no words; the caller asks only after a failure.
        case TradeResult::Done: break;
    }
    return {};
}

} // namespace

MessagePrint MarketExchangeScene::refusalPrint() {
    constexpr float kInset = 8;   // of the button's foot above the panel's, clear of its frame
    constexpr float kMargin = 12; // above the message, as in every framed popup
    const float panel = 0.5f * pictureUnits("ui-info_back.png").height;
    // Twice its texels, and the message at 25 over the same factor, would stand larger on a 3:2 window than on a fine
    // one, the button over the message; both keep the sizes that they have on a fine window at every size.
    constexpr float kFine = 1.5f;
    constexpr float buttonScale = 2 / kFine;
    const float button = buttonScale * pictureUnits("ui-mm-bt_6.png").height;
    // The button stands inside the panel's foot, the message above it (smaller if it must be): on the panel's edge,
    // the button hung over the bill on small windows.
    const float buttonHead = kInset + button - panel / 2;
    // Heights are measured from the panel's centre. For a panel 200 tall and a button 40 tall,
    // buttonHead is 8 + 40 - 100 = -52 and the space above it ends at 100 - 12 = 88, so the text
    // centres at 18, a textRise of 0.09. The button's centre lies at -72, a buttonsDrop of 0.36.
    const float textMiddle = (panel / 2 - kMargin + buttonHead) / 2;
    return {.text = 25 / kFine,
            .koreanText = 25 / kFine,
            .buttonScale = buttonScale,
            .frame = MessageFrame{.textRise = textMiddle / panel, .buttonsDrop = 0.5f - (kInset + button / 2) / panel}};
}

MarketExchangeScene::MarketExchangeScene()
    : Screen(SCENE_EXCHANGE),
      m_counter(add<Counter>(1, waresOf(Direction::BuyJewels), Text{"환전", "TRADE"},
                             TextStyle{.size = 25, .koreanSize = 20})) {
    addTiledBackground(*this, 0, kMenuTiling);
    // SmallMenuSelect makes no click itself, as BigMenuSelect calls it too; the press is checked
    // and sounded here.
    m_counter.onBox = [this](int package) {
        if (acceptPress()) SmallMenuSelect(package);
    };
    m_counter.onDeal = [this] { TradeMenuSelect(); };

    m_tabs = {addTab(Direction::BuyJewels, kLeftX), addTab(Direction::SellJewels, kRightX)};
    addSprite(m_counter, "mk-main-box.png", {.offset = {Counter::kMiddleX, -46}, .scale = {1.25f, 0.75f}});
    addLabel(m_counter, {" !    수 수 료    :", " !   BANK FEE    :"}, {.size = 12},
             {.offset = {Counter::kMiddleX - 16, -46}});
    addLabel(m_counter, fmt::format("{}%", kExchangeFeePercent), {.size = 14, .color = kTitleYellow},
             {.offset = {Counter::kMiddleX + 48, -46}});
    addSprite(m_counter, "mk-paybox1.png", {.offset = Counter::kDealPlace, .z = -1});
    m_pay = addSum({"필요한 돈", "YOU PAY"}, kLeftX);
    m_get = addSum({"얻는 돈", "YOU GET"}, kRightX);

    // Needs both tabs and both sums in place, since it writes through their pointers; it also
    // fills in the opening bill.
    BigMenuSelect(Direction::BuyJewels);
    run(act::sequence({act::delay(kGemButtonDelay), act::call([this] { girl1(); })}));
}

MarketExchangeScene::Tab MarketExchangeScene::addTab(Direction direction, float x) {
    const auto choose = [this, direction] {
        if (acceptPress()) BigMenuSelect(direction);
    };
    // At their natural size: at 1.75 times the two tabs would overlap and run under the title.
    Button& tab = addButton(m_counter, "mk-recuirt-bt2.png", choose, {.offset = {x, 72}});
    Sprite& marker = addSprite(tab, "mk-recuirt-bt1.png", {.scale = {1.07f, 0.81f}, .z = 1});
    addSprite(tab, sideOf(direction).payIcon, {.offset = {-40, 1}, .z = 2});
    addSprite(tab, sideOf(direction).getIcon, {.offset = {40, 1}, .z = 2});
    return {&marker, &addSprite(tab, "mk-money-arrow2.png", {.offset = {0, 1}, .scale = 0.7f, .z = 2})};
}

MarketExchangeScene::Sum MarketExchangeScene::addSum(const Words& caption, float x) {
    Sprite& box = addSprite(m_counter, "mk-paybox.png", {.offset = {x, -79}});
    addLabel(box, caption, {.size = 12, .fit = {46, 0}}, {.offset = {-46, 1}});
    return {&addSprite(box, "ui-gold.png", {.offset = {-8, 1}, .scale = 0.8f}),
            &addLabel(box, 0, {.size = 17, .fit = {60, 0}}, {.offset = {64, 1}, .anchor = kRightMiddle})};
}

// Runs once, kGemButtonDelay after the scene is built, and hangs a bobbing button that leads to
// the jewel store.
void MarketExchangeScene::girl1() {
    // Over the banker's skirt.
    Node& lure = addGroup(m_counter, {.offset = Counter::kBankerFeet + Point{0, 86}, .z = 201});
    addRays(lure, {.scale = 0.85f});
    addButton(lure, "ui-money-buygems_bt.png",
              [this] {
                  if (acceptPress()) leaveTo(route::MarketPaymentScene);
              },
              {.z = 1});
    lure.run(act::bob(10, 0.5f));
}

bool MarketExchangeScene::acceptPress() {
    if (!isReady() || m_refusal.isOpen()) return false;
    audio().playEffect("button.mp3");
    return true;
}

void MarketExchangeScene::BigMenuSelect(Direction direction) {
    m_direction = direction;
    for (const Tab& tab : m_tabs) {
        // Compares addresses, so the loop must take the tabs by reference; a copy would match
        // nothing.
        const bool chosen = &tab == &m_tabs[static_cast<size_t>(direction)];
        tab.marker->setVisible(chosen);
        tab.arrow->setFrame(chosen ? "mk-money-arrow1.png" : "mk-money-arrow2.png");
    }
    m_pay.icon->setFrame(sideOf(direction).payIcon);
    m_get.icon->setFrame(sideOf(direction).getIcon);
    m_counter.stock(waresOf(direction));
    // An old choice could belong to the other direction's packages, so it is dropped. m_direction
    // is already set, which the bill needs.
    SmallMenuSelect(std::nullopt);
}

void MarketExchangeScene::SmallMenuSelect(std::optional<int> package) {
    m_counter.select(package);
    // The counter is updated first because selectedTrade reads the choice back from it. With no
    // choice, a trade of 0 jewels in the current direction feeds the bill.
    const Trade trade = selectedTrade().value_or(Trade{m_direction, 0});
    m_pay.amount->setText(fmt::format("-{}", trade.pay()));
    m_get.amount->setText(fmt::format("+{}", trade.get()));
}

std::optional<Trade> MarketExchangeScene::selectedTrade() const {
    const auto package = m_counter.selected();
    if (!package) return std::nullopt;
    return Trade{m_direction, sideOf(m_direction).jewels[*package]};
}

void MarketExchangeScene::TradeMenuSelect() {
    const auto trade = selectedTrade();
    // A press that cannot lead to a trade still clicks; the others get the sound of their outcome
    // instead.
    if (!isReady() || m_refusal.isOpen() || !trade) {
        audio().playEffect("button.mp3");
        return;
    }
    const TradeResult result = makeTrade(game(), *trade);
    if (result != TradeResult::Done) {
        audio().playEffect("buy-fail.mp3");
        return m_refusal.say({.text = refusalText(result), .entrance = Entrance::None});
    }
    // The selection stays after a trade, so another press repeats it.
    reset_gold();
    audio().playEffect("buy-item.mp3");
}

void MarketExchangeScene::DialogClose() {
    audio().playEffect("button.mp3");
    m_refusal.close();
}

void MarketExchangeScene::touchesEnded(Touches /*touches*/) {
    if (m_refusal.isOpen()) DialogClose();
}

void MarketExchangeScene::start_BackBt() {
    if (m_refusal.isOpen()) return;
    audio().playEffect("back-button.mp3");
    leaveTo(route::MarketBankScene);
}

void MarketExchangeScene::BackPressed() {
    // The back key closes an open refusal before it can leave the scene.
    if (!m_refusal.isOpen()) return Screen::BackPressed();
    DialogClose();
    audio().playEffect("touch-start.mp3");
}

void MarketExchangeScene::plus_Bts() {
    if (!m_refusal.isOpen()) Screen::plus_Bts();
}

} // namespace mv::economy
