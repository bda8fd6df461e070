#include "season/EventSelectScene.h"

#include "team/InfoLayer.h"

namespace mv::season {

EventSelectScene::EventSelectScene() : EventSelectScene(rosterMode(game().GameKind).value_or(RosterMode::Single)) {}

EventSelectScene::EventSelectScene(RosterMode mode)
    : BoardScreen(SCENE_EVENT_SELECT, openPositions(mode)),
      m_mode(mode),
      m_offer(eventOffer(game(), mode)),
      m_offerButton(
          addButton(m_board, "ui-vs_offer.png", [this] { Start_Offer(); },
                    {.at = m_board.buttonRow(), .offset = {96, 0}, .z = 1, .visible = BribePanel::isOnOffer()})),
      m_skills(addSibling<SkillWindow>()),
      m_bribe(add<BribePanel>(100, *this, Text{"파산위험", "BANKRUPTCY WARNING"})) {
    for (const Character fighter : m_offer.fighters) m_board.characterOrder(fighter);
    // Mercenaries show their injuries only from the first touch on.
    if (mode != RosterMode::Mercenaries) m_board.reset_injury();
    game().enemy_lv = m_offer.bestLevel;

    m_board.onDrop = [this] {
        if (m_board.isEmpty()) game().eventSkill = SKILL_NONE;
    };
    m_offerButton.withPressedScale(1.1f);
    m_bribe.onClosed = [this] { m_offerButton.setVisible(BribePanel::isOnOffer()); };
}

bool EventSelectScene::isCovered() const {
    return BoardScreen::isCovered() || m_skills.isOpen() || m_bribe.isOpen();
}

void EventSelectScene::touchesBegan(Touches touches) {
    if (m_bribe.isOpen()) {
        m_bribe.Close_Judge();
    } else if (m_skills.isOpen()) {
        m_skills.touch(touches.front().location);
    } else {
        BoardScreen::touchesBegan(touches);
    }
}

void EventSelectScene::infoVisible(Character character) {
    if (game().findPlayer(character.team, character.id)) {
        BoardScreen::infoVisible(character);
    } else {
        m_playerCard.show_window(game().MyTeam, m_offer.bestCharacter, character.id);
    }
}

void EventSelectScene::Start_Offer() {
    if (!isReady() || isCovered()) return;
    m_offerButton.hide();
    m_bribe.Start_Offer();
}

void EventSelectScene::game_start() {
    if (m_mode == RosterMode::Single && game().eventSkill <= SKILL_NONE) return m_skills.open(Entrance::Pop);
    stageEvent(game(), gameRandom(), m_board.lineup());
    leaveByDoor(SCENE_MATCH);
}

void EventSelectScene::start_BackBt() {
    goBack(route::ScheduleLayer);
}

void EventSelectScene::BackPressed() {
    m_skills.isOpen() ? m_skills.closeAll() : BoardScreen::BackPressed();
}

} // namespace mv::season
