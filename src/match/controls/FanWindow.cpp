#include "match/controls/FanWindow.h"

#include "engine/Audio.h"
#include "match/Fans.h"
#include "state/Names.h"
#include "state/Prices.h"
#include "ui/Flourishes.h"

namespace mv::match {

namespace {

constexpr int kCardsInRow = 5;
constexpr Point kCardPitch{70, 98};
constexpr Point kFirstCard{-140, 38};
constexpr Point kPortrait{0, 5};
constexpr Size kPortraitRoom{54, 48};
constexpr Color kPressedTint{100, 100, 100};

/// The fan's head as his figure wears it, with whatever lies on it.
void addPortrait(Node& card, const myHero& fan) {
    const Size size = pictureSize(fan.m_pHead->frameName()) * (1 / unit());
    const float fit = std::min({kPortraitRoom.width / size.width, kPortraitRoom.height / size.height, 0.75f});
    Sprite& head = addSprite(card, fan.m_pHead->frameName(), {.offset = kPortrait, .scale = fit, .z = 1});
    for (const Sprite* worn : {fan.m_pCap, fan.m_pCapOverlay, fan.m_pHeadOverlay}) {
        if (!worn->isVisible() || !worn->frame()) continue;
        addSprite(head, worn->frameName(), {.at = worn->position(), .anchor = worn->anchor(), .z = worn->z()});
    }
}

void shake(Node& card, Point home) {
    const Point jolt{4 * unitIn(card), 0};
    const Action thereAndBack = act::sequence({act::moveTo(0.01f, home + jolt), act::moveTo(0.01f, home - jolt)});
    card.run(act::sequence({act::repeat(thereAndBack, 4), act::moveTo(0.01f, home)}));
}

} // namespace

FanWindow::FanWindow(Match& match, std::function<bool()> admits, std::function<void()> onClose)
    : Window({"광팬소환", "SUMMONS"}, std::move(onClose)), m_match(match), m_admits(std::move(admits)) {
    for (int slot = 0; slot < std::ssize(kFans); ++slot) addCard(slot, slot < fanKindsAt(match.brawl.m_Team1.lv));
}

void FanWindow::addCard(int slot, bool open) {
    const FanProfile& profile = kFans[slot];
    const myHero& fan = *m_match.brawl.m_pFans1[slot];
    const Point offset = kFirstCard + Point{kCardPitch.x * (slot % kCardsInRow), -kCardPitch.y * (slot / kCardsInRow)};
    Button& button = addButton(*this, "mg-1box.png", [this, slot] { input_fans(m_cards[slot]); },
                               {.offset = offset, .opacity = open ? 255 : 150});
    button.withPressedScale(1).pressedPicture().setColor(kPressedTint);
    addSprite(button, open ? "mg-box.png" : "mg-box2.png", {.offset = {0, -7}, .z = 1});

    Sprite* mark = nullptr;
    if (open) {
        addPortrait(button, fan);
        Sprite& plate = addSprite(button, "mg-Price.png", {.offset = {0, -33}, .z = 1});
        addSprite(plate, "ui-gold.png", {.offset = {-18, 0}, .scale = 0.5f});
        addLabel(plate, Fan_Price(profile.kind), {.size = 12, .fit = {36, 0}}, {.offset = {6, 0}});
        mark = &addSprite(button, "mg-check.png", {.offset = kPortrait, .scale = 1.4f, .z = 2});
    } else {
        addSprite(button, "ui-lock.png", {.offset = kPortrait, .z = 1});
    }

    const int look = profile.hasTwoLooks ? game().MySide * kFirstLookName : 1;
    addSprite(button, "ui-se_namebox.png", {.offset = {0, 36}, .scale = {1.75f, 1.3f}, .z = 1});
    addLabel(button, Get_Player_String_Name(look, profile.kind), {.size = 11, .fit = {54, 0}},
             {.offset = {0, 36}, .z = 1});
    m_cards.push_back({&fan, &button, mark, button.position()});
}

void FanWindow::refresh() {
    for (const Card& card : m_cards) {
        if (!card.m_pFanMark) continue;
        showState(*card.m_pFanMark, *card.fan);
        if (card.m_pFanMark->isVisible() || m_match.reinforcements.canCall(card.fan->m_iRole)) continue;
        card.m_pFanMark->setFrame("mg-2.png");
        card.m_pFanMark->show();
    }
}

void FanWindow::input_fans(const Card& card) {
    if (!m_admits()) return;
    const int kind = card.fan->m_iRole;
    if (!card.m_pFanMark || !m_match.reinforcements.canCall(kind) || !m_match.spend(Fan_Price(kind))) {
        audio().playEffect("buy-fail.mp3");
        return shake(*card.button, card.home);
    }
    if (kind == FAN_CHILDREN) host().showmyachi(ACHI_FAN_KID);
    card.button->run(act::wobble());
    m_match.reinforcements.call_myFans(kind);
}

} // namespace mv::match
