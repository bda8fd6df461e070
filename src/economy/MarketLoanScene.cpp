/*
 * Lets the player choose a tab, a pledge and then a loan. openTab loads m_pledges for the tab, a
 * tap on the list or the credit tab itself passes one to showOffer, and the take button asks for
 * confirmation before selectPopOK calls takeLoan on m_offered. A loan taken reloads the scene,
 * which reads the pledges and the loan slots again. The open tab is kept in the game state, so it
 * survives that reload.
 */
#include "economy/MarketLoanScene.h"

#include <algorithm>
#include <cmath>

#include "economy/Counter.h"
#include "state/Loans.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"

namespace mv::economy {

namespace {

constexpr std::string_view kTab = "mk-loan-tab.png";
constexpr std::string_view kOpenTab = "mk-recuirt-bt1.png";
// In the order of the LoanTab values from LOAN_TAB_PLAYERS on, since addTabs turns an index into a
// tab by adding the two.
constexpr Text kTabNames[] = {
    {"선수담보", "PLAYER"}, {"트로피담보", "TROPHY"}, {"부동산담보", "MORTGAGE"}, {"신용대출", "CREDIT"}};

/// A finger that travels further, in units, is scrolling.
constexpr float kTapSlack = 30;

} // namespace

MarketLoanScene::MarketLoanScene()
    : Screen(SCENE_LOAN),
      // Under the note, inside the frame's foot, which lies just above a 3:2 window's bottom edge.
      m_takeButton(addButton(m_panel, "ui-selectbt.png", [this] { BuyMenuSelect(); }, {.offset = {0, -112}, .z = 2})) {
    addTiledBackground(*this, 0, kMenuTiling);
    m_panel.setPosition(windowCentre() + units(120, -34));
    addTabs();
    addCreditDesk();

    const int tab = game().LoanTab;
    // A remembered value outside the range of tabs opens the credit tab.
    openTab(tab >= LOAN_TAB_PLAYERS && tab < LOAN_TAB_CREDIT ? static_cast<LoanTab>(tab) : LOAN_TAB_CREDIT);
    // A price of 0 marks a free slot, so the popup appears only when there is none left.
    if (std::ranges::all_of(game().Loan_Array, [](const loanStrt_& loan) { return loan.price != 0; })) {
        m_fullPopup.say(
            {.text = {"대출한도 초과.\n일단 갚고 다시 와.", "Too many loans\nYou can't get\nloans anymore."},
             .entrance = Entrance::None,
             .buttonSound = "back-button.mp3",
             .onOk = [this] { selectFullOK(); }});
    }
}

void MarketLoanScene::addTabs() {
    for (int index = 0; index < std::ssize(kTabNames); ++index) {
        const auto tab = static_cast<LoanTab>(LOAN_TAB_PLAYERS + index);
        Button& button =
            addButton(*this, kTab, [this, tab] { BigMenuSelect(tab); }, {.offset = {-195, 70 - 42.0f * index}, .z = 1});
        // The open tab is marked by a cover that fits it exactly.
        const Size tabSize = pictureSize(kTab);
        const Size coverSize = pictureSize(kOpenTab);
        m_openMarks.push_back(&addSprite(
            button, kOpenTab,
            {.scale = {tabSize.width / coverSize.width, tabSize.height / coverSize.height}, .z = 1, .visible = false}));
        // On the scene rather than the button, so that its z of 2 keeps it above the button and
        // the mark inside it.
        addLabel(*this, kTabNames[index], {.size = 18, .koreanSize = 13, .fit = {70, 0}},
                 {.offset = {-195, 72 - 42.0f * index}, .z = 2});
    }
}

void MarketLoanScene::addCreditDesk() {
    Node& gems = addGroup(m_creditDesk, {.offset = {0, 42}});
    addRays(gems, {.opacity = 150});
    addButton(gems, "ui-money-buygems_bt.png", [this] { BuyGemMenuSelect(); }, {.z = 1});
    gems.run(act::bob(10, 0.5f));
    addBanker(m_creditDesk, {.offset = {0, -132}, .scale = 1.1f});
}

void MarketLoanScene::openTab(LoanTab tab) {
    game().LoanTab = tab;
    for (int index = LOAN_TAB_PLAYERS; Sprite * mark : m_openMarks) mark->setVisible(index++ == tab);

    const bool onCredit = tab == LOAN_TAB_CREDIT;
    m_pledges = pledgesOn(game(), tab);
    // A press holds an index into the list that has just been replaced.
    m_press.reset();
    m_creditDesk.setVisible(onCredit);
    m_list.setVisible(!onCredit);
    if (!onCredit) m_list.fill(m_pledges);
    // Credit has no list to pick from, so its first pledge is offered at once; the other tabs
    // start with no offer.
    showOffer(onCredit && !m_pledges.empty() ? &m_pledges.front() : nullptr);
}

void MarketLoanScene::showOffer(const Pledge* pledge) {
    m_offered.reset();
    // The offer is a copy, so it does not depend on m_pledges later. A pledge worth nothing, or a
    // no from Loan_Enable, leaves it empty, and that hides the take button.
    if (pledge && pledge->terms.amount > 0 && Loan_Enable(game())) m_offered = *pledge;
    m_panel.present(m_offered ? m_offered->terms : LoanTerms{}, pledge, game().LoanTab == LOAN_TAB_CREDIT);
    m_takeButton.setVisible(m_offered.has_value());
}

void MarketLoanScene::touchesBegan(Touches touches) {
    if (!isReady() || m_press || isPopupOpen()) return;
    const Touch& touch = touches.front();
    if (const auto entry = m_list.entryAt(touch.location)) m_press = Press{touch, *entry};
}

void MarketLoanScene::touchesMoved(Touches touches) {
    for (const Touch& touch : touches) {
        if (!m_press || touch.id != m_press->start.id) continue;
        const Point way = touch.location - m_press->start.location;
        // The slack is scaled by the window's unit: at 2 it is 60, so a move of (36, 48) is
        // exactly 60 and still a tap, while (40, 50) is about 64 and drops the press.
        if (std::hypot(way.x, way.y) > kTapSlack * unit()) m_press.reset();
    }
}

void MarketLoanScene::touchesEnded(Touches /*touches*/) {
    // Taken out before the checks, so that no early return leaves an old press behind to block
    // touchesBegan.
    const std::optional<Press> press = std::exchange(m_press, std::nullopt);
    if (!isReady()) return;
    if (m_popup.isOpen()) return m_popup.close();
    if (!press) return;
    m_list.select(press->entry);
    showOffer(&m_pledges[press->entry]);
}

void MarketLoanScene::BigMenuSelect(LoanTab tab) {
    if (!isReady() || isPopupOpen()) return;
    audio().playEffect("button.mp3");
    openTab(tab);
}

void MarketLoanScene::BuyMenuSelect() {
    if (!isReady() || isPopupOpen()) return;
    audio().playEffect("button.mp3");
    m_popup.say({.text = {"진짜 받을거지?", "ARE YOU SURE?"},
                 .buttons = Message::Buttons::OkAndNo,
                 .entrance = Entrance::None,
                 .onOk = [this] { selectPopOK(); }});
}

void MarketLoanScene::selectPopOK() {
    if (!m_offered) return;
    if (!takeLoan(game(), *m_offered))
        return m_popup.say({.text = "You already\nhave max gold", .entrance = Entrance::None});
    audio().playEffect("buy-item.mp3");
    reset_gold();
    host().showachi(ACHI_LOAN_TAKEN);
    leaveTo(route::MarketLoanScene);
}

void MarketLoanScene::selectFullOK() {
    leaveTo(route::MarketBankScene);
}

void MarketLoanScene::BuyGemMenuSelect() {
    if (!isReady() || m_fullPopup.isOpen()) return;
    audio().playEffect("button.mp3");
    audio().playEffect("buy-item.mp3");
    leaveTo(route::MarketPaymentScene);
}

void MarketLoanScene::start_BackBt() {
    // Only m_popup holds the player here: with the full popup up, leaving stays possible.
    if (m_popup.isOpen()) return;
    audio().playEffect("back-button.mp3");
    leaveTo(route::MarketBankScene);
}

void MarketLoanScene::BackPressed() {
    if (!m_popup.isOpen()) return Screen::BackPressed();
    audio().playEffect("touch-start.mp3");
    m_popup.close();
}

void MarketLoanScene::plus_Bts() {
    if (!m_popup.isOpen()) Screen::plus_Bts();
}

} // namespace mv::economy
