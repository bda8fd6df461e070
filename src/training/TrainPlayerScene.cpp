#include "training/TrainPlayerScene.h"

#include "team/RedBall.h"
#include "training/Admission.h"
#include "ui/Backdrops.h"

namespace mv::training {

namespace {

constexpr Point kListHeading{-155, 75};
constexpr float kRibbonFoot = 70; ///< the title ribbon's lower edge, from the window's top

/// The panel stands right of the middle by a quarter of its picture's width. On a low window, where at the middle its
/// top would lie under the title ribbon, it drops until it clears it.
Point panelPlace() {
    const float width = pictureUnits("ui-info_back.png").width;
    const float topAtMiddle = PlayerPanel::size().height / 2;
    return {width / 4.25f, std::min(0.0f, windowSize().height / unit() / 2 - kRibbonFoot - topAtMiddle)};
}
constexpr float kButtonsUnderPanel = 124; ///< their middles, from the panel's
constexpr std::string_view kClick = "skill-get.mp3";
// The training hall words its refusals a little differently from the team screens.
constexpr Text kNothingToHeal{"넌 건강해!", "YOU STRONG, DUDE!"};
constexpr Text kNoRedBall{"레드볼이\n부족하다", "NOT ENOUGH\nRED-BALL"};

/// A half-size box with the message in its middle and its buttons, which swell under the finger, two thirds of a button
/// either side of the middle. They hang from the box's lower edge, where the question's three rows leave them room.
MessagePrint redBallPrint() {
    const float text = 25 / uiScale();
    // The buttons are set finer on finer windows, like the text, but stand as far apart as full-size ones would.
    return {.text = text,
            .koreanText = text,
            .buttonScale = 1 / uiScale(),
            .buttonPressedScale = 1.1f,
            .frame = MessageFrame{.panelScale = 0.5f,
                                  .textRise = 0,
                                  .buttonsDrop = 0.5f,
                                  .buttonSpread = uiScale() / 1.5f,
                                  .textMargin = 6,
                                  .textClearsButtons = true}};
}

/// A half-size panel with its OK 35 units under the middle.
MessagePrint messagePrint() {
    const float panelHeight = 0.5f * pictureUnits("ui-info_back.png").height;
    // Its OK is set finer on finer windows; its caption keeps its size.
    return {.text = 15,
            .koreanText = 15,
            .caption = 8 * uiScale(),
            .buttonScale = 1 / uiScale(),
            .frame = MessageFrame{.panelScale = 0.5f, .textRise = 0.1f, .buttonsDrop = 35 / panelHeight}};
}

/// The red ball's refusals click again when they are dismissed; the start's are dismissed in silence.
Message notice(const Words& text, std::string_view okSound = "") {
    return {.text = text, .entrance = Entrance::Bounce, .buttonSound = okSound};
}

} // namespace

TrainPlayerScene::TrainPlayerScene()
    : Screen(SCENE_TRAIN_PLAYER),
      m_session(sessionOf(game().NextScene)),
      m_list(add<PlayerList>(1, kListHeading)),
      m_pInfoPanel(add<PlayerPanel>(2, m_session)),
      m_pRedBallPopup(add<MessagePopup>(100, PopupLook{.dim = kGreyDim}, redBallPrint())),
      m_pMessagePopup(add<MessagePopup>(100, PopupLook{}, messagePrint())) {
    closeBannerUnlessTutorial();
    addTiledBackground(*this, 0, {.overlap = 3, .above = 0});
    m_pInfoPanel.setPosition(windowCentre() + panelPlace() * unit());
    m_list.onPick = [this](int id) { openCard(id); };
    addButtons();
}

void TrainPlayerScene::addButtons() {
    const auto place = [panel = panelPlace()](float x) {
        return Place{.offset = {panel.x + x, panel.y - kButtonsUnderPanel}, .z = 3};
    };
    Button& recover = addButton(
        *this, "ui-pl_recoverbt.png", [this] { selectRecover(); }, place(-67));
    addSprite(recover, "ui-mol.png", {.offset = {-47, 2}, .scale = 0.75f, .z = 1});
    m_pRedBallCount = &addLabel(recover, game().MyHeal, {.size = 14, .fit = {22, 0}}, {.offset = {-25, 2}, .z = 1});
    addButton(
        *this, "ui-pl_startgamebt.png", [this] { selectStart(); }, place(67));
}

void TrainPlayerScene::touchesBegan(Touches /*touches*/) {
    m_pRedBallPopup.close();
}

void TrainPlayerScene::openCard(int id) {
    if (!isReady()) return;
    m_bPicked = true;
    game().TrainPlayerId = id;
    audio().playEffect(kClick);
    m_pInfoPanel.show_info(openPlayer());
    m_tutor.tell(tutorial::Event::CardOpened);
}

PlayerStrt_ TrainPlayerScene::openPlayer() const {
    return game().GetPlayerInfo(game().MyTeam, game().TrainPlayerId);
}

void TrainPlayerScene::selectRecover() {
    if (inTutorial(game()) || m_pRedBallPopup.isOpen() || !isReady()) return;
    m_pMessagePopup.close(); // the red ball's question would open under it, where it could not be read
    if (!m_bPicked) return playKeptEffect("buy-fail.mp3");
    if (!team::needsRecovery(openPlayer())) {
        playKeptEffect("buy-fail.mp3");
        audio().playEffect(kClick);
        return m_pRedBallPopup.say(notice(kNothingToHeal, kClick));
    }

    audio().playEffect("button.mp3");
    if (game().MyHeal < 1) return m_pRedBallPopup.say(notice(kNoRedBall, kClick));
    m_pRedBallPopup.say({.text = {"진짜 레드볼\n마실꺼야?", "ARE YOU SURE\nTO DRINK\nRED-BALL??"},
                         .buttons = Message::Buttons::OkAndNo,
                         .entrance = Entrance::Bounce,
                         .buttonSound = "",
                         .onOk = [this] { selectPopOK(); },
                         .onNo = [] { audio().playEffect(kClick); }});
}

void TrainPlayerScene::selectPopOK() {
    if (!team::drinkRedBall(game(), game().TrainPlayerId)) return;
    playKeptEffect("recover.mp3");
    audio().playEffect("dance.mp3");
    m_pRedBallCount->setText(game().MyHeal);
    m_list.reset_injury();
    m_pInfoPanel.resetLabel(openPlayer());
    m_pInfoPanel.cheer();
}

void TrainPlayerScene::selectStart() {
    if (m_pRedBallPopup.isOpen()) {
        audio().playEffect(kClick);
        return;
    }
    if (!isReady() || !m_bPicked || !m_tutor.allows(tutorial::trainee::kMayStart)) return;

    if (const Refusal refusal = checkStart(game(), openPlayer()); refusal != Refusal::None) {
        audio().playEffect(kClick);
        if (refusal == Refusal::PlayerIsOut) return m_pMessagePopup.say(notice("RECOVER\nPLAYER FIRST"));
        Message message = notice("TIME TO PLAY\nMAIN-GAME");
        message.onOk = [this] { leaveByTransit(SCENE_MAIN_MENU_FROM_TRAIN); };
        return m_pMessagePopup.say(message);
    }

    bookStart(game(), m_session);
    audio().playEffect("button.mp3");
    audio().playMusic("bgm-minigame.mp3", Audio::Repeat::Loop);
    leaveTo(route::Mini_RunGame_tutorial);
}

void TrainPlayerScene::start_BackBt() {
    if (inTutorial(game())) return;
    audio().playEffect("back-button.mp3");
    game().PrevScene = SCENE_TRAIN_PLAYER;
    game().NextScene = SCENE_TRAIN;
    leaveTo(route::TrainScene);
}

void TrainPlayerScene::plus_Bts() {
    if (!inTutorial(game())) leaveByDoor(SCENE_JEWEL_STORE);
}

void TrainPlayerScene::BackPressed() {
    if (inTutorial(game())) return;
    if (!m_pRedBallPopup.isOpen() && !m_pMessagePopup.isOpen()) return Screen::BackPressed();
    m_pRedBallPopup.close();
    m_pMessagePopup.close();
    audio().playEffect("touch-start.mp3");
}

} // namespace mv::training
