#include "soak/Monkey.h"

#include <algorithm>
#include <array>
#include <string>

#include <fmt/core.h>

#include "drive/Sight.h"
#include "engine/FrameTime.h"
#include "season/DayRules.h"
#include "state/Booking.h"
#include "state/SaveFolder.h"
#include "state/SaveFormat.h"
#include "state/Saving.h"
#include "tutorial/Guide.h"

namespace mv::soak {

namespace {

constexpr int kMinute = 60 * kFramesPerSecond;
constexpr int kLife = 3 * kMinute;
constexpr int kPatience = 45 * kMinute; // a brawl that keeps being paused takes long

/// The drag that a guide on the screen is showing, if one is.
std::optional<std::pair<Point, Point>> shownDrag() {
    std::optional<std::pair<Point, Point>> drag;
    if (Scene* scene = director().runningScene()) {
        scene->walk(Node::Walk::Shown, [&](Node& node) {
            if (const auto* guide = dynamic_cast<const tutorial::Guide*>(&node); guide && !drag)
                drag = guide->shownDrag();
        });
    }
    return drag;
}

bool isMyGameToday(GameData& data) {
    return season::whoes_game(season::gameOfTheDay(data, season::today(data)), data.MyTeam) == season::DayKind::MyGame;
}

/// Forfeits my games, so that the league moves on without me.
void loseDays(GameData& data, int days) {
    for (; days > 0; --days) (isMyGameToday(data) ? dropDay : skipDay)(data, gameRandom(), host());
}

/// Wins my games by three stars, until the second week of my bracket's final has a game of mine today.
void winUntilTheFinal(GameData& data) {
    constexpr int kThreeStars = 3;
    const int season = data.CurrentSeason;
    while (data.CurrentSeason == season &&
           !(data.CurrentSeasonType == SEASON_POST && data.CurrentWeek == kLastPostWeek && isMyGameToday(data))) {
        if (!isMyGameToday(data)) {
            skipDay(data, gameRandom(), host());
            continue;
        }
        season::prepareMyGame(data);
        data.GameResult = data.ResultStar = kThreeStars;
        bookPlayedMatch(data, gameRandom(), host());
    }
}

/// Where a match or a training carries the player to its results, with no way back to be chosen.
bool isOnTheWayBack(std::string_view screen) {
    constexpr std::array kAftermath{"BridgeScene", "ResultScene",   "PostResult",     "GetXPScene",
                                    "PostMatches", "BettingResult", "MiniResultScene"};
    return std::ranges::find(kAftermath, screen) != kAftermath.end();
}

constexpr std::array kKeys{"Left", "Right", "Up", "Down", "Space", "A", "S", "D",
                           "W",    "F",     "J",  "K",    "1",     "2", "3", "4"};

} // namespace

void Monkey::play(int64_t frames) {
    int64_t lifeLeft = 0;
    int64_t onThisScreen = 0;
    while (frames > 0 || onThisScreen > kLife) {
        // A life ends only where a screen does, so that every screen has to let the monkey out; but never between a
        // match or a training and its results, which would otherwise hardly be seen after a long match.
        if (lifeLeft <= 0 && onThisScreen == 0 && !isOnTheWayBack(m_session.screen())) {
            beginLife();
            lifeLeft = kLife;
            onThisScreen = 0;
        }

        const std::string screen = m_session.screen();
        const int scene = director().sceneCount();
        const int64_t start = director().frameCount();
        meddle();
        m_session.wait(m_random(4) == 0 ? m_random(40) : m_random(4));

        const int64_t spent = director().frameCount() - start;
        m_visits[screen] += spent;
        frames -= spent;
        lifeLeft -= spent;
        onThisScreen = director().sceneCount() == scene ? onThisScreen + spent : 0;
        if (onThisScreen > kPatience) throw drive::Failure(fmt::format("cannot leave {}", screen));
        if (m_session.screen() == "MainMenuScene" && saveFolder().isBehind()) throw drive::Failure("a save failed");
    }
}

void Monkey::meddle() {
    if (m_random(4) == 0 && lead()) return;
    const int choice = m_random(100);
    if (choice < 2) return m_session.back();
    if (choice > 2) return fumble();

    director().input().press(1, anywhere());
    m_session.wait(m_random(2));
    m_session.background();
    m_session.wait(m_random(5));
    m_session.foreground();
}

bool Monkey::lead() {
    static const std::map<std::string_view, void (Monkey::*)()> kLeads{
        {"MainMenuScene", &Monkey::goTraining},
        {"TrainScene", &Monkey::chooseFacility},
        {"TrainSelectScene", &Monkey::browseSessions},
        {"TrainPlayerScene", &Monkey::chooseTrainee},
        {"BetVsScene", &Monkey::placeBet},
    };

    if (const auto drag = shownDrag()) {
        m_session.drag(drag->first, drag->second, 8 + m_random(16));
        return true;
    }
    const auto lead = kLeads.find(m_session.screen());
    if (lead != kLeads.end()) (this->*lead->second)();
    return lead != kLeads.end();
}

/// Now and then, while the day has sessions left.
void Monkey::goTraining() {
    if (game().TrainCnt < 1 || m_random(3) != 0 || !tapOneOf("ui-weights.png")) fumble();
}

void Monkey::chooseFacility() {
    tapOneOf(kFacilities[m_random(kFacilities.size())]);
}

/// Swipes back to the first session, on to one, and taps it. A refusal is read and sent away first.
void Monkey::browseSessions() {
    if (tapOneOf("ui-mm-bt_6.png")) return;
    const Size window = director().windowSize();
    const Point middle = window.centre();
    const Point swipe{window.width / 3, 0};
    // Half the time the best that the hall has opened; now and then one that it has not.
    const int open = std::clamp(game().FacilityLv, 1, kSessionsPerFacility);
    const int page = m_random(2) == 0 ? open - 1 : m_random(m_random(4) == 0 ? kSessionsPerFacility : open);
    for (int back = 1; back < kSessionsPerFacility; ++back) m_session.drag(middle, middle + swipe);
    for (int on = 0; on < page; ++on) m_session.drag(middle, middle - swipe);
    m_session.wait(20);
    m_session.tap(middle);
}

void Monkey::chooseTrainee() {
    tapOneOf("ui-box.png");
    m_session.wait(m_random(20));
    tapOneOf("ui-pl_startgamebt.png");
}

/// A side, a stake and the start, each once it is offered.
void Monkey::placeBet() {
    for (const char* step : {"ui-box.png", "START", "mm-recuirt-bt1.png", "ui-vs_betting.png"}) {
        if (tapOneOf(step)) return;
    }
}

bool Monkey::tapOneOf(std::string_view frameOrText) {
    const std::vector<drive::Sighting> shown = drive::lookFor(frameOrText);
    if (!shown.empty()) m_session.tap(shown[m_random(static_cast<int>(shown.size()))].box.centre());
    return !shown.empty();
}

void Monkey::fumble() {
    const int choice = m_random(100);
    if (choice < 35) {
        m_session.tap(somethingShown(true));
    } else if (choice < 55) {
        m_session.tap(somethingShown(false));
    } else if (choice < 68) {
        m_session.tap(anywhere());
    } else if (choice < 88) {
        const Point from = somethingShown(false);
        const Point to = somethingShown(false);
        m_session.drag(from, to, 1 + m_random(8));
    } else if (choice < 94) {
        m_session.key(kKeys[m_random(kKeys.size())]);
    } else {
        // Two fingers at once, on two buttons.
        const Point second = somethingShown(true);
        director().input().press(1, second);
        director().input().release(1, second);
        m_session.tap(somethingShown(true));
    }
}

void Monkey::beginLife() {
    m_session.host().videos = m_random(2);
    m_session.host().reward = m_random(2);
    m_session.restart();
    switch (m_random(6)) {
        case 0: break; // from the title, with whatever is saved
        case 1:        // a new player's first start
            for (const SaveFile& file : saveFiles()) std::filesystem::remove(m_session.saveFolder() / file.name);
            m_session.restart();
            break;
        default: beginMidSeason();
    }
}

/// Left to itself a monkey would hardly see a second week, afford anything, play a training of the third level or
/// win a final.
void Monkey::beginMidSeason() {
    m_session.newGame(1 + m_random(kTeamCount));
    GameData& data = game();
    const bool contender = m_random(6) == 0;
    contender ? winUntilTheFinal(data) : loseDays(data, m_random(100));

    constexpr std::array kPurses{0, 40, 5'000, 300'000, 999'999'999};
    data.MyGold = kPurses[m_random(kPurses.size())];
    data.MyJewel = kPurses[m_random(kPurses.size())];
    data.FacilityLv = 1 + m_random(3);
    data.myTeamData().lv = 1 + m_random(10);
    data.myTeamData().Xp = 0;
    data.TrainCnt = m_random(6);
    for (int place = 0; place < 2; ++place) {
        data.TeamSequenceArray[data.MyTeam][place] = data.TeamPlayer[data.MyTeam][place].name;
    }
    if (!saveGame(saveFolder(), data)) throw drive::Failure("cannot save the game that the monkey starts with");

    switch (contender ? 0 : m_random(3)) {
        case 0: return setOffForToday();
        case 1: return m_session.open("MainMenuScene");
        default: return m_session.open("TrainScene");
    }
}

void Monkey::setOffForToday() {
    m_session.run("open ScheduleLayer; wait 10");
    tapToday();
    for (const char* wayOn : {"ui-sc_start.png", "ui-betting.png", "ui-se_start.png", "ui-vs_start.png"}) {
        m_session.wait(2 * kFramesPerSecond);
        if (!drive::lookFor(wayOn).empty()) m_session.tap(wayOn);
    }
}

void Monkey::tapToday() {
    const std::string number = std::to_string(season::dayNumber(season::today(game())));
    for (const drive::Sighting& box : drive::lookFor("ui-box1.png")) {
        const auto numbered = [&box](const drive::Sighting& label) { return box.box.contains(label.box.centre()); };
        if (std::ranges::any_of(drive::lookFor(number), numbered)) return m_session.tap(box.box.centre());
    }
}

Point Monkey::anywhere() {
    const Size window = director().windowSize();
    const float x = m_random(1001) / 1000.0f;
    const float y = m_random(1001) / 1000.0f;
    return {x * window.width, y * window.height};
}

Point Monkey::somethingShown(bool buttonsOnly) {
    std::vector<drive::Sighting> seen = drive::look();
    const Rect window = Rect::around(director().windowSize().centre(), director().windowSize());
    const bool spareTheWayBack = m_random(4) != 0; // or it would never get far in
    const bool spareTheStore = m_random(20) != 0;  // which nearly every screen leads to
    std::erase_if(seen, [&](const drive::Sighting& each) {
        if (spareTheWayBack && each.name == "ui-backbt.png") return true;
        if (spareTheStore && (each.name == "ui-Chargebt.png" || each.name == "ui-money-buygems_bt.png")) return true;
        return !window.contains(each.box.centre()) || (buttonsOnly && each.kind != drive::Sighting::Kind::Button);
    });
    return seen.empty() ? anywhere() : seen[m_random(static_cast<int>(seen.size()))].box.centre();
}

} // namespace mv::soak
