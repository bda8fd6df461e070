/*
 * Shows the players on offer as cards in a carousel and signs the one whose button is pressed.
 * signPlayer decides the outcome, and MenuSelect turns it into a message or a celebration. The
 * card index is the shared key: carousel card n, m_cards[n] and Market_Sell_Player[n] belong
 * together, so a changed list needs a reload of the scene, as after a paid refresh. m_tutor hears
 * of some outcomes and restricts some presses, and an open message holds back the carousel and the
 * buttons.
 */
#include "economy/MarketPlayerScene.h"

#include <algorithm>

#include "economy/Signing.h"
#include "state/Prices.h"
#include "ui/Backdrops.h"

namespace mv::economy {

namespace {

constexpr Text kAlreadyOwned{"너는 이미 플레이어를\n소유하고 있다", "YOU ALREADY HAVE\nTHIS PLAYER."};
constexpr Text kTooManyMercenaries{"당신은 용병을 두명이상\n 소유 할 수 없다",
                                   "YOU CAN NOT\nHAVE MORE THAN\nTWO MERCENARY"};
constexpr Text kTooLittleGold{"너 골드 좀 사야겠다", "YOU DON'T HAVE\nENOUGH GOLD"};
constexpr Text kTooFewJewels{"너 보석 좀 사야겠다", "YOU DON'T HAVE\nENOUGH JEWEL"};

bool canSign(const PlayerStrt_& offer) {
    // An empty offer, a price above the gold or a name already in the team each rule it out; a
    // price equal to the gold is fine.
    return offer.exists() && Player_Price(offer) <= game().MyGold && !game().findPlayer(game().MyTeam, offer.name);
}

Carousel::Setup carouselSetup() {
    const float pitch = pictureSize(OfferCard::kBack).width;
    return {.count = static_cast<int>(game().Market_Sell_Player.size()),
            .pitch = pitch,
            .y = -10, // centred on the window, the card's top would pass under the top bar
            .dragWidth = windowSize().width / 2 + pitch};
}

} // namespace

MarketPlayerScene::MarketPlayerScene() : Screen(SCENE_PLAYER_MARKET), m_carousel(add<Carousel>(1, carouselSetup())) {
    closeBannerUnlessTutorial();
    game().MarketNew = 0;
    addTiledBackground(*this, 0, kMenuTiling);
    for (int card = 0; const PlayerStrt_& offer : game().Market_Sell_Player) {
        // The handler copies card before it is raised, so each button keeps its own index.
        m_cards.emplace_back(m_carousel.card(card), m_carousel.controls(card), offer,
                             [this, card] { MenuSelect(card); });
        ++card;
    }
    m_carousel.isLocked = [this] { return m_pMsgPopup.isOpen(); };
    addRefreshButton();
    schedule(&MarketPlayerScene::scheduleCtrl);
}

void MarketPlayerScene::addRefreshButton() {
    Node& row = addGroup(*this, {.offset = {0, -133}, .z = 2});
    Button& button = addButton(row, "mk-force.png", [this] { MenuSelectRefresh(); }, {.offset = {-80, 0}});
    button.withPressedScale(1.1f);
    addSprite(button, "ui-jewel.png", {.offset = {-2, 1.5f}, .z = 1});
    addLabel(button, kRareRefreshJewels, {.size = 24}, {.offset = {28, 1.5f}, .z = 1});
    addLabel(row, {"특수 캐릭터 출현 확율이 높아진다.", "Get a higher chance to\nsee a special character."},
             {.size = 14, .koreanSize = 11}, {.offset = {-14, 1}, .anchor = kLeftMiddle});
}

void MarketPlayerScene::scheduleCtrl() {
    // m_cards was filled in the carousel's order, so counting along gives each card's position.
    for (int index = 0; OfferCard & card : m_cards) card.setCentred(m_carousel.isCentred(index++));
}

void MarketPlayerScene::MenuSelect(int card) {
    audio().playEffect("button.mp3");
    // From the sub-step kMayLeave on, a press only clicks and signs nobody.
    if (m_pMsgPopup.isOpen() || m_tutor.subStep() >= tutorial::market::kMayLeave) return;

    switch (signPlayer(game(), host(), game().Market_Sell_Player[card])) {
        case Signing::AlreadyOwned: return m_pMsgPopup.say({.text = kAlreadyOwned, .entrance = Entrance::None});
        case Signing::TooManyMercenaries:
            return m_pMsgPopup.say({.text = kTooManyMercenaries, .entrance = Entrance::None});
        case Signing::TooLittleGold: return refuseForGold();
        // signPlayer has done the signing by now; welcome only reports it and updates the screen.
        case Signing::Done: return welcome(card);
    }
}

// With 500 gold and offers at 600, 800 and 300, the last already in the team, nobody passes
// canSign, and the guide is told.
void MarketPlayerScene::refuseForGold() {
    refuseAndAdvertise(kTooLittleGold);
    // The first match may have eaten the gold, and the guide must not insist on the impossible.
    if (std::ranges::none_of(game().Market_Sell_Player, canSign)) m_tutor.tell(tutorial::Event::NobodyAffordable);
}

void MarketPlayerScene::welcome(int card) {
    m_tutor.tell(tutorial::Event::PlayerBought);
    reset_gold();
    m_cards[card].celebrate();

    // The same player can be on offer twice.
    const auto& offers = game().Market_Sell_Player;
    // Starts at 0 and includes the bought card itself, so every card with that name loses its
    // button.
    for (size_t other = 0; other < offers.size(); ++other) {
        if (offers[other].name == offers[card].name) m_cards[other].withdrawButton();
    }
}

void MarketPlayerScene::MenuSelectRefresh() {
    // The check comes before the sound, so a blocked press is silent.
    if (m_tutor.isTeaching() || m_pMsgPopup.isOpen()) return;
    audio().playEffect("button.mp3");
    m_pMsgPopup.say({.text = {"정말로 목록을 바꿀것인가?", "ARE YOU SURE?\nREFRESH LIST"},
                     .buttons = Message::Buttons::OkAndNo,
                     .entrance = Entrance::None,
                     .onOk = [this] { selectPopOK1(); }});
}

void MarketPlayerScene::selectPopOK1() {
    if (!buyRareRefresh(game(), gameRandom())) return refuseAndAdvertise(kTooFewJewels);
    audio().playEffect("recover.mp3");
    // Reloading builds the cards and the carousel, whose count was set at construction, from the
    // new list.
    leaveTo(route::MarketPlayerScene);
}

void MarketPlayerScene::refuseAndAdvertise(const Text& text) {
    m_pMsgPopup.say({.text = text, .entrance = Entrance::None});
    // The advert stays away while the guide is teaching.
    if (!m_tutor.isTeaching()) m_advert.show_ad(notices::Advert::Loan);
}

void MarketPlayerScene::start_BackBt() {
    // The guide can hold the top bar's button back until its leaving step.
    if (m_tutor.allows(tutorial::market::kMayLeave) && !m_pMsgPopup.isOpen()) leaveForHub();
}

void MarketPlayerScene::BackPressed() {
    if (!m_pMsgPopup.isOpen()) return leaveForHub();
    audio().playEffect("touch-start.mp3");
    m_pMsgPopup.close();
}

void MarketPlayerScene::plus_Bts() {
    if (game().tutorialStage < TUTORIAL_WELCOME && !m_pMsgPopup.isOpen()) Screen::plus_Bts();
}

void MarketPlayerScene::leaveForHub() {
    audio().playEffect("back-button.mp3");
    leaveByTransit(SCENE_MAIN_MENU_FROM_MARKET);
}

} // namespace mv::economy
