#include "betting/BetWindow.h"

#include <fmt/format.h>

#include "betting/Bet.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Puppet.h"

namespace mv::betting {

namespace {

constexpr int kCallOff = kAllIn + 1;
constexpr float kFieldY = -13;
constexpr float kButtonsY = -86;
constexpr Scale kButtonScale{1, 1.2f};

float direction(BetSide side) {
    return side == BET_LEFT ? -1 : 1;
}

void addFigure(Node& plate, float x, std::string_view caption, const std::string& value, Color color) {
    addLabel(plate, caption, {.size = 8, .shadowOffset = 0.5f}, {.offset = {x, 10}});
    addLabel(plate, value, {.size = 16, .color = color}, {.offset = {x, -9}});
}

std::string stakeCaption(int tag) {
    return tag == kCallOff ? "CLOSE" : fmt::format("{:.0f}", game().MyGold * kStakeShares[tag - 1]);
}

} // namespace

BetWindow::BetWindow(std::function<void()> onStart, std::function<void()> onClose)
    : Popup(0.9f, {.dim = {150}}),
      m_onStart(std::move(onStart)),
      m_buttons(addGroup(body(), {.offset = {0, kButtonsY}})),
      m_pStakePopup(addGroup(*this, {.z = 2})) {
    addTitle("BETTING", titleStyle(24, kHoneyTitle));
    addCloseButton([this, onClose = std::move(onClose)] {
        if (!isChoosingStake()) onClose();
    });
    addSprite(body(), "ui-sc_game1.png", {.offset = {0, kFieldY}});
    addSprite(body(), "ui-vs.png", {.offset = {0, kFieldY}});
    addQuote(BET_LEFT);
    addQuote(BET_RIGHT);
    addBookmaker();
    showButtons();
}

void BetWindow::addQuote(BetSide side) {
    const Quote offer = quote(game(), side);
    const float way = direction(side);
    addSprite(body(), teamLogo(offer.team), {.offset = {75 * way, kFieldY}, .scale = 1.15f});
    addSprite(body(), Name("ui-rankicon_{}.png", offer.rank), {.offset = {143 * way, 59}, .scale = 0.85f});

    Node& plate = addGroup(body(), {.offset = {63 * way, 59}});
    addSprite(plate, "ui-pl_namebox.png", {.scale = {1.12f, 1.45f}});
    addSprite(plate, "tu-line1.png", {.scale = {1, 0.9f}});
    addFigure(plate, -30, "WIN\nRATE", fmt::format("{:.1f}%", offer.winRate), kWhite);
    addFigure(plate, 30, "EARININGS\nRATE", fmt::format("x{:.2f}", offer.odds), kTitleYellow);
}

void BetWindow::addBookmaker() {
    const Puppet::Cast model{.id = 1, .team = TYPE_MODEL - teamType(0)};
    addPuppet(*this, model, {.offset = {-198, -138}, .scale = 1.3f, .z = 1}).setFrozen(true);
    addSprite(*this, "ui-money1.png", {.offset = {196, -108}, .scale = 2, .z = 1});
}

void BetWindow::showButtons() {
    m_buttons.removeAllChildren();
    addBetButton(BET_LEFT);
    addBetButton(BET_RIGHT);
    if (game().betMoney < 1) return;
    const auto start = [this] {
        if (!isChoosingStake()) m_onStart();
    };
    addButton(m_buttons, "ui-mm-bt_6.png", start, {.scale = 1.2f}).withCaption("START", {.size = 18});
}

void BetWindow::addBetButton(BetSide side) {
    Node& group = addGroup(m_buttons, {.offset = {100 * direction(side), 0}});
    addButton(group, "mm-recuirt-bt1.png", [this, side] { betOn(side); }, {.scale = kButtonScale});

    const bool staked = game().betSig == side && !m_shownStake.empty();
    addLabel(group, "BETTING", {.size = staked ? 13.0f : 18.0f}, {.offset = {0, staked ? 8.0f : 2.0f}});
    if (!staked) return;
    addSprite(group, "ui-gold.png", {.offset = {-34, -5}, .scale = 0.6f});
    addLabel(group, m_shownStake, {.size = 13, .fit = {52, 0}}, {.offset = {0, -5}});
}

void BetWindow::betOn(BetSide side) {
    if (isChoosingStake()) return;
    chooseSide(game(), side);
    showButtons();
    SetCost();
}

void BetWindow::SetCost() {
    addDimmer(m_pStakePopup, -1, 220);
    for (int tag = 1; tag <= kCallOff; ++tag) {
        const int row = (tag - 1) / 2;
        const Point offset{tag % 2 == 1 ? -66.0f : 66.0f, 62.0f - 46 * row};
        Button& button = addButton(m_pStakePopup, "ui-box.png", [this, tag] { Betting_Menu(tag); },
                                   {.offset = offset, .scale = 1.5f});
        button.withPressedScale(1).pressedPicture().setColor(kRed);
        if (tag == kCallOff) {
            button.withCaption(stakeCaption(tag));
        } else {
            button.withCaption(stakeCaption(tag), {.size = 15, .fit = {46, 0}});
            addSprite(button, "ui-gold.png", {.offset = {-31, 0}, .scale = 0.65f});
        }
    }
}

void BetWindow::Betting_Menu(int tag) {
    if (tag == kCallOff) {
        clearBet(game());
        game().betTag = 0;
        m_shownStake.clear();
    } else {
        m_shownStake = chooseStake(game(), tag);
    }
    closeStakes();
    showButtons();
}

} // namespace mv::betting
