/*
 * Runs the touches and buttons of a screen built around a card board. One finger at a time drives
 * the board through press, move and release; a tapped card comes back through onTap and opens the
 * player card. A scheduled check keeps the scrolling and the start button's colour in step with
 * the board's state. Derived screens decide what covers the board, whether a start is allowed and
 * what it does.
 */
#include "season/BoardScreen.h"

#include <algorithm>

#include "season/Lineup.h"
#include "team/InfoLayer.h"

namespace mv::season {

// The board is declared before the button and so is built first: the button becomes its child and
// asks it for the row to stand in.
BoardScreen::BoardScreen(SceneCode topBarLayout, int openSlots, const CardBoardView::Look& look,
                         const Tiling& background)
    : Screen(topBarLayout),
      m_board(add<CardBoardView>(1, openSlots, look)),
      m_startButton(addButton(m_board, "ui-se_start.png", [this] { pressStart(); },
                              {.at = m_board.buttonRow(), .z = 1, .tint = kLockedGrey})),
      m_playerCard(addSibling<team::InfoLayer>()) {
    closeBannerUnlessTutorial();
    addTiledBackground(*this, 0, background);
    m_startButton.withPressedScale(1.1f);
    m_board.onTap = [this](Character character) { infoVisible(character); };
    m_playerCard.onPlayerChanged = [this] { m_board.reset_injury(); };
    schedule(&BoardScreen::scheduleCtrl);
}

bool BoardScreen::isCovered() const {
    return m_playerCard.isOpen();
}

void BoardScreen::infoVisible(Character character) {
    answerTap(character);
    m_playerCard.show_window(character.team, character.id);
}

void BoardScreen::answerTap(Character character) {
    audio().playEffect("button.mp3");
    m_board.wobble(character);
}

void BoardScreen::scheduleCtrl() {
    m_board.setScrollable(!isCovered());
    // The grey is only a look: a press still arrives, and pressStart() clicks but starts nothing
    // on an empty board.
    m_startButton.setColor(m_board.isEmpty() ? kLockedGrey : kWhite);
}

void BoardScreen::touchesBegan(Touches touches) {
    if (!isReady() || isCovered() || m_finger) return;
    m_finger = touches.front().id;
    m_board.press(convertToLocal(touches.front().location));
}

void BoardScreen::touchesMoved(Touches touches) {
    for (const Touch& touch : touches) {
        if (touch.id == m_finger) m_board.move(convertToLocal(touch.location));
    }
}

void BoardScreen::touchesEnded(Touches touches) {
    for (const Touch& touch : touches) {
        // The board's own finger is handled first, so the release that opens the player card by a
        // tap does not also count as a touch outside its panel and close it.
        if (touch.id == m_finger) {
            m_finger.reset();
            m_board.release(convertToLocal(touch.location));
        } else if (m_playerCard.isOpen() && !m_playerCard.panelContains(touch.location)) {
            m_playerCard.colse_window();
        }
    }
}

void BoardScreen::pressStart() {
    if (!isReady() || silencesStart() || !mayStart()) return;
    audio().playEffect("button.mp3");
    if (!isCovered() && !m_board.isEmpty()) game_start();
}

void BoardScreen::storeLineup() {
    std::vector<int> ids;
    // An open slot without a card passes on the id of a default Character, so ids keep their slot
    // positions: 12 open slots give 12 ids.
    std::ranges::transform(m_board.lineup(), std::back_inserter(ids), &Character::id);
    storeMyLineup(game(), ids);
    game().PrevScene = SCENE_MAIN_MENU;
}

void BoardScreen::goBack(Route route) {
    if (m_playerCard.isOpen()) return;
    storeLineup();
    game().NextScene = SCENE_SCHEDULE;
    audio().playEffect("back-button.mp3");
    leaveTo(route);
}

void BoardScreen::BackPressed() {
    if (game().tutorialStage > 0) return;
    m_playerCard.isOpen() ? m_playerCard.colse_window() : Screen::BackPressed();
}

void BoardScreen::plus_Bts() {
    if (game().tutorialStage < TUTORIAL_WELCOME && !m_playerCard.isOpen()) Screen::plus_Bts();
}

} // namespace mv::season
