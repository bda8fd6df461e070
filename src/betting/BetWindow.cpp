#include "betting/BetWindow.h"

#include <fmt/format.h>

#include "betting/Bet.h"
#include "ui/Backdrops.h"
#include "ui/Badges.h"
#include "ui/Puppet.h"

namespace mv::betting {

namespace {

constexpr int kCallOff = kAllIn + 1;
constexpr float kWindowScale = 0.75f;
constexpr std::string_view kWindowPicture = "ui-info_back.png";
/// The scale at which a picture stands at its natural size on a fine window, where the betting window is drawn finest.
constexpr float kFine = 1.5f;
constexpr std::string_view kStart = "mm-recuirt-bt2.png";
constexpr std::string_view kBet = "mm-recuirt-bt1.png";
constexpr std::string_view kField = "ui-sc_game1.png";
constexpr std::string_view kQuotePlate = "ui-pl_namebox.png";

float direction(BetSide side) {
    return side == BET_LEFT ? -1 : 1;
}

/// A fifth of the window's picture from the middle, whatever the window's own scale: the right-hand logo and plate.
float quoteX() {
    return 0.2f * pictureUnits(kWindowPicture).width;
}

Size quotePlate() {
    return {0.8f * pictureUnits(kQuotePlate).width, pictureUnits(kQuotePlate).height};
}

/// The middle of the plates, just above the field.
float quoteRowY() {
    return pictureUnits(kField).height / 2 + 5.5f + quotePlate().height / 2;
}

/// A caption at the top of the plate and its value at the bottom, both growing with the plate.
void addFigure(Node& plate, Size cell, float x, std::string_view caption, const std::string& value, Color color) {
    const float height = pictureUnits(kQuotePlate).height;
    // Written on the plate, in its measure: the plate's UI scale undoes the division by it, so they keep their size
    // beside the plate on every window, as a bar's level and the names under the faces do.
    addLabel(plate, caption, {.size = 5, .fit = {cell.width - 4, height / 2 - 2}}, {.offset = {x, height / 4}});
    addLabel(plate, value, {.size = 10, .color = color}, {.offset = {x, -height / 4}});
}

/// Scales and moves a puppet so that one of its parts has this middle and width on the window.
void fitPart(Puppet& puppet, std::string_view frame, Point middle, float width) {
    struct Seen {
        Point middle;
        float width = 0;
    };
    const auto look = [&] {
        Seen seen;
        puppet.walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            // The first shown: the rig keeps hidden copies of some parts, and may lay a copy over one.
            if (!sprite || sprite->frameName() != frame || seen.width > 0) return;
            const Rect box = node.worldBox();
            const Node& parent = *puppet.parent();
            seen = {parent.convertToLocal(box.centre()),
                    distance(parent.convertToLocal(box.origin()), parent.convertToLocal({box.right(), box.y}))};
        });
        return seen;
    };
    const float grow = width / look().width;
    puppet.setScale(puppet.scaleX() * grow, puppet.scaleY() * grow);
    puppet.setPosition(puppet.position() + puppet.parent()->convertToLocal(middle) - look().middle);
}

/// Her head and cap tilt a little, and her hands, one of them waving the slip, turn well back.
void strikeBookmakersPose(rig::Figure& figure) {
    constexpr float kHeadTurn = -5;
    constexpr float kHandTurn = -40;
    figure.m_pBody->setRotation(0);
    figure.m_pHead->setRotation(kHeadTurn);
    const bool capOnHead = figure.m_pCap->parent() == figure.m_pHead;
    figure.m_pCap->setRotation(capOnHead ? 0 : kHeadTurn);
    figure.m_pLeftHand->setFrame("lhands30-1-2.png");
    figure.m_pLeftHand->setRotation(kHandTurn);
    figure.m_pRightHand->setRotation(kHandTurn);
}

std::string stakeCaption(int tag) {
    return tag == kCallOff ? "CLOSE" : fmt::format("{:.0f}", game().MyGold * kStakeShares[tag - 1]);
}

} // namespace

BetWindow::BetWindow(std::function<void()> onStart, std::function<void()> onClose)
    : m_onStart(std::move(onStart)),
      m_window(add<Popup>(0, kWindowScale, PopupLook{.dim = {150}})),
      // Over the foot of the field.
      m_buttons(addGroup(m_window.body(), {.offset = {0, -1.9f * pictureUnits(kStart).height}, .z = 1})),
      // Over the window, with its own dim; the money stands over that.
      m_pStakePopup(addGroup(*this, {.at = windowCentre(), .z = 1})) {
    Node& body = m_window.body();
    // Level with the plates, at the size that it has on a fine window on every window: at the top edge it would touch
    // the frame, and set finer only on finer windows it stood larger on a 3:2 window than on a 16:9 one.
    addLabel(body, "BETTING", titleStyle(25 / kFine, kHoneyTitle), {.offset = {0, quoteRowY()}});
    // Near the top right corner: 0.4 of the whole picture out, then 1.3 of its own size back in, the same way up.
    // Across it would stand over the end of the right-hand plate, so it stands just beyond that.
    const Size out = pictureUnits(kWindowPicture) * 0.4f;
    const Size close = pictureUnits("ui-close.png");
    addButton(body, "ui-close.png", std::move(onClose),
              {.offset = {quoteX() + quotePlate().width / 2 + close.width / 2 + 1, out.height - 1.3f * close.height},
               .z = 1});
    addSprite(body, kField);
    addSprite(body, "ui-vs.png");
    addQuote(BET_LEFT);
    addQuote(BET_RIGHT);
    addBookmaker();
    showButtons();
}

