#include "season/DayWindow.h"

#include <algorithm>
#include <vector>

#include "ui/Badges.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv::season {
namespace {

constexpr float kPanelScale = 0.75f;
constexpr std::string_view kPanel = "ui-info_back.png";
constexpr std::string_view kStart = "ui-sc_start.png";
constexpr std::string_view kPoster = "ui-sc_game1.png";

// In units, from the middle of the poster.
constexpr float kSideX = 89;
constexpr float kLogoScale = 0.8f; ///< also of the heroes' and mercenaries' emblems, which take the logos' place

/// The height of a header band, in units: the window is laid out in them.
float band() {
    return pictureUnits("ui-bar1.png").height;
}

using Titles = std::array<std::string_view, 4>;

/// How an event is billed. A side without an emblem of its own shows its team's logo.
struct Billing {
    MatchCode code;
    Titles titles;
    std::string_view leftEmblem{};
    std::string_view rightEmblem{};
    int opponents = 0; ///< for one against many
};

constexpr std::string_view kHeroes = "mm-da_2.png";
constexpr std::string_view kMercenaries = "mm-da_6.png";
constexpr std::string_view kBattle = "ui-battle.png";

constexpr Billing kBillings[] = {
    {MATCH_BAT_DAY, {"ui-bat.png", kBattle}},
    {MATCH_BALL_DAY, {"ui-ball.png", kBattle}},
    {MATCH_WEAPON_DAY, {"ui-weapon.png", kBattle}},
    {MATCH_MACHINEGUN_DAY, {"ui-machine.png", kBattle}},
    {MATCH_SKILL_DAY, {"ui-skill.png", kBattle}},
    {MATCH_HERO_BATTLE, {"ui-hero.png", kBattle}, kHeroes, kHeroes},
    {MATCH_MERCENARY_BATTLE, {"ui-mercenary.png", kBattle}, kMercenaries, kMercenaries},
    {MATCH_HERO_AND_MERCENARY, {"ui-hero.png", "ui-and.png", "ui-mercenary.png", kBattle}, kHeroes, kMercenaries},
    {MATCH_MERCENARY_AND_HERO, {"ui-mercenary.png", "ui-and.png", "ui-hero.png", kBattle}, kMercenaries, kHeroes},
    {.code = MATCH_1VS5, .titles = {"ui-vs.png"}, .opponents = 5},
    {.code = MATCH_1VS10, .titles = {"ui-vs.png"}, .opponents = 10},
    {.code = MATCH_1VS20, .titles = {"ui-vs.png"}, .opponents = 20},
};

/// Where side A stands: on the left, except on the weapon day.
float sideAX(const Pairing& pairing) {
    return pairing.sideA == MATCH_WEAPON_DAY ? kSideX : -kSideX;
}

/// One under the other, around the middle. All stand at the window's scale, the middle marks too: at one size in
/// points they would shrink on finer windows.
void addTitles(Node& poster, const Titles& titles) {
    std::vector<Sprite*> stack;
    float height = 0;
    for (const std::string_view frame : titles) {
        if (frame.empty()) continue;
        stack.push_back(&addSprite(poster, frame, {.at = Point{0, -height}, .anchor = kTopMiddle, .z = 1}));
        height += pictureSize(frame).height;
    }
    for (Sprite* title : stack) title->moveBy({0, height / 2});
}

void addSide(Node& poster, float x, int team, std::string_view emblem = {}) {
    if (!emblem.empty()) {
        addSprite(poster, emblem, {.offset = {x, 0}, .scale = kLogoScale}).setFlipX(x > 0);
    } else if (isTeam(team)) {
        addSprite(poster, teamLogo(team), {.offset = {x, 0}, .scale = kLogoScale});
    }
}

/// A bar that reaches in from the poster's left (-1) or right (1) edge.
void addHeadCount(Node& poster, float direction, int count) {
    const float edge = direction * pictureUnits(kPoster).width / 2;
    constexpr float kBarY = 38;
    addSprite(poster, "ui-personbar.png", {.offset = {edge, kBarY}, .anchor = {direction < 0 ? 0.0f : 1.0f, 0.5f}})
        .setFlipX(direction > 0);
    addLabel(poster, Name("{} person", count).view(), {.size = 13}, {.offset = {direction * kSideX, kBarY}});
}

} // namespace

