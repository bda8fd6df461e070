/*
 * Shows the three sessions of one training facility as cards in a carousel, and turns a tap on the
 * front card into an upgrade offer, a caution or the move to the player scene. The facility comes
 * in through the record's NextScene, and the chosen session's code goes out the same way. Touches
 * are followed from start to end to tell a tap from a swipe. While the popup or the upgrade window
 * is open, or the tutorial forbids choosing, isBrowsing holds back taps, the carousel and the back
 * button.
 */
#include "training/TrainSelectScene.h"

#include <fmt/format.h>

#include "state/Prices.h"
#include "training/Admission.h"
#include "training/Sessions.h"
#include "ui/Backdrops.h"

namespace mv::training {

namespace {

constexpr Color kLockedGrey{50, 50, 50};
// In units of sideways travel; a finger that goes this far is no longer tapping.
constexpr float kLongestTap = 10;

/// White over black twins two units apart on a half-size box: the message a little above its middle, the button on its
/// lower edge, where it does not shrink under the finger.
MessagePrint cautionPrint() {
    const float text = 25 / uiScale();
    return {.title = {.size = 20 / uiScale(), .shadowOffset = 2},
            .text = text,
            .koreanText = text,
            .textShadowOffset = 2,
            .caption = 15 * uiScale(), // grows with its button, which is drawn at the window's scale
            .buttonPressedScale = 1,   // its pressed picture is the same as its resting one
            .frame = MessageFrame{.textRise = 1 / 1.85f - 0.5f, .buttonsDrop = 0.5f}};
}

// In the window's points, so it can be compared with touch positions. The first session's picture
// stands for the width of all cards.
float cardWidth() {
    return pictureSize(sessionOf(TRAIN_SPEED_1).picture()).width;
}

/// The cards stand half a level badge below the middle, a card and a half apart.
Carousel::Setup carouselSetup() {
    return {.count = kSessionsPerFacility,
            .pitch = 1.5f * cardWidth(),
            .shortestSwipe = 30,
            .y = -pictureSize("tr-circle.png").height / 2 / unit(),
            .recedes = false};
}

// Sold out is asked first, so such a session never shows a price.
Words priceText(const Session& session) {
    if (isSoldOut(game(), session)) return "SOLD OUT";
    const int price = MiniGame_Price(session.code);
    return price == 0 ? Words("FREE") : Words(price);
}

void fillCard(Node& card, const Session& session) {
    Sprite& picture = addSprite(card, session.picture());
    Sprite& badge = addSprite(picture, "tr-circle.png", {.at = onNode(picture, 0, 1)});
    addLabel(badge, session.level(), {.size = 20});

    // The level mark stands beside the card's foot, its stars above it.
    const Size mark = pictureSize("tr-lv.png") * (1 / unit());
    const Point foot = onNode(picture, 1, 0);
    addSprite(picture, "tr-lv.png", {.at = foot, .offset = {mark.width / 2, 1.5f * mark.height}});
    for (int star = 0; star < session.intensity; ++star) {
        addSprite(picture, "tr-star.png", {.at = foot, .offset = {mark.width / 2, 2.5f * mark.height + 11.0f * star}});
    }

    // Card, plate and badge measure in units here: the card's middle is the group's.
    const Size cardSize = picture.contentSize() * (uiScale() / unit());
    const Size plateSize = pictureSize("tr-Pricebt.png") * (1 / unit());
    const float badgeHeight = pictureSize("tr-circle.png").height / unit();
    // The first term sets the plate's top on the card's foot, and the badge terms lower it by a
    // sixth of a badge. With card 120, plate 30 and badge 24 high: -75 - 16 + 12 = -79, a gap of
    // 4.
    const float plateY = -(cardSize.height + plateSize.height) / 2 - badgeHeight / 1.5f + badgeHeight / 2;
    Sprite& plate = addSprite(card, "tr-Pricebt.png", {.offset = {0, plateY}});
    addSprite(plate, "ui-gold.png", {.at = onNode(plate, 0, 0.5f)});
    TextLabel& price = addLabel(plate, priceText(session), {.size = 15}, {.at = onNode(plate, 0.6f, 0.5f)});

    if (!isLocked(game(), session)) return;
    // The tint comes after the card's other parts are in place and before the lock is added, so
    // the lock keeps its own colours.
    setTreeTint(card, kLockedGrey);
    price.setColor(kLockedGrey);
    const float lockHeight = pictureSize("ui-lock.png").height / unit();
    addSprite(card, "ui-lock.png", {.offset = {0, badgeHeight / 2 - lockHeight / 3}, .scale = 2});
}

} // namespace

TrainSelectScene::TrainSelectScene()
    : Screen(SCENE_TRAIN_SELECT),
      m_iFacility(game().NextScene),
      m_carousel(add<Carousel>(1, carouselSetup())),
      m_pUpgradeWindow(add<UpgradeWindow>(
          300, [this] { Upgrade_Start(); }, [this] { close_Upgrade(); })),
      m_pPopup(add<MessagePopup>(1000, PopupLook{}, cautionPrint())) {
    closeBannerUnlessTutorial();
    addTiledBackground(*this, 0, {.overlap = 3, .above = 50});
    for (int card = 0; card < kSessionsPerFacility; ++card) {
        // Card 0 holds level 1; MenuSelect adds the same one to the carousel's page.
        fillCard(m_carousel.card(card), sessionOf(m_iFacility, card + 1));
    }
    m_carousel.isLocked = [this] { return !isBrowsing(); };
}

bool TrainSelectScene::isBrowsing() const {
    return !m_pPopup.isOpen() && !m_pUpgradeWindow.isOpen() && m_tutor.allows(tutorial::sessions::kMayChoose);
}

void TrainSelectScene::touchesBegan(Touches touches) {
    const Point touch = touches.front().location;
    // A tap may begin within a card's width of a point half a card right of the middle.
    const bool onFrontCard = distance(touch - Point{cardWidth() / 2, 0}, windowCentre()) <= cardWidth();
    // Settled when the finger goes down: a touch that begins while choosing is held back cannot
    // become a tap later.
    m_fTouchStartX = isBrowsing() && onFrontCard ? std::optional(touch.x) : std::nullopt;
}

void TrainSelectScene::touchesMoved(Touches touches) {
    // Only sideways travel counts. Once the start is dropped, bringing the finger back does not
    // restore the tap.
    if (m_fTouchStartX && std::abs(touches.front().location.x - *m_fTouchStartX) >= kLongestTap * unit()) {
        m_fTouchStartX.reset();
    }
}

void TrainSelectScene::touchesEnded(Touches touches) {
    const bool wasTap = std::exchange(m_fTouchStartX, std::nullopt).has_value();
    // Tested before MenuSelect, so the touch that opens the upgrade window does not close it as
    // well.
    if (m_pUpgradeWindow.isOpen()) return m_pUpgradeWindow.close();
    // The finger must also lift near the middle. With cards 100 wide and the middle at x = 200, a
    // still finger at the middle's height taps from 150, the limit at its start, to 275, the limit
    // here.
    if (wasTap && distance(touches.front().location, windowCentre()) <= 0.75f * cardWidth()) MenuSelect();
}

// The first three refusals are answered before the button sound, the last two after it. The
// training itself is booked by TrainPlayerScene, once a player is chosen.
void TrainSelectScene::MenuSelect() {
    const Session& session = sessionOf(m_iFacility, m_carousel.page() + 1);
    const Refusal refusal = checkSession(game(), session);
    if (refusal == Refusal::UpgradeOffered) return offerUpgrade();
    if (refusal == Refusal::SoldOut) return caution({"훈련시설이\n판매됬어", "SOLD OUT"});
    if (refusal == Refusal::Locked) {
        return caution({fmt::format("LV.{} 훈련시설이 필요하다", session.level()),
                        fmt::format("need lv.{} facility", session.level())});
    }

    stopKeptEffect();
    audio().playEffect("button.mp3");
    if (refusal == Refusal::TooLittleGold) {
        return caution({"파산하것다.\n너 골드가 별로 없어", "BANKRUPTCY WARNING.\nYOU DON'T HAVE\nENOUGH GOLD"});
    }
    if (refusal == Refusal::NoTrainingsLeft) {
        return caution({"메인 게임도 해야지", "TIME TO PLAY\nMAIN-GAME"}, Entrance::Bounce, [this] {
            audio().stopMusic();
            leaveByTransit(SCENE_MAIN_MENU_FROM_TRAIN);
        });
    }
    game().PrevScene = m_iFacility;
    // TrainPlayerScene looks its session up from this code when it is built, so it must be set
    // before leaving.
    game().NextScene = session.code;
    leaveTo(route::TrainPlayerScene);
}

// A positive FacilityTime means days still to wait, and the caution names them; at 0 or below the
// upgrade window opens.
void TrainSelectScene::offerUpgrade() {
    const int days = game().FacilityTime;
    if (days <= 0) return m_pUpgradeWindow.open();
    audio().playEffect("buy-fail.mp3");
    caution({fmt::format("{}일 더 기다려라", days), fmt::format("NEED {} MORE DAY", days)});
}

void TrainSelectScene::Upgrade_Start() {
    audio().playEffect("button.mp3");
    // Closed whatever the outcome: left open, it would still block the cards after the caution is
    // dismissed.
    m_pUpgradeWindow.close();
    if (!upgradeFacility(game())) {
        audio().playEffect("buy-fail.mp3");
        return caution({"파산하것다.\n너 보석이 별로 없어", "BANKRUPTCY WARNING.\nYOU DON'T HAVE\nENOUGH JEWEL"},
                       Entrance::Wobble);
    }
    audio().playEffect("recover.mp3");
    // The cards are filled only in the constructor, so the scene is entered afresh to show the
    // upgraded state.
    leaveTo(route::TrainSelectScene);
}

void TrainSelectScene::close_Upgrade() {
    audio().playEffect("back-button.mp3");
    m_pUpgradeWindow.close();
}

void TrainSelectScene::caution(const Words& text, Entrance entrance, std::function<void()> onOk) {
    m_pPopup.say({.title = {"경고", "CAUTION"},
                  .text = text,
                  .entrance = entrance,
                  .buttonSound = "back-button.mp3",
                  .onOk = std::move(onOk)});
}

// Stricter than isBrowsing: in the tutorial there is no leaving, even at a step that lets the
// player choose a card.
bool TrainSelectScene::mayLeave() const {
    return !inTutorial(game()) && isBrowsing();
}

void TrainSelectScene::start_BackBt() {
    if (!mayLeave()) return;
    audio().playEffect("back-button.mp3");
    leaveTo(route::TrainScene);
}

void TrainSelectScene::plus_Bts() {
    if (mayLeave()) Screen::plus_Bts();
}

// The tutorial ignores the key even with a caution open. Otherwise an open caution uses up the
// press, and the scene stays.
void TrainSelectScene::BackPressed() {
    if (inTutorial(game())) return;
    if (!m_pPopup.isOpen()) return Screen::BackPressed();
    audio().playEffect("touch-start.mp3");
    m_pPopup.close();
}

} // namespace mv::training