void BetWindow::open() {
    m_window.open(Entrance::None);
    m_money->show();
}

void BetWindow::close() {
    m_window.close();
    m_money->hide();
}

void BetWindow::addQuote(BetSide side) {
    const Quote offer = quote(game(), side);
    const float way = direction(side);
    const float x = quoteX() * way;
    Node& body = m_window.body();
    addSprite(body, teamLogo(offer.team), {.offset = {x, 0}});
    // On the window's top corners, just above the close button on the right; as large on every window.
    const Size window = pictureUnits(kWindowPicture) * kWindowScale;
    addSprite(body, Name("ui-rankicon_{}.png", offer.rank),
              {.offset = {(window.width / 2 + 2) * way, window.height / 2 + 4}, .scale = 0.85f / kFine});

    const Size plateSize = quotePlate();
    Node& plate = addGroup(body, {.offset = {x, quoteRowY()}});
    addSprite(plate, kQuotePlate, {.scale = {0.8f, 1}});
    addSprite(plate, "tu-line1.png", {.scale = {1, 0.9f}});
    const Size cell{plateSize.width / 2, plateSize.height};
    addFigure(plate, cell, -plateSize.width / 4, "WIN\nRATE", fmt::format("{:.1f}%", offer.winRate), kWhite);
    addFigure(plate, cell, plateSize.width / 4, "EARININGS\nRATE", fmt::format("x{:.2f}", offer.odds), kTitleYellow);
}

void BetWindow::addBookmaker() {
    // She leans in from the lower left corner, her body at twice the UI scale, and the money stands in the other,
    // over the stakes.
    constexpr std::string_view kBody = "body30-4-1.png";
    const Puppet::Cast model{.id = 1, .team = TYPE_MODEL - teamType(0)};
    // Just behind the window, and so under the stakes' dim: in front, at 960x640 her hair would lie over the left
    // bet button.
    Puppet& bookmaker = addPuppet(m_window, model, {.z = -1});
    bookmaker.unscheduleAll(); // she holds her pose
    strikeBookmakersPose(bookmaker.hero());
    const Size body = pictureSize(kBody);
    fitPart(bookmaker, kBody, {0.5f * body.width, 0.7f * body.height}, 2 * body.width);

    const Size money = pictureUnits("ui-money1.png");
    const Size window = windowSize() * (1 / unit());
    m_money = &addSprite(*this, "ui-money1.png",
                         {.at = windowCentre(),
                          .offset = {window.width / 2 - 0.6f * money.width, 0.8f * money.height - window.height / 2},
                          .scale = 2,
                          .z = 2,
                          .visible = false});
}

// The bet buttons and START keep their size on finer windows: set finer, a bet button could not hold its caption
// over its stake.
void BetWindow::showButtons() {
    m_buttons.removeAllChildren();
    addBetButton(BET_LEFT);
    addBetButton(BET_RIGHT);
    // A stake that came to nothing takes START away, or a watched game could begin with nothing on it.
    if (game().betMoney < 1) return;
    const auto start = [this] {
        if (!isChoosingStake()) m_onStart();
    };
    addButton(m_buttons, kStart, start).withCaption("START", {.size = 15});
}

void BetWindow::addBetButton(BetSide side) {
    // Beside START, a twentieth of its width from it.
    const Size bet = pictureUnits(kBet);
    const float away = 0.55f * pictureUnits(kStart).width + bet.width / 2;
    Node& group = addGroup(m_buttons, {.offset = {away * direction(side), 0}});
    addButton(group, kBet, [this, side] { betOn(side); });

    // The amount moves with the side at once, not at the next stake: the back key can close the stakes unchosen, and it
    // would be left on a team that the bet is no longer on.
    const bool staked = game().betSig == side && !m_shownStake.empty();
    // With an amount under it, the caption rises a quarter, or the two would overlap.
    addLabel(group, "BETTING", {.size = 14}, {.offset = {0, staked ? bet.height / 4 : 0}});
    const float y = -bet.height / 4;
    if (!staked) return;
    addSprite(group, "ui-gold.png", {.offset = {-0.3f * bet.width, y}, .scale = 0.5f});
    addLabel(group, m_shownStake, {.size = 12, .fit = {0.5f * bet.width, 0}}, {.offset = {0.05f * bet.width, y}});
}

// Also while the stakes are offered: the other side's button takes the bet over, and the stakes are written again.
void BetWindow::betOn(BetSide side) {
    chooseSide(game(), side);
    showButtons();
    SetCost();
}

void BetWindow::SetCost() {
    closeStakes();
    addDimmer(m_pStakePopup, -1, 220);
    // Two columns and three rows, 3 units apart.
    const Size box = pictureUnits("ui-box.png");
    for (int tag = 1; tag <= kCallOff; ++tag) {
        const int row = (tag - 1) / 2;
        const Point offset{(tag % 2 == 1 ? -1 : 1) * (box.width / 2 + 3), (1 - row) * (box.height + 3)};
        Button& button = addButton(m_pStakePopup, "ui-box.png", [this, tag] { Betting_Menu(tag); }, {.offset = offset});
        button.withPressedScale(1).pressedPicture().setColor(kRed);
        // The amounts keep their size: grown with their boxes, they would stand taller than the boxes.
        button.withCaption(stakeCaption(tag), {.size = 20, .fit = {box.width - 4, 0}});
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
