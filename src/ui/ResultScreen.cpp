/*
 * Plays the results as a chain of timed steps over a backdrop and buttons that the constructor has
 * built, the buttons still hidden. `announce` brings in the title and the empty stars,
 * `start_Star` fills one star a beat, then hands over to `start_Bt`, which brings up the buttons
 * one by one. Both steps count with `m_iRevealIndex`, so it must be back at 0 at the handover.
 * `announceAtOnce` skips the chain. The popups are reached only through the functions in their
 * `Overlay`, which stay empty until `offerPopups` fills them.
 */
#include "ui/ResultScreen.h"

#include "state/GameData.h"
#include "ui/Backdrops.h"
#include "ui/Flourishes.h"

namespace mv {

namespace {
// The title plate and its stars stand above the match's framed ballpark, and above the training's score plate: hung
// from the training's panel, which is taller than the plate's place allows, the plate would lie under the score plate
// and the stars over the points.
constexpr Point kPlateOffset{0, 138};
constexpr Point kTitleOffset{0, 141};
constexpr float kStarsY = 97;
constexpr float kStarSeconds = 0.5f;
constexpr float kButtonSeconds = 0.2f;
} // namespace

ResultScreen::ResultScreen() : ResultScreen(Layout{}) {}

ResultScreen::ResultScreen(const Layout& layout)
    : Screen(BACK_MODE_HOST),
      m_stage(addGroup(*this, {.z = 1})),
      m_titleUnderPlateTop(layout.titleUnderPlateTop),
      m_starGlow(layout.starGlow),
      m_starScale(layout.starScale),
      m_starPitch(layout.starPitch.value_or(layout.starScale * pictureUnits("ui-star_2.png").width)),
      m_buttonsFollowThirdStar(layout.buttonsFollowThirdStar) {
    closeBannerUnlessTutorial();
    add<ColorLayer>(-3, kResultLime);
    addMirroredBackground(*this, kResultGreen, -2);
    addRays(*this, {.offset = layout.rays, .scale = 3});
    addButtons(layout);
}

void ResultScreen::announce(const Words& title, int stars) {
    // The action takes the node's raw scale: the picture comes to rest at `uiScale()`, the label
    // below at 1.
    addSprite(m_stage, "re-you_win_lose.png", {.offset = kPlateOffset, .scale = 0}).run(act::scaleTo(0.4f, uiScale()));
    const float plateTop = kPlateOffset.y + pictureUnits("re-you_win_lose.png").height / 2;
    addLabel(m_stage, title, {.size = 25}, {.offset = {kPlateOffset.x, plateTop - m_titleUnderPlateTop}, .scale = 0})
        .run(act::scaleTo(0.5f, 1));
    addStars();
    // More stars than places would run past the array. With none, the first beat goes straight on
    // to the buttons.
    m_stars = std::min<int>(stars, m_arrStar.size());
    schedule(&ResultScreen::start_Star, kStarSeconds);
}

void ResultScreen::announceAtOnce(const Words& title) {
    const float plateHeight = pictureSize("re-you_win_lose.png").height / unit();
    // The offset is that of the plate's middle, but here the plate hangs by its foot, hence half
    // its height less.
    addSprite(m_stage, "re-you_win_lose.png",
              {.offset = kPlateOffset - Point{0, plateHeight / 2}, .anchor = kBottomMiddle, .z = 3});
    addLabel(m_stage, title, {.size = 20}, {.offset = kTitleOffset, .z = 9});
    for (Button* button : m_buttons) button->show();
}

void ResultScreen::addStars() {
    // Starts one pitch to the left, so that the three middles fall at -pitch, 0 and +pitch.
    for (float x = -m_starPitch; Node * &star : m_arrStar) {
        const Point offset{x, kStarsY};
        addSprite(m_stage, "ui-star_2.png", {.offset = offset, .scale = m_starScale});
        // The full star waits hidden at four times its size over the empty one, ready for
        // `start_Star` to shrink it into place.
        star = &addGroup(m_stage, {.offset = offset, .scale = 4, .z = kStarZ, .visible = false});
        const float glow = uiScale();
        addSprite(*star, "re-m_light.png", {.offset = m_starGlow, .scale = 0.5f})
            .run(act::forever(act::sequence(
                {act::scaleTo(1, 0.7f * glow), act::scaleTo(0.1f, 0.9f * glow), act::scaleTo(0.5f, 0.5f * glow)})));
        addSprite(*star, "ui-star.png", {.scale = m_starScale});
        x += m_starPitch;
    }
}

void ResultScreen::addButtons(const Layout& places) {
    // The floor lies under the rays, and its buttons over everything.
    addSprite(*this, "re-button_floor.png", {.at = onWindow(0.5f, 0), .anchor = kBottomMiddle, .z = -1});
    Node& floor = addGroup(*this, {.at = onWindow(0.5f, 0), .z = 2});
    const auto place = [](Point offset) { return Place{.offset = offset, .visible = false}; };
    const auto next = [this] {
        // NEXT lies outside the popups, so it must itself ignore a press while one is open.
        if (!isOverlayOpen()) start_Next();
    };
    m_buttons = {&addButton(floor, "re-next.png", next, place(places.next)),
                 &addButton(
                     floor, "ui-sc_status.png", [this] { start_Status(); }, place(places.status)),
                 &addButton(
                     floor, "ui-sc_rank.png", [this] { start_Rank(); }, place(places.rank))};
}

void ResultScreen::start_Star() {
    // With two stars the third beat finds none left and hands over; with three, the third beat
    // shows the last star and may hand over as well.
    if (m_iRevealIndex < m_stars) {
        Node& star = *m_arrStar[m_iRevealIndex++];
        star.show();
        star.run(act::sequence({act::scaleTo(0.15f, 0.8f), act::scaleTo(0.03f, 1.2f), act::scaleTo(0.03f, 1)}));
        audio().playEffect("bat-gun.mp3");
        // After the third star the buttons may follow at once; after fewer, a beat later.
        if (m_iRevealIndex < std::ssize(m_arrStar) || !m_buttonsFollowThirdStar) return;
    }
    // The same counter now picks the button.
    m_iRevealIndex = 0;
    unschedule(&ResultScreen::start_Star);
    schedule(&ResultScreen::start_Bt, kButtonSeconds);
}

void ResultScreen::start_Bt() {
    Button& button = *m_buttons[m_iRevealIndex++];
    button.show();
    button.run(act::wobble(uiScale(), 0.2f, 0.1f));
    // Another call after the last button would read past the array.
    if (m_iRevealIndex == std::ssize(m_buttons)) unschedule(&ResultScreen::start_Bt);
}

void ResultScreen::openOverlay(const Overlay& overlay) {
    // One popup at a time, none from `TUTORIAL_WELCOME` on, and none if the screen never offered
    // them.
    if (game().tutorialStage >= TUTORIAL_WELCOME || isOverlayOpen() || !overlay.open) return;
    audio().playEffect("button.mp3");
    overlay.open();
    setBackKeyMode(BACK_MODE_GAME);
}

bool ResultScreen::isOverlayOpen() const {
    // Calling an empty `std::function` throws, so each is tested first.
    return (m_status.isOpen && m_status.isOpen()) || (m_rank.isOpen && m_rank.isOpen());
}

void ResultScreen::BackPressed() {
    if (!isOverlayOpen()) return;
    // Both are told to close without asking which is open, so `close` must put up with a popup
    // that is already closed.
    for (const Overlay* overlay : {&m_status, &m_rank}) {
        if (overlay->close) overlay->close();
    }
    audio().playEffect("touch-start.mp3");
    setBackKeyMode(BACK_MODE_HOST);
}

} // namespace mv
