#include "season/EventSelectScene.h"

#include <algorithm>

#include "team/InfoLayer.h"

namespace mv::season {

namespace {

constexpr float kOfferX = 96; ///< of the offer button, from the start button's middle
constexpr Tiling kPattern{.above = 0};

/// The list's header stands left, and its cards carry their names on a box behind the portrait.
CardBoardView::Look boardLook() {
    constexpr float kHeaderX = 155;
    constexpr float kFace = CardBoard::kCardSize;
    constexpr float kSlotScale = CardBoardView::kSlotFaceScale;
    const Size plate = pictureUnits("ui-box.png");
    const Point plateLeft{-kFace / 2 - 5, 27 - kFace / 2};
    const float nameStart = kFace / 2;
    const float nameEnd = plateLeft.x + plate.width;
    const Size slotPlate = pictureUnits("ui-se_namebox.png") * (1.4f * kSlotScale);
    return {.headerX = kHeaderX,
            .tile = {.nameSize = 15,
                     .nameOffset = {(nameStart + nameEnd) / 2, plateLeft.y},
                     // A long name shrinks to stay on the box.
                     .nameWidth = nameEnd - nameStart - 4,
                     .plateOffset = plateLeft,
                     .plateAnchor = kLeftMiddle,
                     .marksInWidths = std::array{3.2f, 4.2f, 5.2f, 6.2f},
                     // On the box's top edge: across its middle they would hide the name.
                     .marksY = plateLeft.y + plate.height / 2 + 2,
                     .slotPlateOffset = {0, -kSlotScale * kFace / 2},
                     .slotPlateScale = 1.4f * kSlotScale,
                     // At half the list's size, as the board would shrink it, a name could not be read.
                     .slotNameSize = 10,
                     .slotNameFit = {slotPlate.width - 2, slotPlate.height}},
            .shortList = 4,
            .panels = false,
            .pattern = kPattern,
            .reach = std::max(kOfferX + pictureUnits("ui-vs_offer.png").width / 2,
                              2 * CardBoard::kSlotPitch.x + pictureUnits("ui-se_green.png").width / 2),
            .dealKnocks = true};
}

/// The box is drawn at half size, and its words with it. The warning's words keep the sizes that they have on the
/// usual window on every window: grown with a finer one, they would fill the box there and not here.
BribeLook bribeLook() {
    return {
        .offer = {10, 10, 14, 14, 15, 15},
        .refusal = {.title = 9, .koreanTitle = 10, .text = 11.5f, .koreanText = 14, .caption = 13, .koreanCaption = 15},
        .closeScale = 1,
        .panelTitle = 20,
        .backdrop = 255};
}

} // namespace

EventSelectScene::EventSelectScene() : EventSelectScene(rosterMode(game().GameKind).value_or(RosterMode::Single)) {}

EventSelectScene::EventSelectScene(RosterMode mode)
    : BoardScreen(SCENE_EVENT_SELECT, openPositions(mode), boardLook(), kPattern),
      m_mode(mode),
      m_offer(eventOffer(game(), mode)),
      m_offerButton(
          addButton(m_board, "ui-vs_offer.png", [this] { Start_Offer(); },
                    {.at = m_board.buttonRow(), .offset = {kOfferX, 0}, .z = 1, .visible = BribePanel::isOnOffer()})),
      // Over the top bar, whose title band would otherwise cover the window's upper frame and its title.
      m_skills(addSibling<SkillWindow>()),
      m_bribe(add<BribePanel>(100, *this, Text{"파산위험", "BANKRUPTCY WARNING"}, bribeLook())) {
    for (const Character fighter : m_offer.fighters) m_board.characterOrder(fighter);
    // Mercenaries show their injuries only from the first touch on.
    if (mode != RosterMode::Mercenaries) m_board.reset_injury();
    game().enemy_lv = m_offer.bestLevel;

    m_board.onDrop = [this](CardBoardView::Drop) {
        if (m_board.isEmpty()) game().eventSkill = SKILL_NONE;
    };
    m_offerButton.withPressedScale(1.1f);
    m_bribe.onClosed = [this] { m_offerButton.setVisible(BribePanel::isOnOffer()); };
}

bool EventSelectScene::isCovered() const {
    return BoardScreen::isCovered() || m_skills.isOpen() || m_bribe.isOpen();
}

bool EventSelectScene::silencesStart() const {
    // Under the offer's black backdrop the start button cannot be seen, so a press there neither clicks nor starts.
    return m_skills.isOpen() || m_bribe.isOpen();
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
    // A card still wobbling from the last tap only clicks.
    if (m_board.isWobbling(character)) {
        audio().playEffect("button.mp3");
        return;
    }
    if (game().findPlayer(character.team, character.id)) {
        BoardScreen::infoVisible(character);
    } else {
        answerTap(character);
        m_playerCard.show_window(game().MyTeam, m_offer.bestCharacter, character.id);
    }
}

// Also refused under an open player card, whose panel reaches over the offer button: the bribe would open beneath it.
void EventSelectScene::Start_Offer() {
    if (!isReady() || isCovered()) return;
    m_offerButton.hide();
    m_bribe.Start_Offer();
}

void EventSelectScene::game_start() {
    if (m_mode == RosterMode::Single && game().eventSkill <= SKILL_NONE) return m_skills.open();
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
