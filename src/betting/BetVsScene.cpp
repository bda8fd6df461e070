#include "betting/BetVsScene.h"

#include "betting/Bet.h"
#include "betting/BetWindow.h"
#include "team/InfoLayer.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"
#include "ui/VersusBoard.h"

namespace mv::betting {

namespace {

constexpr std::string_view kBettingButton = "ui-vs_betting.png";

/// What a portrait carries shrinks with it: a name box 1.4 wide, 2 units under its foot, and the name written at half
/// of 15 units.
PlayerTile::Look faceLook() {
    constexpr float kFaceScale = 0.75f;
    const float faceHeight = pictureUnits("UI_head5-1-1.png").height * kFaceScale;
    const Point under{0, -faceHeight / 2 - 2 * kFaceScale};
    const Scale plate{1.4f * kFaceScale, kFaceScale};
    return {.slotPlateOffset = under,
            .slotPlateScale = plate,
            .slotNameSize = 15 * 0.5f * kFaceScale,
            .slotNameFit = {plate.x * pictureUnits("ui-se_namebox.png").width - 2, 0}};
}

/// Or the next match, whatever it is, would be a watched one.
void giveUpWatching() {
    clearBet(game());
    game().watchSig = 0;
}

} // namespace

BetVsScene::BetVsScene()
    : Screen(SCENE_BET_VS),
      // As on the versus screen, the rows stand a little closer and away from the level tabs: at the tabs' own
      // distance the first name box under the lower bar lies over its team's level.
      m_board(add<VersusBoard>(1, game().WatchTeam, game().CurrentEnemy, kBettingButton, faceLook(),
                               VersusRows{.gap = 13, .shift = 10})),
      m_pBettingBt(
          addButton(m_board.plate(), kBettingButton, [this] { Start_Offer(); }, {.offset = {0, -5}, .visible = false})),
      m_playerCard(addSibling<team::InfoLayer>()) {
    // A tap opens a player of the lower team from nearer than one of the upper.
    m_board.setTapReach({.upper = 35, .lower = 20});
    m_board.measureTapsFromFaces({.upper = 30, .lower = 30});
    clearBet(game());
    // From the top left corner down, each tile 3 units over its neighbours.
    addTiledBackground(*this, 0, {.overlap = 3, .above = 0});
    m_pWindow = &add<BetWindow>(
        100, [this] { Start_Game(); }, [this] { Close_Judge(); });
    m_board.onRevealed = [this] { m_bReady = true; };
    m_board.onIntroEnd = [this] { show_StartBt(); };
}

void BetVsScene::firstFrame() {
    m_bReady = false; // until the faces are there
}

void BetVsScene::show_StartBt() {
    m_tutor.silence(); // his first words end as the logos land
    audio().playEffect("button.mp3");
    m_pBettingBt.show();
    m_pBettingBt.run(act::land(uiScale()));
}

bool BetVsScene::isCovered() const {
    return m_pWindow->isOpen() || m_pWindow->isChoosingStake() || m_playerCard.isOpen();
}

void BetVsScene::touchesBegan(Touches touches) {
    const Point touch = touches.front().location;
    if (!isCovered()) {
        m_board.press(touch);
    } else if (m_pWindow->isOpen() && !m_pWindow->isChoosingStake() && !m_pWindow->panelContains(touch)) {
        Close_Judge();
        m_tutor.tell(tutorial::Event::OfferClosed);
    }
}

void BetVsScene::touchesMoved(Touches touches) {
    m_board.move(touches.front().location);
}

void BetVsScene::touchesEnded(Touches touches) {
    const Point touch = touches.front().location;
    const bool opensCard = !isCovered() && !m_tutor.isTeaching();
    const std::optional<Character> tapped = m_board.release(touch, opensCard);
    if (m_playerCard.isOpen()) {
        if (!m_playerCard.panelContains(touch)) m_playerCard.colse_window();
    } else if (tapped) {
        m_playerCard.show_window(tapped->team, tapped->id);
    }
}

void BetVsScene::Start_Offer() {
    if (isCovered()) return;
    audio().playEffect("button.mp3");
    m_pBettingBt.hide();
    m_pWindow->open();
}

void BetVsScene::Close_Judge() {
    audio().playEffect("button.mp3");
    m_pWindow->close();
    m_pBettingBt.show();
}

void BetVsScene::Start_Game() {
    if (!isReady()) return;
    host().showachi(ACHI_BET_PLACED);
    audio().playEffect("button.mp3");
    placeBet(game());
    leaveByDoor(SCENE_MATCH, TopBarOnLeaving::Hide, SlamOnLeaving::Cut);
}

void BetVsScene::start_BackBt() {
    if (isCovered()) return;
    giveUpWatching();
    audio().playEffect("back-button.mp3");
    leaveTo(route::ScheduleLayer);
}

void BetVsScene::plus_Bts() {
    if (isCovered()) return;
    giveUpWatching();
    // The doors shut at twice the UI scale, as for the match: at twice their own size they would leave the edges of
    // a finer window open.
    Screen::plus_Bts();
}

void BetVsScene::BackPressed() {
    if (!isCovered()) return Screen::BackPressed();
    if (m_playerCard.isOpen()) m_playerCard.colse_window();
    Close_Judge();
    m_pWindow->closeStakes();
    audio().playEffect("touch-start.mp3");
}

} // namespace mv::betting
