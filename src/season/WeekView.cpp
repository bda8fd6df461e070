/*
 * Shows one week as a page of day boxes and replaces the whole page to show another. Both turnPage
 * and followToday go through parsing, which slides the old page out while a freshly filled one
 * slides in. A countdown run by the scheduler keeps page turns apart, and a pressed box hands its
 * date to the callback given at construction.
 */
#include "season/WeekView.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "ui/Metrics.h"
#include "ui/PlayerTile.h"
#include "ui/Widgets.h"

namespace mv::season {
namespace {

constexpr int kCooldownFrames = 10;
constexpr float kSlideSeconds = 0.1f;
constexpr float kBoxPitch = 66;
constexpr float kStarPitch = 1.1f; ///< in stars
constexpr int kMaxStars = 3;

Point rowCentre() {
    return onWindow(0.5f, 0.33f);
}

} // namespace

WeekView::WeekView(std::function<void(Date)> onDay) : m_onDay(std::move(onDay)) {
    parsing(game().CurrentWeek, 1);
    schedule(&WeekView::coolDown);
}

void WeekView::turnPage(int step) {
    if (m_iPageCooldown > 0) return;
    audio().playEffect("button.mp3");
    const WeekRange weeks = weeksOfPhase(game().CurrentSeasonType);
    const int week = m_iShownWeek + step;
    if (week < weeks.first || week > weeks.last) return;
    parsing(week, step);
    m_iPageCooldown = kCooldownFrames;
}

void WeekView::followToday() {
    // The shown week is refreshed first, so that a page about to slide out already carries the
    // ended day's stars. A week paged to by hand gives way to the current one.
    fillPage();
    if (m_iShownWeek != game().CurrentWeek) parsing(game().CurrentWeek, 1);
}

void WeekView::parsing(int week, int step) {
    // With step 1 on a window 480 wide this is 720: the new page starts that far right of the
    // centre, and the old one leaves as far to the left.
    const Point aside{1.5f * static_cast<float>(step) * windowSize().width, 0};
    if (Node* old = m_page) {
        old->run(act::sequence(
            {act::moveTo(kSlideSeconds, rowCentre() - aside), act::call([old] { old->removeFromParent(); })}));
    }
    m_iShownWeek = week;
    m_page = &addGroup(*this, {.at = rowCentre() + aside});
    m_page->run(act::moveTo(kSlideSeconds, rowCentre()));
    fillPage();
}

void WeekView::fillPage() {
    m_page->removeAllChildren();
    for (int column = 0; column < kDaysPerWeek; ++column) addBox(column);
}

void WeekView::addBox(int column) {
    const Date date{m_iShownWeek, dayInColumn(column)};
    const bool past = isPast(game(), date);
    // Column 3 sits in the middle, so the seven boxes run from -198 to 198.
    const float x = static_cast<float>(column - kDaysPerWeek / 2) * kBoxPitch;
    Button& box = addButton(*m_page, "ui-box1.png", [this, date] { m_onDay(date); }, {.offset = {x, 0}});
    box.withPressedScale(1);
    addLabel(box, dayNumber(date), {.size = 20, .color = past ? kLockedGrey : kWhite}, {.z = 1});

    const int stars = past ? get_star(game(), date) : 0;
    const float starWidth = pictureSize("ui-star_4.png").width / uiScale();
    for (int i = 0; i < kMaxStars; ++i) {
        Place place{.at = onNode(box, 0.5f, 1.0f / 6) + Point{static_cast<float>(i - 1) * kStarPitch * starWidth, 0},
                    .z = 1};
        addSprite(box, "ui-star_4.png", place);
        // A past day with 2 stars gets two white pictures and a black one; a day still to come
        // keeps the bare "ui-star_4.png" row.
        place.tint = i < stars ? kWhite : kBlack;
        if (past) addSprite(box, "ui-star_3.png", place);
    }
}

void WeekView::coolDown() {
    if (m_iPageCooldown > 0) --m_iPageCooldown;
}

} // namespace mv::season
