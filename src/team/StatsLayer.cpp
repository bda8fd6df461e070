#include "team/StatsLayer.h"

#include "engine/Audio.h"
#include "host/Host.h"
#include "state/Characters.h"
#include "team/RedBall.h"
#include "team/RosterRow.h"
#include "ui/Backdrops.h"
#include "ui/Header.h"
#include "ui/Popup.h"
#include "ui/ScrollList.h"

namespace mv::team {

namespace {

constexpr float kRowGap = 5;   ///< between rows, in units
constexpr float kRowRoom = 15; ///< the list leaves each row this much room below it, in units
constexpr TextStyle kHeadingStyle{.size = 8, .shadowOffset = 2, .solidShadow = true};

/// The red ball's question casts a deeper shadow than the dismissal's.
/// Their messages and buttons keep the sizes that they have on a fine window at every size: set finer only on finer
/// windows, on a 3:2 one the buttons ran onto the panel's rim.
MessagePrint questionPrint(float textShadowOffset) {
    constexpr float kFine = 1.5f;
    return {.text = 20 / kFine,
            .koreanText = 25 / kFine,
            .textShadowOffset = textShadowOffset,
            .caption = 15 * kFine,
            .buttonScale = 1 / kFine,
            // The text may fill the panel up to the rim of its picture, 12 of the picture's units wide.
            .frame = MessageFrame{.textRise = 0.25f, .textMargin = 12 * 0.5f * kFine}};
}

bool inTutorial() {
    return game().tutorialStage >= TUTORIAL_WELCOME;
}

void playBlip() {
    audio().playEffect("skill-get.mp3");
}

} // namespace

StatsLayer::StatsLayer()
    : m_header(add<Header>(2, "PLAYER MANAGEMENT", TextStyle{.size = 25, .shadowOffset = 2}, Header::Bands::Three)),
      m_popup(add<MessagePopup>(3, PopupLook{}, questionPrint(2))),
      m_dismissPopup(add<MessagePopup>(3, PopupLook{}, questionPrint(1))),
      m_list(&add<ScrollList>(1, Rect{0, 0, width(), m_header.bottom()})) {
    host().CheckDialog(BACK_MODE_GAME);
    setTouchEnabled(true);
    addTiledBackground(*this, 0, kMenuTiling);
    // The title stands on the first band's lower edge itself, not on the unit by which the band tucks in.
    m_header.title().setY(m_header.title().y() - unit());
    const float closeWidth = pictureUnits("ui-close.png").width;
    addSprite(m_header, "ui-close.png", {.at = m_header.title().position(), .offset = {9.5f * closeWidth, 0}, .z = 1});
    // Headings stand at shares of a header band's width from the middle.
    const float band = pictureUnits("ui-bar1.png").width;
    m_header.addHeading("NAME", -1.05f * band, kHeadingStyle);
    m_header.addHeading("STATUS", -0.2f * band, kHeadingStyle);
    m_header.addHeading("RECOVER", 0.96f * band, kHeadingStyle);
    m_header.addHeading("DISMISS", 1.32f * band, kHeadingStyle);
    schedule(&StatsLayer::scheduleCtrl);
    close_stats();
}

void StatsLayer::lift() {
    m_header.lift();
    // The list keeps the touch area it was built with: only the cards move up.
    m_layoutFactor = 4;
    m_listOffset = 2 * pictureSize("ui-bar1.png").height / uiScale();
}

float StatsLayer::firstRowDepth() const {
    const float band = pictureSize("ui-bar1.png").height;
    // The cards hang from where the header was built, so lifting it takes them as far down again.
    const float top = windowSize().height + 1 - 5 * unit() - m_layoutFactor * band - m_header.y() + m_listOffset;
    return m_list->contentSize().height - top;
}

void StatsLayer::show_stats() {
    characterOrder();
    m_list->scrollToTop();
    show();
}

void StatsLayer::close_stats() {
    m_popup.close();
    m_dismissPopup.close();
    hide();
}

bool StatsLayer::headerContains(Point touch) const {
    return touch.y >= m_header.bottom();
}

void StatsLayer::touchesBegan(Touches touches) {
    if (!isOpen()) return;
    if (!headerContains(touches.front().location)) {
        m_popup.close();
        return m_dismissPopup.close();
    }
    if (inTutorial()) return;
    close_stats();
    if (onClose) onClose();
}

void StatsLayer::characterOrder() {
    m_list->rows().removeAllChildren();
    m_rows.clear();

    const int team = game().MyTeam;
    float depth = firstRowDepth();
    float listHeight = 0;
    for (const PlayerStrt_& player : game().TeamPlayer[team]) {
        if (!player.exists()) continue;
        const int id = player.name;
        auto& row = m_list->rows().add<RosterRow>(
            0, player, team, [this, id] { right_Drink(id); }, [this, id] { left_Dismiss(id); });
        applyPlace(row, {.at = Point{width() / 2, -depth}, .anchor = kTopMiddle});
        depth += row.boundingBox().height + kRowGap * unit();
        listHeight += row.boundingBox().height + kRowRoom * unit();
        m_rows.push_back(&row);
    }
    m_list->setListHeight(listHeight);
}

/// Buttons that have slid under the header leave it its touches: DISMISS once its row's middle is under it (a share of
/// the window's height would leave it answering wholly hidden under the header, on a tall window anywhere under it,
/// and take the touch that closes the list), RECOVER only once its row's top is a little higher still.
void StatsLayer::scheduleCtrl() {
    if (!isOpen() || !isTouchEnabled()) return;
    // RECOVER reaches 0.15 of the header's height over the window's lower edge above the header, counted on a window
    // 320 units high: a share of this window's own height would let other rows answer on a taller window.
    constexpr float kLowestWindow = 320;
    const float headerOnLowestWindow = m_header.bottom() / unit() - (windowSize().height / unit() - kLowestWindow);
    const float recoverLimit = m_header.bottom() + 0.15f * headerOnLowestWindow * unit();
    for (RosterRow* row : m_rows) {
        const Rect box = row->worldBox();
        row->setButtonsEnabled(box.top() <= recoverLimit, !headerContains(box.centre()));
    }
}

bool StatsLayer::takesOrders() const {
    return !inTutorial() && !m_popup.isOpen() && !m_dismissPopup.isOpen();
}

void StatsLayer::right_Drink(int id) {
    if (!takesOrders()) return;
    playBlip();

    Message message{.face = What_HeadName(id, game().MyTeam), .buttonSound = {}};
    if (game().MyHeal < 1) {
        game().MyHeal = 0;
        message.text = kNoRedBall;
        message.entrance = Entrance::None;
    } else if (!needsRecovery(game().GetPlayerInfo(game().MyTeam, id))) {
        message.text = kNothingToHeal;
        message.onOk = playBlip;
    } else {
        message.text = {"진짜 레드볼\n마실꺼야?", "ARE YOU SURE\n TO DRINK\nRED-BALL?"};
        message.buttons = Message::Buttons::OkAndNo;
        message.onOk = [this, id] { selectPopOK(id); };
        message.onNo = playBlip;
    }
    m_popup.say(message);
}

void StatsLayer::selectPopOK(int id) {
    if (!drinkRedBall(game(), id)) return;
    host().showachi(ACHI_RED_BALL);
    audio().playEffect("recover.mp3");
    characterOrder();
}

void StatsLayer::left_Dismiss(int id) {
    if (!takesOrders()) return;
    audio().playEffect("button.mp3");
    m_dismissPopup.say({.text = {"이 놈 해고할까?\n진짜루?", "KICK OUT\nTHIS DUDE.\nARE YOU SURE?"},
                        .face = What_HeadName(id, game().MyTeam),
                        .buttons = Message::Buttons::OkAndNo,
                        .buttonSound = {},
                        .onOk = [this, id] { selectPopOK1(id); },
                        .onNo = playBlip});
}

void StatsLayer::selectPopOK1(int id) {
    if (m_rows.size() < 2) return; // a team keeps its last player
    game().DismissPlayerOrMercenFromMyTeamArray(id, game().MyTeam);
    audio().playEffect("bat-swing.mp3");
    show_stats();
}

} // namespace mv::team
