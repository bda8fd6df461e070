#include "training/PlayerList.h"

#include "state/Characters.h"
#include "state/GameData.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "team/Readout.h"
#include "ui/ScrollList.h"
#include "ui/Widgets.h"

namespace mv::training {

namespace {

constexpr float kWidth = 140;
constexpr float kHeadingHeight = 30;
constexpr float kRowHeight = 46;
constexpr float kLongestTap = 30;
constexpr Color kChosenTint{120, 255, 150};

Rect areaUnder(Point heading) {
    const Point topLeft = windowCentre() + (heading - Point{kWidth, kHeadingHeight} / 2) * unit();
    return {topLeft.x, 0, kWidth * unit(), topLeft.y};
}

} // namespace

PlayerList::PlayerList(Point heading) : m_area(areaUnder(heading)), m_pScroll(add<ScrollList>(0, m_area)) {
    addSprite(*this, "ui-pl_rally.png", {.offset = heading, .z = 1});
    for (const PlayerStrt_& player : game().TeamPlayer[game().MyTeam]) {
        if (player.exists()) characterOrder(player);
    }
    m_pScroll.setListHeight((m_arrCard.size() + 0.5f) * kRowHeight * unit());
    m_pScroll.scrollToTop();
    reset_injury();
    setTouchEnabled(true);
    schedule(&PlayerList::hideCardsUnderHeading);
}

void PlayerList::characterOrder(const PlayerStrt_& player) {
    const int id = player.name;
    const float y = -(m_arrCard.size() + 0.55f) * kRowHeight;
    Node& node = addGroup(m_pScroll.rows(), {.at = units(kWidth / 2, y)});
    Sprite& box = addSprite(node, "ui-box.png", {.scale = {1.62f, 1.54f}});
    addSprite(node, What_HeadName(id, game().MyTeam), {.offset = {-44, 1}, .scale = 0.9f});
    addSprite(node, positionBadge(id), {.offset = {-60, 12}, .scale = 0.7f});
    addLabel(node, Get_Player_String_Name(game().MyTeam, id), {.size = 14, .fit = {82, 0}},
             {.offset = {-20, 11}, .anchor = kLeftMiddle});

    addSprite(node, "ui-lv2.png", {.offset = {-14, -1}, .anchor = kLeftMiddle, .scale = {0.92f, 1}});
    Node& bar = addGroup(node, {.offset = {-13, -1}});
    addSprite(bar, "ui-Condition.png", {.anchor = kLeftMiddle, .scale = {0.92f, 1}});
    addSprite(node, "ui-hearticon.png", {.offset = {-15, -1}, .scale = 0.75f});

    Card& card = m_arrCard.emplace_back(Card{id, &node, &box, &bar});
    for (float x = 0; const team::InjuryMark& mark : team::kInjuryMarks) {
        card.injuryMarks.push_back(&addSprite(node, mark.frame, {.offset = {x, -12}, .scale = 0.8f}));
        x += 15.5f;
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

void PlayerList::highlight(int id) {
    for (const Card& card : m_arrCard) card.box->setColor(card.id == id ? kChosenTint : kWhite);
}

void PlayerList::hideCardsUnderHeading() {
    const float ceiling = m_area.top() + kHeadingHeight * unit();
    for (const Card& card : m_arrCard) card.node->setVisible(card.box->worldBox().top() <= ceiling);
}

void PlayerList::touchesBegan(Touches touches) {
    const Point touch = touches.front().location;
    m_grip.reset();
    if (!m_area.contains(touch)) return;
    for (const Card& card : m_arrCard) {
        if (card.box->isShown() && card.box->containsWorldPoint(touch))
            m_grip = {&card, card.node->convertToLocal(touch)};
    }
}

void PlayerList::touchesMoved(Touches touches) {
    if (!m_grip) return;
    const Point now = m_grip->card->node->convertToLocal(touches.front().location);
    if (distance(now, m_grip->at) > kLongestTap * unit()) m_grip.reset();
}

void PlayerList::touchesEnded(Touches /*touches*/) {
    if (const auto grip = std::exchange(m_grip, std::nullopt)) onPick(grip->card->id);
}

} // namespace mv::training