DayWindow::DayWindow(Actions actions)
    : Popup(kPanelScale, {.dim = {200}, .offset = {0, -band()}}),
      m_actions(std::move(actions)),
      m_poster(addGroup(body())) {
    // The caption and the close button are placed from the window's middle, a band above the panel's.
    const float panelHeight = pictureUnits(kPanel).height;
    Sprite& caption =
        addSprite(body(), "ui-info_l_box2.png", {.offset = {0, panelHeight / 3 + band()}, .anchor = kTopMiddle});
    m_number = &addLabel(caption, "", {.size = 20}, {.offset = {-8, 0}, .anchor = kRightMiddle});
    addLabel(caption, "DAY", titleStyle(20, kGoldTitle), {.offset = {-2, 0}, .anchor = kLeftMiddle});
    const Size close = pictureUnits("ui-close.png");
    // At the window's scale, as the action buttons are: at one size in points it would shrink on finer windows.
    Button& closeButton = addCloseButton(m_actions.close).withPressedScale(1);
    closeButton.setPosition(units(5.25f * close.width, 3.2f * close.height + band()));
}

void DayWindow::showDay(Date date) {
    const Pairing pairing = gameOfTheDay(game(), date);
    m_number->setText(dayNumber(date));
    m_poster.removeAllChildren();
    addPoster(pairing, date);
    if (isPast(game(), date)) addResults(pairing);
    const bool isToday = date == today(game());
    if (isToday) addActions(pairing);
    open();
}

void DayWindow::addPoster(const Pairing& pairing, Date date) {
    if (date.day == kRestDay || pairing.sideA == MATCH_ROYAL_RUMBLE) {
        addSprite(m_poster, date.day == kRestDay ? "ui-holiday.png" : "ui-royal.png");
        return;
    }
    addSprite(m_poster, kPoster);

    if (const auto* billing = std::ranges::find(kBillings, pairing.sideA, &Billing::code);
        billing != std::end(kBillings)) {
        addSide(m_poster, sideAX(pairing), game().MyTeam, billing->leftEmblem);
        addSide(m_poster, -sideAX(pairing), pairing.sideB, billing->rightEmblem);
        addTitles(m_poster, billing->titles);
        if (billing->opponents > 0) {
            addHeadCount(m_poster, -1, 1);
            addHeadCount(m_poster, 1, billing->opponents);
        }
    } else if (isTeam(pairing.sideA) || isTeam(pairing.sideB)) {
        addSide(m_poster, -kSideX, pairing.sideA);
        addSide(m_poster, kSideX, pairing.sideB);
        addTitles(m_poster, {isCancelled(pairing) ? "ui-cancel.png" : "ui-vs.png"});
    } else if (game().CurrentSeasonType == SEASON_POST) {
        // The post-season's poster always has its middle mark; the weights step aside, as above it they would
        // reach past the poster's edge on the lowest windows.
        addTitles(m_poster, {"ui-vs.png", "ui-trainingday.png"});
        addSprite(m_poster, "ui-weights.png", {.offset = {-kSideX - 4, 16}, .z = 1});
    } else {
        addTitles(m_poster, {"ui-weights.png", "ui-trainingday.png"});
    }
}

void DayWindow::addResults(const Pairing& pairing) {
    if (whoes_game(pairing, game().MyTeam) == DayKind::NoGame || isCancelled(pairing)) return;
    const auto addMark = [this](float x, int result) {
        addSprite(m_poster, result > 0 ? "ui-win.png" : "ui-lose.png", {.offset = {x, 0}, .scale = 1.5f, .z = 2});
    };
    // Each mark stands at its side's logo: on the weapon day a plain left and right would crown the wrong team.
    addMark(sideAX(pairing), pairing.resultA);
    addMark(-sideAX(pairing), pairing.resultB);
}

void DayWindow::addActions(const Pairing& pairing) {
    // Start, skip and drop stand in a row, each always in its own place; watching takes the start's.
    const Size start = pictureUnits(kStart);
    const float left = -0.7f * start.width;
    const float right = 0.7f * start.width;
    const auto addAction = [this, &start](std::string_view frame, const std::function<void()>& action, float x) {
        addButton(m_poster, frame, action, {.offset = {x, -1.7f * start.height}}).withPressedScale(1);
    };
    const bool takesPlace = !isCancelled(pairing);
    switch (whoes_game(pairing, game().MyTeam)) {
        case DayKind::MyGame:
            if (takesPlace) addAction(kStart, m_actions.start, left);
            addAction("ui-drop.png", m_actions.drop, right);
            break;
        case DayKind::OtherTeams:
            if (takesPlace) addAction("ui-betting.png", m_actions.watch, left);
            addAction("ui-sc_skip.png", m_actions.skip, 0);
            break;
        case DayKind::NoGame: addAction("ui-sc_skip.png", m_actions.skip, 0); break;
    }
}

} // namespace mv::season
