/*
 * Runs a lobby with three desks: two buttons leave for other scenes, and the middle one opens the
 * fund form in place. An amount goes from the keypad into m_typedAmount, by the keypad's OK into
 * m_deposit, and by the form's OK into openFund. The desks and panels, apart from the form's gold
 * button, take presses through acceptPanelPress, which turns them down while a message is up.
 * Refusals share one message popup, which the next touch closes.
 */
#include "economy/MarketBankScene.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "economy/Borrowing.h"
#include "economy/FundSale.h"
#include "ui/Backdrops.h"
#include "ui/TopMenuLayer.h"

namespace mv::economy {

namespace {

constexpr std::string_view kFundDesk = "mk-fun-bt.png";

/// The desks stand a little more than their width apart, a button and a half under the top edge; but our buttons
/// are tall, and on the squarer windows that would put their lower part off the bottom edge, so there they stand on
/// it.
Point deskPlace(int desk) {
    // Offsets run from the window's centre with y upwards, and the larger height wins. With a half
    // window of 160 units, a button 100 tall gets max(10, -110) = 10; one 200 tall gets max(-140,
    // -60) = -60, its foot exactly on the edge at -160.
    const Size size = pictureUnits(kFundDesk);
    const float halfWindow = windowSize().height / unit() / 2;
    return {1.1f * size.width * desk, std::max(halfWindow - 1.5f * size.height, size.height / 2 - halfWindow)};
}

} // namespace

MarketBankScene::MarketBankScene() : Screen(SCENE_BANK) {
    // The loan scene opens on this remembered tab, so passing through the lobby returns it to the
    // first one.
    game().LoanTab = LOAN_TAB_PLAYERS;
    hearTakenTouchesEnd(); // a press on a button closes the message too
    addTiledBackground(*this, 0, kMenuTiling);
    const auto wayTo = [this](Route desk) {
        return [this, desk] {
            if (MenuSelect()) leaveTo(desk);
        };
    };
    addButton(*this, "mk-ex-bt.png", wayTo(route::MarketExchangeScene), {.offset = deskPlace(-1)});
    addButton(*this, kFundDesk, [this] { offerFund(); }, {.offset = deskPlace(0)});
    addButton(*this, "mk-lo-bt.png", wayTo(route::MarketLoanScene), {.offset = deskPlace(1)});

    addTitleRibbon(m_fundTitle, "FUND", true, false);
    m_fundTitle.hide();
    wirePanels();
}

void MarketBankScene::wirePanels() {
    m_form.onCancel = m_keypad.onCancel = [this] {
        if (acceptPanelPress()) showPanel(nullptr);
    };
    // The gold button still answers under a message, which the same touch closes.
    m_form.onGold = [this] {
        audio().playEffect("button.mp3");
        showPanel(&m_keypad);
    };
    m_form.onOk = [this] { signUp(); };
    m_keypad.onDigit = [this](int digit) { number_menu(appendDigit(m_typedAmount, digit, game().MyGold)); };
    // Integer division drops the last digit: 123 becomes 12, and 0 stays 0.
    m_keypad.onBackspace = [this] { number_menu(m_typedAmount / 10); };
    m_keypad.onOk = [this] {
        if (!acceptPanelPress()) return;
        m_deposit = m_typedAmount;
        m_form.showAmount(m_deposit);
        showPanel(&m_form);
    };
}

bool MarketBankScene::MenuSelect() {
    // The click comes last, so a press turned down by the first two checks makes no sound.
    return isReady() && !isPanelOpen() && acceptPanelPress();
}

bool MarketBankScene::acceptPanelPress() {
    if (m_message.isOpen()) return false;
    audio().playEffect("button.mp3");
    return true;
}

void MarketBankScene::offerFund() {
    if (!MenuSelect()) return;
    if (hasRunningFund(game())) return refuse({"너는 이미 펀드에\n가입되어 있어", "You already\nhave fund account."});
    if (!isFundOnSale(game()))
        return refuse({"다음 정규시즌에\n다시 판매할꺼야", "Closed until\nnext regular\nseason."});
    showPanel(&m_form);
}

void MarketBankScene::showPanel(Popup* panel) {
    // Both close first, so the form and the keypad do not show together.
    m_form.close();
    m_keypad.close();
    if (panel) {
        panel->open(Entrance::None);
        m_fundTitle.show();
    }
    topBar().setTitleVisible(panel == nullptr);
}

void MarketBankScene::number_menu(int amount) {
    if (!acceptPanelPress()) return;
    m_typedAmount = amount;
    m_keypad.showAmount(amount);
}

void MarketBankScene::signUp() {
    if (!acceptPanelPress()) return;
    if (m_deposit == 0) return refuse({"숫자를 입력해", "Input number"});
    // An amount equal to kMinFundDeposit passes; zero has had its own message above.
    if (m_deposit < kMinFundDeposit) {
        return refuse({fmt::format("{}이상의 숫자를 입력해", kMinFundDeposit),
                       fmt::format("Input number\nmore than {}", kMinFundDeposit)});
    }
    audio().playEffect("buy-item.mp3");
    openFund(game(), m_deposit);
    reset_gold();
    showPanel(nullptr);
    host().showachi(ACHI_FUND_JOINED);
}

void MarketBankScene::refuse(const Words& text) {
    m_message.say({.title = {"안돼", "NONONONONO"}, .text = text, .entrance = Entrance::None});
    m_messageJustSaid = true;
}

// The press that leads to refuse also ends here, because the constructor asked for touches that
// buttons took. That first end only clears the flag; the next one closes the message.
void MarketBankScene::touchesEnded(Touches /*touches*/) {
    // Not the press that has just said it.
    if (!std::exchange(m_messageJustSaid, false)) m_message.close();
}

void MarketBankScene::start_BackBt() {
    if (isFormOpen()) return;
    audio().playEffect("back-button.mp3");
    leaveByTransit(SCENE_MAIN_MENU_FROM_MARKET);
}

void MarketBankScene::BackPressed() {
    if (!isPanelOpen()) return Screen::BackPressed();
    audio().playEffect("touch-start.mp3");
    m_message.close();
    m_form.close();
    m_keypad.close();
}

void MarketBankScene::plus_Bts() {
    if (!isFormOpen()) Screen::plus_Bts();
}

} // namespace mv::economy
