#include "training/PlayerList.h"

#include "state/Characters.h"
#include "state/GameData.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "team/Readout.h"
#include "ui/Metrics.h"
#include "ui/ScrollList.h"
#include "ui/Widgets.h"

namespace mv::training {

namespace {

constexpr float kListWidth = 160;
constexpr float kReach = 40;      ///< of a touch that picks a card, from its portrait's middle
constexpr float kLongestTap = 30; ///< likewise, of a finger that still taps it
constexpr float kCardScale = 0.8f;

/// The portrait's side before the card's own scale.
float portraitSide() {
    return pictureUnits(What_HeadName(CHAR_ROSTER_00, game().MyTeam)).height;
}

/// The cards are a portrait and a fifth apart.
float rowHeight() {
    return 1.2f * portraitSide();
}

/// From the left of the heading's frame, as wide as the list, up to 5 units under the frame's middle.
Rect areaUnder(Point heading) {
    const Point frame = windowCentre() + heading * unit();
    const float left = frame.x - pictureSize("ui-pl_rally.png").width / 2;
    return {left, 0, kListWidth * unit(), frame.y - 5 * unit()};
}

} // namespace

PlayerList::PlayerList(Point heading) : m_area(areaUnder(heading)), m_pScroll(add<ScrollList>(0, m_area)) {
    addSprite(*this, "ui-pl_rally.png", {.offset = heading, .z = 15});
    for (const PlayerStrt_& player : game().TeamPlayer[game().MyTeam]) {
        if (player.exists()) characterOrder(player);
    }
    m_pScroll.setListHeight((m_arrCard.size() + 0.5f) * rowHeight() * unit());
    m_pScroll.scrollToTop();
    reset_injury();
    setTouchEnabled(true);
    schedule(&PlayerList::hideCardsUnderHeading);
}

void PlayerList::characterOrder(const PlayerStrt_& player) {
    const int id = player.name;
    const float side = portraitSide();
    // The portrait's middle stands a portrait's width left of the frame's, less 15 units that are finer on finer
    // windows, the first two thirds of a row under the list's top.
    const float x = pictureUnits("ui-pl_rally.png").width / 2 - side + 15 / uiScale();
    const float y = -rowHeight() / 1.5f - static_cast<float>(m_arrCard.size()) * rowHeight();
    Node& node = addGroup(m_pScroll.rows(), {.at = units(x, y), .scale = kCardScale, .z = 10});
    // The rest counts from the portrait's bottom-left corner.
    Node& card = addGroup(node, {.offset = {-side / 2, -side / 2}});
    addSprite(card, What_HeadName(id, game().MyTeam), {.offset = {side / 2, side / 2}});

    // Our box is short for the name beside the portrait: it reaches on to hold it.
    constexpr Scale kBoxScale{1.6f, 1.2f};
    const Size box = pictureUnits("ui-box.png");
    const float boxLeft = -box.width / 10;
    Sprite& back = addSprite(card, "ui-box.png",
                             {.offset = {boxLeft, box.height / 3}, .anchor = kLeftMiddle, .scale = kBoxScale, .z = -1});
    const float nameRoom = 2 * (boxLeft + box.width * kBoxScale.x - 4 - 2 * side);
    addLabel(card, Get_Player_String_Name(game().MyTeam, id), {.size = 18, .fit = {nameRoom, 0}},
             {.offset = {2 * side, 10}});
    addSprite(card, positionBadge(id), {.offset = {0, side}, .anchor = {0, 1}, .z = 1});

    // Under the portrait, reaching a little left of it, with the heart on its left end.
    const float barY = -pictureUnits("ui-lv2.png").height / 2;
    addSprite(card, "ui-lv2.png", {.offset = {-3, barY}, .anchor = kLeftMiddle, .z = 2});
    Node& bar = addGroup(card, {.offset = {-3 + 1, barY}, .z = 2});
    addSprite(bar, "ui-Condition.png", {.anchor = kLeftMiddle});
    addSprite(card, "ui-hearticon.png", {.offset = {-3, barY + 2}, .z = 2});

    Card& added = m_arrCard.emplace_back(Card{id, &node, &back, &bar});
    const Size icon = pictureUnits("Position13_12.png");
    for (float across = 3.5f; const team::InjuryMark& mark : team::kInjuryMarks) {
        added.injuryMarks.push_back(
            &addSprite(card, mark.frame, {.offset = {across * icon.width, 1.7f * icon.height}, .z = 2}));
        across += 1;
    }
}

void PlayerList::reset_injury() {
    for (const Card& card : m_arrCard) {
        const PlayerStrt_ player = game().GetPlayerInfo(game().MyTeam, card.id);
        card.conditionBar->setScaleX(std::min(1.0f, static_cast<float>(player.condition) / MAX_CONDITION(player.lv)));
        for (size_t i = 0; i < card.injuryMarks.size(); ++i) {
            card.injuryMarks[i]->setVisible(team::kInjuryMarks[i].appliesTo(player));
        }
    }
}

// A card that scrolls up past the heading goes: on a tall window it would float in the open between the heading and
// the title ribbon, which on a low one covers it at once.
void PlayerList::hideCardsUnderHeading() {
    const float ceiling = m_area.top() + (pictureUnits("ui-pl_rally.png").height / 2 + 5) * unit();
    for (const Card& card : m_arrCard) card.node->setVisible(card.box->worldBox().top() <= ceiling);
}

/// Where its portrait's middle is in the window.
Point PlayerList::placeOf(const Card& card) {
    return card.node->convertToWorld(onNode(*card.node, 0.5f, 0.5f));
}

void PlayerList::touchesBegan(Touches touches) {
    const Point touch = touches.front().location;
    m_pPicked = nullptr;
    if (!m_area.contains(touch)) return;
    // The first card in the list that lies within reach; a card hidden under the heading cannot be picked.
    const auto inReach = [&](const Card& card) {
        return card.node->isShown() && distance(touch, placeOf(card)) <= kReach * unit();
    };
    if (const auto card = std::ranges::find_if(m_arrCard, inReach); card != m_arrCard.end()) m_pPicked = &*card;
}

void PlayerList::touchesMoved(Touches touches) {
    // The card moves with the list: a finger that drags it and stays on it still taps it.
    if (m_pPicked && distance(touches.front().location, placeOf(*m_pPicked)) > kLongestTap * unit())
        m_pPicked = nullptr;
}

void PlayerList::touchesEnded(Touches /*touches*/) {
    if (const Card* card = std::exchange(m_pPicked, nullptr)) onPick(card->id);
}

} // namespace mv::training
