#include "team/InfoLayer.h"

#include <cmath>

#include "engine/Audio.h"
#include "host/Host.h"
#include "state/GameData.h"
#include "state/Levels.h"
#include "team/CardPages.h"
#include "team/PaidTraining.h"
#include "ui/Popup.h"

namespace mv::team {

namespace {

// In units from the middle of the card.
constexpr Point kProfilePlace{-111, -11};
constexpr Point kPagePlace{70, -11};
constexpr float kDividerX = -40.5f;
/// The right-hand panel is squeezed to this height: at its full height it ran onto the card's rim below, and it
/// cannot move up under the close button. Its foot now lines up with the profile's frame.
constexpr float kPageHeight = 204;

/// The figure stands a little less than a third of the card's width left of its middle, and as far below it.
Point figurePlace() {
    const Size card = pictureUnits("ui-info_back.png");
    return Point{-card.width / 3.2f, -card.height / 3.15f} - kProfilePlace;
}

/// A finger that lets go this near to the close button has meant it.
constexpr float kCloseReach = 30;

PlayerStrt_ guestRecord(int guestId, const PlayerStrt_* lender) {
    PlayerStrt_ guest = Get_Fst_PlayerStrt(guestId);
    if (lender) {
        guest.lv = lender->lv;
        guest.lv_xp = lender->lv_xp;
        guest.lv_xp_add = lender->lv_xp_add;
        for (const int stat : kStats) guest.stat(stat) = lender->stat(stat);
    }
    guest.condition = MAX_CONDITION(guest.lv);
    return guest;
}

} // namespace

InfoLayer::InfoLayer()
    : m_card(add<Popup>(0, Scale{1}, PopupLook{.dim = {150}})),
      // The card's messages stand on its own panel picture, untinted and a little see-through.
      m_pMsgPopup(
          &add<MessagePopup>(1, PopupLook{.tint = kWhite, .opacity = 200}, MessagePrint{.frame = MessageFrame{}})) {
    setTouchEnabled(true);
    m_card.open(Entrance::None);
    // Drawn over the right-hand page, whose top edge would otherwise cut off the foot of the title.
    m_card.addTitle({"정보", "INFORMATION"}, titleStyle(20, kGoldTitle)).setZ(1);
    m_closeButton = &m_card.addCloseButton([this] { goBack(); });

    Node& body = m_card.body();
    m_profile = &body.add<ProfilePanel>(1, figurePlace());
    applyPlace(*m_profile, {.offset = kProfilePlace, .z = 1});
    addSprite(body, "ui-info_Dotted_line.png", {.offset = {kDividerX, kPagePlace.y}});
    addSprite(body, "ui-info_R_back.png",
              {.offset = kPagePlace, .scale = {1, kPageHeight / pictureUnits("ui-info_R_back.png").height}});

    m_pages = &addGroup(body, {.offset = kPagePlace});
    m_infoPage = &m_pages->add<InfoPage>(0);
    Set_Main();
    Set_Upgrade();
    schedule(&InfoLayer::scheduleCtrl);
    colse_window();
}

void InfoLayer::Set_Main() {
    m_mainPage = &addGroup(*m_pages);
    addButton(*m_mainPage, "ui-info_status.png", [this] { Start_Status(); }, {.offset = {0, 63}});
    addButton(*m_mainPage, "ui-info_upgrade.png", [this] { Start_Upgrade(); });
    Button& condition =
        addButton(*m_mainPage, "ui-info_condition.png", [this] { Start_Recover(); }, {.offset = {0, -63}});
    Sprite& badge = addSprite(condition, "ui-info_condition_0.png", {.at = onNode(condition, 0.93f, 0.86f), .z = 1});
    m_redBalls = &addLabel(badge, 0, {.size = 14, .fit = {22, 0}});
}

void InfoLayer::Set_Upgrade() {
    m_upgradePage = &m_pages->add<UpgradePage>(
        0, [this](int stat) { chooseTraining(stat); }, [this] { Start_Rand(); });
}

void InfoLayer::show_window(int team, int id, int displayId) {
    host().CheckDialog(BACK_MODE_GAME);
    show();
    m_pMsgPopup->close();
    m_team = team;
    m_iDanceFrames = 0;
    m_bMainPage = true;

    const bool isGuest = displayId != 0;
    m_CardPlayer = isGuest ? guestRecord(displayId, isTeam(team) ? game().findPlayer(team, id) : nullptr)
                           : game().GetPlayerInfo(team, id);
    m_profile->introduce(m_CardPlayer, team);
    preview(m_CardPlayer.season_out > 0 ? ACT_DOWN : trainingPreview(runningTraining(m_CardPlayer)));

    if (team == game().MyTeam && !isGuest) {
        Show_Main();
    } else {
        Show_Info();
    }
}

void InfoLayer::colse_window() {
    host().CheckDialog(BACK_MODE_GAME);
    audio().playEffect("button.mp3");
    m_pMsgPopup->close();
    m_profile->figure().portray(CHAR_NONE, 0, 0); // a hidden figure would go on making its noises
    m_iDanceFrames = 0;
    m_touchedWhileOpen = false;
    hide();
}

bool InfoLayer::panelContains(Point touch) const {
    return m_card.panelContains(touch);
}

void InfoLayer::touchesBegan(Touches /*touches*/) {
    m_touchedWhileOpen = isOpen();
}

void InfoLayer::touchesEnded(Touches touches) {
    if (!isOpen() || !m_touchedWhileOpen) return;
    const Point touch = touches.front().location;
    if (closesMessage(touch)) Start_WarnClose();
    if (distance(touch, m_closeButton->worldBox().centre()) <= kCloseReach * unit()) goBack();
}

/// A touch at the card's height closes its message from a card's width to its left to a little past its middle, the
/// card counted at its pictures' own size.
bool InfoLayer::closesMessage(Point touch) const {
    const Size card = pictureSize("ui-info_back.png") * (1 / uiScale());
    const float icon = pictureSize("ui-Levelicon.png").width / uiScale();
    const Point middle = m_card.panel().worldBox().centre();
    return touch.x >= middle.x - card.width && touch.x <= middle.x + card.width / 2 + 3 * icon &&
           std::abs(touch.y - middle.y) <= card.height / 2;
}

void InfoLayer::scheduleCtrl() {
    if (m_iDanceFrames > 0) {
        --m_iDanceFrames;
    } else if (m_profile->figure().animation() == ATK_HURRAY_DANCE) {
        preview(m_iBaseAniCode);
    }
}

void InfoLayer::turnTo(const Node& page) {
    for (const auto& each : m_pages->children()) each->setVisible(each.get() == &page);
}

void InfoLayer::Show_Main() {
    m_bMainPage = true;
    m_redBalls->setText(game().MyHeal);
    turnTo(*m_mainPage);
}

void InfoLayer::Show_Info() {
    m_infoPage->update_Info(m_CardPlayer, m_team);
    turnTo(*m_infoPage);
}

void InfoLayer::Show_Upgrade() {
    m_bMainPage = false;
    m_upgradePage->Not_Available_Upgrade(m_CardPlayer);
    turnTo(*m_upgradePage);
}

void InfoLayer::goBack() {
    Start_WarnClose();
    if (m_bMainPage) return colse_window();

    const bool showsDeclinedTraining =
        runningTraining(m_CardPlayer) == kNoStat && m_iBaseAniCode != ACT_DOWN && m_iBaseAniCode != ACT_WAIT;
    if (showsDeclinedTraining) preview(ACT_WAIT);
    Show_Main();
}

void InfoLayer::Start_Status() {
    if (Start_WarnClose()) return;
    audio().playEffect("button.mp3");
    m_bMainPage = false;
    Show_Info();
}

void InfoLayer::preview(int code) {
    m_iBaseAniCode = code;
    m_profile->figure().AniStatus(code);
}

} // namespace mv::team
