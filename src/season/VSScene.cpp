/*
 * Runs the last screen before a match, where my order can be changed, a player looked up and the
 * bribe tried. The board's callbacks set the pace: revealed faces make the scene ready, the end of
 * the intro lands the start button, and the offer button may follow. A new press reaches the board
 * only while neither the bribe panel nor the player card is open. The tutor hears of swaps and of
 * the offer's course, and can hold back both buttons. Start_Game and start_BackBt store the
 * board's order before they leave.
 */
#include "season/VSScene.h"

#include "season/Lineup.h"
#include "team/InfoLayer.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"
#include "ui/Metrics.h"

namespace mv::season {

// Member order matters: both buttons hang on the board's plate, so m_board has to be built before
// them. The tutor, declared last, still exists before this body hooks into it.
VSScene::VSScene()
    : Screen(SCENE_VS),
      // A little closer and away from the level tabs: our name boxes are wider than the slots and would cover them.
      m_board(add<VersusBoard>(1, game().MyTeam, game().CurrentEnemy, "ui-vs_start.png", PlayerTile::Look{},
                               VersusRows{.gap = 13, .shift = 10})),
      m_startButton(addButton(m_board.plate(), "ui-vs_start.png", [this] { Start_Game(); }, {.visible = false})),
      m_offerButton(addButton(m_board.plate(), "ui-vs_offer.png", [this] { Start_Offer(); },
                              {.offset = {178, 0}, .visible = false})),
      m_bribe(add<BribePanel>(100, *this, Text{"파산경고", "BANKRUPTCY WARNING"},
                              // The warning writes its text at one size in both languages.
                              BribeLook{.refusal = {10, 10, 15, 15, 15, 15}})),
      m_playerCard(addSibling<team::InfoLayer>()) {
    closeBannerUnlessTutorial();
    addTiledBackground(*this, 0, {.above = 0});
    m_board.allowReordering();
    // Beside my faces, a press is measured from the opponent's face nearby, or from the corner.
    m_board.measureTapsFromFaces({.upper = 30, .lower = 40});
    m_board.onRevealed = [this] { m_bReady = true; };
    m_board.onIntroEnd = [this] { show_StartBt(); };
    m_board.onSwap = [this] { m_tutor.tell(tutorial::Event::OrderChanged); };
    // Two names of the script lead to the first and second of my faces, looked up when asked for;
    // any other name has no place here.
    m_tutor.places = [this](std::string_view name) -> std::optional<Point> {
        if (name == tutorial::versus::kFaceToMove) return m_board.upperFace(0);
        if (name == tutorial::versus::kFaceToSwap) return m_board.upperFace(1);
        return std::nullopt;
    };
    m_bribe.onPressed = [this] { m_tutor.tell(tutorial::Event::JudgePressed); };
    m_bribe.onClosed = [this] { afterOffer(); };
    m_bribe.onSceneOver = [this] { m_tutor.tell(tutorial::Event::BribeSceneOver); };
}

void VSScene::firstFrame() {
    m_bReady = false; // until the faces are there
}

void VSScene::show_StartBt() {
    m_tutor.silence(); // his first words end as the start button lands
    audio().playEffect("button.mp3");
    m_startButton.show();
    m_startButton.run(act::land(uiScale()));
    scheduleOnce(&VSScene::show_OfferBt, 0.3f);
}

void VSScene::show_OfferBt() {
    if (!BribePanel::isOnOffer()) return;
    audio().playEffect("button.mp3");
    m_offerButton.show();
    m_offerButton.run(act::wobble(uiScale(), 0.2f, 0.2f));
}

bool VSScene::isCovered() const {
    return m_bribe.isOpen() || m_playerCard.isOpen();
}

// A press outside the open bribe panel closes it at once, while the player card waits for the
// touch to end.
void VSScene::touchesBegan(Touches touches) {
    const Point touch = touches.front().location;
    if (!isCovered()) {
        m_board.press(touch);
    } else if (m_bribe.isOpen() && !m_bribe.panelContains(touch)) {
        m_bribe.Close_Judge();
        m_tutor.tell(tutorial::Event::OfferTouchedAway);
    }
}

void VSScene::touchesMoved(Touches touches) {
    m_board.move(touches.front().location);
}

void VSScene::touchesEnded(Touches touches) {
    const Point touch = touches.front().location;
    // During the lesson a tap has the guide speak, and opens no player.
    const bool talks = m_board.isTapping() && m_tutor.isTeaching();
    const std::optional<Character> tapped = m_board.release(touch, !m_tutor.isTeaching());
    // Tested before the card can be opened below, so the touch that opens it does not close it
    // again.
    if (m_playerCard.isOpen()) {
        if (!m_playerCard.panelContains(touch)) m_playerCard.colse_window();
    } else if (talks) {
        m_tutor.repeat();
    } else if (tapped) {
        m_playerCard.show_window(tapped->team, tapped->id);
    }
}

void VSScene::Start_Offer() {
    if (isCovered() || !m_tutor.allows(tutorial::versus::kMayOffer)) return;
    m_offerButton.hide();
    m_bribe.Start_Offer();
    m_tutor.tell(tutorial::Event::OfferOpened);
}

void VSScene::afterOffer() {
    using enum tutorial::Event;
    // The button that Start_Offer hid comes back if the bribe is still on offer and was not
    // refused. For the tutor, a purchase is checked first, then a refusal; what remains is a plain
    // close.
    m_offerButton.setVisible(BribePanel::isOnOffer() && !m_bribe.wasRefused());
    if (m_bribe.wasBought()) return m_tutor.tell(JudgeBought);
    m_tutor.tell(m_bribe.wasRefused() ? JudgeRefused : OfferClosed);
}

void VSScene::Start_Game() {
    if (!isReady() || isCovered() || !m_tutor.allows(tutorial::versus::kMayStart)) return;
    audio().playEffect("button.mp3");
    storeMyLineup(game(), m_board.upperOrder());
    // Moves on from 0 alone; any other value stays.
    if (game().seasonStartSig == 0) game().seasonStartSig = -1;
    leaveByDoor(SCENE_MATCH);
}

// The order is stored on the way back too, so that swaps made here are kept.
void VSScene::start_BackBt() {
    if (m_tutor.isTeaching()) return m_tutor.repeat(); // the lesson holds him here
    if (isCovered()) return;
    storeMyLineup(game(), m_board.upperOrder());
    audio().playEffect("back-button.mp3");
    leaveTo(route::SelectScene);
}

void VSScene::plus_Bts() {
    if (game().tutorialStage < TUTORIAL_WELCOME && !isCovered()) Screen::plus_Bts();
}

// Each press deals with one layer: the bribe panel, then the player card, then the screen itself.
// Above tutorial stage 0 the key does nothing.
void VSScene::BackPressed() {
    if (game().tutorialStage > 0) return;
    if (m_bribe.isOpen()) return m_bribe.Close_Judge();
    m_playerCard.isOpen() ? m_playerCard.colse_window() : Screen::BackPressed();
}

} // namespace mv::season
