/*
 * Supplies the frame that the mini-games run in: shared pictures, gauge, score plate, closing
 * banner and the move to the result scene. A game reports points through setScore and finishes
 * through show_Result or endAfter, both of which lead to a single delayed Next_Round. The booking
 * mode decides at which of these steps the score reaches the record's miniScore, so the order of
 * assignments to that field matters.
 */
#include "minigames/MiniGame.h"

#include "engine/Random.h"
#include "state/GameData.h"

namespace mv::minigames {

namespace {

constexpr int kBackdropZ = -1000;
constexpr Color kPlainBackdrop{236, 227, 218};
constexpr float kBannerSeconds = 1;
constexpr float kEntranceSeconds = 0.05f;
constexpr float kSlamScale = 6;

/// The banner's scale once it has come in.
float settledScale(const Banner& words) {
    const bool scaled =
        words.entrance == Banner::Entrance::Still || (words.entrance == Banner::Entrance::Slam && words.slamsToUiScale);
    return scaled ? uiScale() : 1;
}

// Sets the banner's starting place or size and runs it to rest. The moving entrances start a full
// window height beyond the edge, at -1 or 2 on a scale where the window spans 0 to 1, and share
// the move at the end; the other two return early.
void bringIn(Node& banner, const Banner& words) {
    switch (words.entrance) {
        case Banner::Entrance::Slam:
            banner.setScale(kSlamScale * uiScale());
            banner.run(act::scaleTo(kEntranceSeconds, settledScale(words)));
            return;
        case Banner::Entrance::FromBelow: banner.setPosition(onWindow(0.5f, -1)); break;
        case Banner::Entrance::FromAbove: banner.setPosition(onWindow(0.5f, 2)); break;
        case Banner::Entrance::Still: banner.setScale(settledScale(words)); return;
    }
    banner.run(act::moveTo(kEntranceSeconds, windowCentre()));
}

} // namespace

// The two axes are scaled separately, so proportions are not kept: a 100 by 50 picture over a 200
// by 200 area gets 2 and 4.
Scale scaleToFill(std::string_view frame, Size area) {
    const Size picture = pictureSize(frame);
    return {area.width / picture.width, area.height / picture.height};
}

Gauge::Gauge(std::string_view barFrame, float inset, bool backWithBar)
    : m_bar(addSprite(*this, barFrame, {.at = Point{inset, 0}, .anchor = kLeftMiddle, .z = 1})) {
    addSprite(*this, "mg1_mg2_gauge_back.png", {.at = Point{backWithBar ? inset : 0, 0}, .anchor = kLeftMiddle});
    addSprite(*this, "mg1_mg2_gauge_frame.png", {.anchor = kLeftMiddle, .z = 2});
}

void Gauge::addClock(float raise) {
    addSprite(*this, "mg1_time.png", {.offset = {0, raise}, .z = 3});
}

void Gauge::setFill(float share) {
    // The bar's height scale stands for its full width scale: at a height scale of 1.5, a share of
    // 0.5 gives 0.75. Shares outside 0 to 1 are clamped.
    m_bar.setScaleX(std::clamp(share, 0.0f, 1.0f) * m_bar.scaleY());
}

void Gauge::drain(float seconds, std::function<void()> then) {
    m_bar.run(act::sequence({act::scaleTo(seconds, 0, 1), act::call(std::move(then))}));
}

// The base constructor runs before a derived game's member initialisers, so these can already use
// the shared sheet and the freshly seeded generator.
MiniGame::MiniGame(Backdrop backdrop, Booking booking, BackKeyMode backKey) : Screen(backKey), m_booking(booking) {
    loadSheet(kMiniGameSheet);
    seedRandomFromClock();
    if (backdrop == Backdrop::Sky) addBackdrop("mg1_sky.png");
    if (backdrop == Backdrop::Plain) add<ColorLayer>(kBackdropZ, kPlainBackdrop);
}

void MiniGame::addBackdrop(std::string_view frame) {
    addSprite(*this, frame, {.scale = scaleToFill(frame, windowSize()), .z = kBackdropZ});
}

Gauge& MiniGame::addGauge(float belowTop, std::optional<float> left, std::string_view barFrame, float inset,
                          bool backWithBar) {
    Gauge& gauge = add<Gauge>(kDashboardZ, barFrame, inset, backWithBar);
    // A gauge's position is its left end, so centring leaves half the spare width on that side: a
    // frame of 400 in a window of 960 starts at 280.
    const float centred = (windowSize().width - pictureSize("mg1_mg2_gauge_frame.png").width) / 2;
    gauge.setPosition(left ? *left * unit() : centred, windowSize().height - belowTop * unit());
    return gauge;
}

Gauge& MiniGame::addTimeGauge(float belowTop, std::optional<float> left, float inset) {
    Gauge& gauge = addGauge(belowTop, left, "mg1_mg2_gauge.png", inset);
    gauge.addClock();
    gauge.drain(kTimeLimitSeconds, [this] { End(); });
    return gauge;
}

TextLabel& MiniGame::addScorePlate() {
    const Point middle = onWindow(1, 1) - pictureSize("mg1_score.png").centre();
    Node& plate = addGroup(*this, {.at = middle, .offset = {7, 0}, .z = kDashboardZ});
    addSprite(plate, "mg1_score.png", {.scale = 0.8f});
    m_pScoreLabel =
        &addLabel(plate, m_iScore, {.size = 14, .color = kBlack, .shadow = {}, .fit = {50, 0}}, {.offset = {0, -8}});
    return *m_pScoreLabel;
}

void MiniGame::setScore(int score) {
    m_iScore = score;
    // A game without a score plate has no label here and still books its score.
    if (m_pScoreLabel) m_pScoreLabel->setText(score);
    if (m_booking == Booking::AtOnce) game().miniScore = score;
}

void MiniGame::show_Result(const Banner& banner) {
    if (m_banner) m_banner->removeFromParent();
    m_banner = &addGroup(*this, {.z = kDashboardZ + 1});
    addSprite(*m_banner, "ui-bar1.png", {.scale = 8, .opacity = 150});
    addLabel(*m_banner, banner.text, {.size = banner.textSize, .color = banner.color, .shadow = {}});
    bringIn(*m_banner, banner);
    audio().playEffect(banner.sound);

    // The score must be written before the bonus is added, or the bonus would be lost. With 12
    // points and a bonus of 1 the record holds 13. Under AtEnd, Next_Round later overwrites the
    // sum with the plain score.
    if (m_booking == Booking::AtBanner) game().miniScore = m_iScore;
    game().miniScore += banner.bonus;
    endAfter(kBannerSeconds);
}

void MiniGame::endAfter(float seconds) {
    // The flag is set and its old value tested in one step, so a second call neither adds another
    // Next_Round nor changes the delay.
    if (!std::exchange(m_ending, true)) scheduleOnce(&MiniGame::Next_Round, seconds);
}

void MiniGame::Next_Round() {
    unscheduleAll();
    if (m_booking == Booking::AtEnd) game().miniScore = m_iScore;
    unloadSheet(kMiniGameSheet);
    loadSheet("re-sheet-");
    leaveTo(route::MiniResultScene);
}

} // namespace mv::minigames
