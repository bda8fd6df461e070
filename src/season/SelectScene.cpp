#include "season/SelectScene.h"

#include <algorithm>

#include "season/Lineup.h"
#include "state/Levels.h"

namespace mv::season {
namespace {

int openSlots() {
    return MAX_SLOT_CNT(game().myTeamData().lv);
}

/// A card on the board is the column's card made smaller: its name keeps the column's size and shadow on that scale,
/// over the slots' name box stretched 1.4 wide.
CardBoardView::Look boardLook() {
    constexpr float kScale = CardBoardView::kSlotFaceScale;
    constexpr float kBoxHeight = 1.1f; // at the card's scale the box would be lower than the name
    const Scale box{1.4f * kScale, kBoxHeight};
    return {.tile = {.slotPlateScale = box,
                     .slotNameSize = 15 * kScale,
                     .slotNameShadow = kScale,
                     .slotNameFit = {box.x * pictureUnits("ui-se_namebox.png").width, 0}}};
}

} // namespace

SelectScene::SelectScene() : BoardScreen(SCENE_MAIN_MENU, openSlots(), boardLook()) {
    for (const float side : {-1.0f, 1.0f}) {
        addSprite(m_board, "ui-select_jum.png",
                  {.at = m_board.buttonRow(), .offset = {side * 92, 0}, .scale = {-side, 1}});
    }

    GameData& data = game();
    weedMyLineup(data);
    for (int slot = 0; slot < openSlots(); ++slot) {
        const int id = data.TeamSequenceArray[data.MyTeam][slot];
        if (id != CHAR_NONE) m_board.characterOrder({id, data.MyTeam}, slot);
    }
    for (const PlayerStrt_& player : data.TeamPlayer[data.MyTeam]) {
        if (player.exists() && !data.Do_I_Use_This_Fat_Ass_At_SequenceArray(data.MyTeam, player.name)) {
            m_board.characterOrder({player.name, data.MyTeam});
        }
    }
    m_board.reset_injury();

    // Only a card that comes onto the board or leaves it moves the lesson on.
    m_board.onDrop = [this](CardBoardView::Drop drop) {
        if (drop == CardBoardView::Drop::IntoSlot && m_board.emptySlots() == 0)
            m_tutor.tell(tutorial::Event::LineupFull);
        if (drop == CardBoardView::Drop::IntoColumn) m_tutor.tell(tutorial::Event::LineupShort);
    };
    m_tutor.onDeed = [this](tutorial::Deed) { reportLineup(); };

    m_tutor.places = [this](std::string_view name) -> std::optional<Point> {
        std::optional<Point> place;
        if (name == tutorial::lineup::kCardToDeal) place = m_board.cardToDeal();
        if (name == tutorial::lineup::kFreeSlot) place = m_board.freeSlot();
        if (!place) return std::nullopt;
        return m_board.convertToWorld(*place);
    };
    // The board is laid out half a start button low already; while he teaches, he stands as low beside it.
    if (m_tutor.isTeaching()) m_tutor.setPosition({0, -m_startButton.boundingBox().size().height / 2});
}

void SelectScene::reportLineup() {
    m_tutor.tell(m_board.emptySlots() == 0 ? tutorial::Event::LineupFull : tutorial::Event::LineupShort);
}

void SelectScene::touchesBegan(Touches touches) {
    // While he introduces the screen, the cards stay where they are.
    if (m_tutor.allows(tutorial::lineup::kMayDrag)) BoardScreen::touchesBegan(touches);
}

void SelectScene::infoVisible(Character character) {
    if (!m_tutor.isTeaching()) return BoardScreen::infoVisible(character);
    if (m_bFillItSaid || m_tutor.subStep() < tutorial::lineup::kMayDrag) return;
    m_bFillItSaid = true;
    m_tutor.tell(tutorial::Event::CardTapped);
}

void SelectScene::game_start() {
    GameData& data = game();
    storeLineup();
    data.NextScene = SCENE_MATCH;
    if (data.GameKind != MATCH_R2B2) return leaveTo(route::VSScene);

    data.R2B2Sig = 0;
    data.MySide = 1;
    data.CurrentEnemy = data.MyTeam;
    leaveByTransit(SCENE_MATCH);
}

void SelectScene::start_BackBt() {
    if (m_tutor.isTeaching()) {
        if (!m_bFillItSaid) m_tutor.tell(tutorial::Event::BackRefused);
        return;
    }
    goBack(game().GameKind == MATCH_R2B2 ? route::MainMenuScene : route::ScheduleLayer);
}

} // namespace mv::season
