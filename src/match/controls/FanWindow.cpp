/*
 * Shows the fans as cards and calls one in when his price is paid. The constructor adds a card for
 * each slot, open or locked by the team's level, and keeps it in m_cards under the same index.
 * refresh then sets the marks on the open cards, and a press leads through input_fans to a
 * purchase or a refusal.
 */
#include "match/controls/FanWindow.h"

#include "engine/Audio.h"
#include "match/Fans.h"
#include "state/Names.h"
#include "state/Prices.h"
#include "ui/Flourishes.h"

namespace mv::match {

namespace {

/// The fan's head as his figure wears it, with whatever lies on it: our heads keep hair, bows and crowns on those
/// layers, and would look bald without them.
void addPortrait(Node& card, const myHero& fan) {
    Sprite& head = addFanHead(card, fan.m_pHead->frameName());
    for (const Sprite* worn : {fan.m_pCap, fan.m_pCapOverlay, fan.m_pHeadOverlay}) {
        if (!worn->isVisible() || !worn->frame()) continue;
        addSprite(head, worn->frameName(), {.at = worn->position(), .anchor = worn->anchor(), .z = worn->z()});
    }
}

// Moves to fixed points around `home` and ends there, nine moves of 0.01 seconds. Starting from
// the card's current position instead would let presses during a shake push it out of place.
void shake(Node& card, Point home) {
    const Point jolt{4 * unitIn(card), 0};
    const Action thereAndBack = act::sequence({act::moveTo(0.01f, home + jolt), act::moveTo(0.01f, home - jolt)});
    card.run(act::sequence({act::repeat(thereAndBack, 4), act::moveTo(0.01f, home)}));
}

} // namespace

FanWindow::FanWindow(Match& match, std::function<bool()> admits, std::function<void()> onClose)
    : Window(kFansTitle, std::move(onClose)), m_match(match), m_admits(std::move(admits)) {
    for (int slot = 0; slot < std::ssize(kFans); ++slot) addCard(slot, slot < fanKindsAt(match.brawl.m_Team1.lv));
}

void FanWindow::addCard(int slot, bool open) {
    const FanProfile& profile = kFans[slot];
    const myHero& fan = *m_match.brawl.m_pFans1[slot];
    const int look = profile.hasTwoLooks ? game().MySide * kFirstLookName : 1;
    // The callback keeps the slot and looks the card up on the press: the card does not exist yet,
    // and a reference into m_cards could be broken as the vector grows.
    Button& button = addFanCard(*this, slot, Get_Player_String_Name(look, profile.kind), open,
                                [this, slot] { input_fans(m_cards[slot]); });
    Sprite* mark = nullptr;
    if (open) {
        addPortrait(button, fan);
        addFanPrice(button, Fan_Price(profile.kind));
        mark = &addFanMark(button);
    }
    m_cards.push_back({&fan, &button, mark, button.position()});
}

void FanWindow::refresh() {
    for (const Card& card : m_cards) {
        if (!card.m_pFanMark) continue;
        showState(*card.m_pFanMark, *card.fan);
        // The fan's own state comes first; mg-2.png fills in only where showState left the mark
        // hidden and he cannot be called.
        if (card.m_pFanMark->isVisible() || m_match.reinforcements.canCall(card.fan->m_iRole)) continue;
        card.m_pFanMark->setFrame("mg-2.png");
        card.m_pFanMark->show();
    }
}

void FanWindow::input_fans(const Card& card) {
    if (!m_admits()) return;
    const int kind = card.fan->m_iRole;
    // spend comes last, so that nothing is paid for a locked card or a fan who cannot be called.
    if (!card.m_pFanMark || !m_match.reinforcements.canCall(kind) || !m_match.spend(Fan_Price(kind))) {
        audio().playEffect("buy-fail.mp3");
        return shake(*card.button, card.home);
    }
    if (kind == FAN_CHILDREN) host().showmyachi(ACHI_FAN_KID);
    card.button->run(act::wobble());
    m_match.reinforcements.call_myFans(kind);
}

} // namespace mv::match
