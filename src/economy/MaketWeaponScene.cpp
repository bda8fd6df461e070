/*
 * Runs the shop's screen, a carousel with one card for each entry of kGoods. One index serves the
 * goods, the carousel's cards and m_cards alike, so the three must keep the same order. A price
 * button leads to MenuSelect, which buys through buyGood and then either rewrites that card's
 * count or opens the refusal popup, whose OK brings up the loan advert. While the popup is open
 * the carousel is locked and the ways out of the shop are shut, and Back closes the popup instead
 * of leaving.
 */
#include "economy/MaketWeaponScene.h"

#include "economy/Goods.h"
#include "economy/PriceButton.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"

namespace mv::economy {

namespace {

constexpr std::string_view kCardBack = "mk-back_3.png";
constexpr float kFiguresY = -34;

constexpr Text kTooLittleGold{"파산하것다\n너 골드가 별로 없어.", "YOU DON'T\nHAVE ENOUGH GOLD"};
constexpr Text kTooFewJewels{"파산하것다\n너 보석이 별로 없어.", "YOU DON'T\nHAVE ENOUGH JEWEL"};

Carousel::Setup carouselSetup() {
    // Centred on the window, the card's top would pass under the top bar.
    const float pitch = pictureSize(kCardBack).width;
    return {.count = kGoods.size(),
            .pitch = pitch,
            .y = -18,
            .dotsY = -143,
            .firstDot = -15,
            .dragWidth = windowSize().width / 2 + pitch};
}

/// The match's own pictures; the bottles and the trashcan stand on end, the trashcan a little smaller.
void addShowpiece(Node& face, const Good& good) {
    const bool isBottle = good.object == OBJ_SOJU_BOTTLE || good.object == OBJ_BEER_BOTTLE;
    const bool isTrashcan = good.object == OBJ_TRASHCAN;
    addSprite(face, good.picture,
              {.offset = {0, 29}, .scale = isTrashcan ? 0.8f : 1, .rotation = isBottle || isTrashcan ? 90.f : 0});
}

void addDescription(Node& face, const Good& good) {
    // A jewel good has no fighting figures, so it gets a line on its benefit where a weapon shows
    // power and combo.
    if (!good.isWeapon()) {
        const Text benefit = good.kind == Good::Kind::RedBall ? Text{"컨디션 회복한다", "RECOVER CONDITION"}
                                                              : Text{"더 많은 경험치를 얻는다", "GET MORE EXP"};
        addLabel(face, benefit, {.size = 11, .fit = {122, 0}}, {.offset = {0, kFiguresY}});
        return;
    }
    addSprite(face, "ui-powericon.png", {.offset = {-48, kFiguresY}});
    addLabel(face, good.power, {.size = 11}, {.offset = {-36, kFiguresY}, .anchor = kLeftMiddle});
    addSprite(face, "ui-comboicon.png", {.offset = {22, kFiguresY}});
    addLabel(face, good.combo, {.size = 11}, {.offset = {35, kFiguresY}, .anchor = kLeftMiddle});
}

/// A weapon's count loses its space once something has been bought on this visit.
Words ownedLine(const Good& good, bool justBought = false) {
    // Read from the live record at each call, so after a purchase the line must be built once
    // buyGood has returned.
    const int count = good.owned(game());
    if (good.kind == Good::Kind::Booster) return {fmt::format("{} 일", count), fmt::format("{} Days left", count)};
    const std::string korean = justBought && good.isWeapon() ? fmt::format("{}개", count) : fmt::format("{} 개", count);
    return {korean, fmt::format("I HAVE {}", count)};
}

} // namespace

MaketWeaponScene::MaketWeaponScene() : Screen(SCENE_WEAPON_MARKET), m_carousel(add<Carousel>(1, carouselSetup())) {
    closeBannerUnlessTutorial();
    addTiledBackground(*this, 0, kMenuTiling);
    // Cards are added in the order of kGoods, because addCard appends to m_cards and MenuSelect
    // later looks its card up by the same index.
    for (int index = 0; index < std::ssize(kGoods); ++index) addCard(index);
    // A function and not a stored flag: the lock follows the popup without anyone having to set or
    // clear it.
    m_carousel.isLocked = [this] { return m_popup.isOpen(); };
}

void MaketWeaponScene::addCard(int index) {
    const Good& good = kGoods[index];
    Node& face = addGroup(m_carousel.card(index));
    Sprite& back = addSprite(face, kCardBack);
    addLabel(face, good.name, {.size = 13, .fit = {126, 0}}, {.offset = {0, 88}});
    addShowpiece(face, good);
    addDescription(face, good);
    TextLabel& owned = addLabel(face, ownedLine(good), {.size = 12, .color = kTitleYellow}, {.offset = {0, -56}});
    // The button hangs on the carousel's controls for this card, not on the face with the other
    // parts. It captures the index, which is enough to find both the good and its card again.
    addPriceButton(
        m_carousel.controls(index), good.isWeapon() ? "ui-gold.png" : "ui-jewel.png", good.price(), 11,
        [this, index] { MenuSelect(index); }, {0, -83}, 0.8f);
    // Plain pointers into the scene's tree, kept for the two parts a purchase changes: the back
    // that shakes and the count.
    m_cards.push_back({&back, &owned});
}

// A press can arrive while the refusal popup is up. With 800 gold, a weapon for 500 is then
// ignored; with 300 gold it goes on to buyGood, fails there and has the popup speak again. Jewel
// goods skip that test and can be bought even then.
void MaketWeaponScene::MenuSelect(int index) {
    audio().playEffect("button.mp3");
    const Good& good = kGoods[index];
    // Under a refusal only the jewel goods are sold, and a weapon I cannot pay for is refused once more.
    if (good.isWeapon() && m_popup.isOpen() && game().MyGold >= good.price()) return;
    // A failed purchase has changed nothing in the record, so the card needs no update on this
    // path.
    if (!buyGood(game(), host(), good)) {
        m_popup.say({.text = good.isWeapon() ? kTooLittleGold : kTooFewJewels,
                     .entrance = Entrance::None,
                     .onOk = [this] { selectPopOK(); }});
        return;
    }
    audio().playEffect("recover.mp3");
    reset_gold();
    const Card& card = m_cards[index];
    card.owned->setText(ownedLine(good, true));
    // Buying again in mid-wobble would start the next one from a stretched back, so the old action
    // is stopped and the size restored first.
    card.back->stopAllActions();
    card.back->setScale(uiScale());
    card.back->run(act::wobble(uiScale(), 0.05f));
}

// Reached from the OK of either refusal, so being short of jewels leads to the loan advert too.
void MaketWeaponScene::selectPopOK() {
    m_advert.show_ad(notices::Advert::Loan);
}

void MaketWeaponScene::start_BackBt() {
    if (m_popup.isOpen()) return;
    audio().playEffect("back-button.mp3");
    leaveByTransit(SCENE_MAIN_MENU_FROM_MARKET);
}

void MaketWeaponScene::BackPressed() {
    // start_BackBt plays a sound of its own, so the one below belongs to closing the popup alone.
    if (!m_popup.isOpen()) return start_BackBt();
    audio().playEffect("touch-start.mp3");
    m_popup.close();
}

void MaketWeaponScene::plus_Bts() {
    // Refused under the popup, as leaving by start_BackBt is: the message has to be dealt with
    // first.
    if (m_popup.isOpen()) return;
    audio().playEffect("button.mp3");
    // The shop's top bar stays up while its door closes.
    leaveByDoor(SCENE_JEWEL_STORE, TopBarOnLeaving::Keep);
}

} // namespace mv::economy
