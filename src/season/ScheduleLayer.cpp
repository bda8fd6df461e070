/*
 * Lets the player browse the calendar by week and settle a day from its window: play it, watch
 * another game, skip it or drop it. A tapped day opens the window, whose buttons either leave for
 * another scene or, for skip and drop, ask first and then run the chosen DayEnding in Popup_Ok2.
 * Popups, notices and lists share the screen, so guards such as canBrowse, canAct and canLeave
 * tell the handlers whether something else is in front. scheduleCtrl follows these states and
 * tells the tutor when the window opens or closes.
 */
#include "season/ScheduleLayer.h"

#include <cmath>
#include <utility>

#include "engine/Random.h"
#include "host/Host.h"
#include "notices/NoticeQueue.h"
#include "notices/RankLayer.h"
#include "season/EventTeam.h"
#include "state/Booking.h"
#include "state/EventRosters.h"
#include "team/StatsLayer.h"
#include "ui/Backdrops.h"
#include "ui/Header.h"
#include "ui/Metrics.h"
#include "ui/Widgets.h"

namespace mv::season {
namespace {

constexpr float kSwipeDistance = 50;
constexpr int kLongLosingStreak = 10;

constexpr int kListZ = 2;
constexpr int kDayWindowZ = 100;
constexpr int kQuestionZ = 101;
constexpr int kTrainingNoticeZ = 100;

/// The day's small popups: a half-size panel with its buttons a quarter of the full-size panel down, on its lower
/// edge, two thirds of a button's width either side of the middle. The buttons and their captions grow with the
/// window's scale like the panel: at one size in points they would shrink on finer windows.
MessagePrint dayPopupPrint(float caption) {
    // The drop is measured against the shrunken panel: 0.25 / 0.5 = 0.5 of its height, which from
    // the middle is its lower edge.
    constexpr float kPanelScale = 0.5f;
    return {.text = 12,
            .koreanText = 12,
            .caption = caption,
            .frame = MessageFrame{.panelScale = kPanelScale, .buttonsDrop = 0.25f / kPanelScale}};
}

bool inTutorial() {
    return game().tutorialStage > 0;
}

} // namespace

// Members are built in the order in which the header declares them. The tutor is built by its own
// initializer there, after the lists and before the notices, so reordering the declarations
// changes the order in which these nodes are added.
ScheduleLayer::ScheduleLayer()
    : Screen(SCENE_SCHEDULE),
      m_calendar(add<Node>(1)),
      m_week(m_calendar.add<WeekView>(0, [this](Date date) { show_window(date); })),
      m_dayWindow(add<DayWindow>(kDayWindowZ, DayWindow::Actions{.start = [this] { start_menu(); },
                                                                 .watch = [this] { watch_menu(); },
                                                                 .skip = [this] { skip_menu(); },
                                                                 .drop = [this] { drop_menu(); },
                                                                 .close = [this] { close_menu(); }})),
      m_question(add<MessagePopup>(kQuestionZ, PopupLook{}, dayPopupPrint(15))),
      m_trainingNotice(add<MessagePopup>(kTrainingNoticeZ, PopupLook{}, dayPopupPrint(20))),
      m_standings(add<notices::RankLayer>(kListZ)),
      m_players(add<team::StatsLayer>(kListZ)),
      m_notices(addSibling<notices::NoticeQueue>(*this, notices::Venue::Schedule)) {
    closeBannerUnlessTutorial();
    addBallpark(*this);
    addCalendarHead();
    Reset_Event_Values(game(), gameRandom());
    if (game().loseCnt >= kLongLosingStreak) host().showachi(ACHI_LOSE_STREAK_10);
    schedule(&ScheduleLayer::scheduleCtrl);
}

void ScheduleLayer::addCalendarHead() {
    TextStyle title = titleStyle(25, kGoldTitle);
    title.shadowDrop = 2;
    Header& header =
        m_calendar.add<Header>(1, "SCHEDULE", title, Header::Bands::Two, HeaderStack{.top = 11, .step = 3.5f});
    // The board hangs just under the top band, over both bands, and the title stands in the middle of that band,
    // over the board.
    const Point middle{windowCentre().x, header.title().y()};
    constexpr float kBandScale = 4;
    constexpr int kBoardZ = 1;
    constexpr int kTitleZ = 50;
    // Half of a band stretched four times: for a picture 10 high the title rises by 20. middle
    // keeps the height from before this move, so the board and the buttons below do not follow.
    header.title().setY(middle.y + kBandScale / 2 * pictureSize("ui-bar1.png").height);
    header.title().setZ(kTitleZ);
    Sprite& board = addSprite(header, "ui-season.png", {.at = middle, .anchor = kTopMiddle, .z = kBoardZ});
    addLabel(board, game().CurrentSeason, {.size = 20}, {.at = onNode(board, 0.5f, 1.0f / 3), .z = 50});

    const float arrowX = 2.5f * pictureSize("ui-sc_leftarrow.png").width;
    addButton(m_calendar, "ui-sc_leftarrow.png", [this] { turnWeek(-1); },
              {.at = middle - Point{arrowX, 0}, .offset = {0, -38}})
        .withPressedScale(1);
    // The right arrow is the left one's picture, mirrored by the scale of -1.
    addButton(m_calendar, "ui-sc_leftarrow.png", [this] { turnWeek(1); },
              {.at = middle + Point{arrowX, 0}, .offset = {0, -38}, .scale = {-1, 1}})
        .withPressedScale(1);
    // Both stand half a band above the top band's lower edge, a button's width in from the window's edges.
    const float buttonY = middle.y + pictureSize("ui-bar1.png").height / 2;
    const float buttonX = pictureSize("ui-sc_rank.png").width;
    addButton(m_calendar, "ui-sc_rank.png", [this] { left_rank(); }, {.at = Point{buttonX, buttonY}, .z = 2})
        .withPressedScale(1);
    addButton(m_calendar, "ui-sc_status.png", [this] { Temp_Stats(); },
              {.at = Point{windowSize().width - buttonX, buttonY}, .z = 2})
        .withPressedScale(1);
}

void ScheduleLayer::scheduleCtrl() {
    // Kept for touchesBegan: when a touch has just closed a list, isListOpen is already false
    // there, while this still holds the value from the last call.
    m_bListShown = isListOpen();
    // The tutor hears only of changes, not of the state at every call.
    if (m_dayWindow.isOpen() == m_bDayShown) return;
    m_bDayShown = m_dayWindow.isOpen();
    m_tutor.tell(m_bDayShown ? tutorial::Event::DayOpened : tutorial::Event::DayClosed);
}

bool ScheduleLayer::isListOpen() const {
    return m_standings.isOpen() || m_players.isOpen();
}

bool ScheduleLayer::isAnythingOpen() const {
    return m_dayWindow.isOpen() || isQuestionOpen() || m_notices.isOpen() || isListOpen();
}

bool ScheduleLayer::canBrowse() const {
    return isReady() && !inTutorial() && !isAnythingOpen();
}

bool ScheduleLayer::isQuestionOpen() const {
    return m_question.isOpen() || m_trainingNotice.isOpen();
}

bool ScheduleLayer::canAct() const {
    return !isQuestionOpen() && !m_notices.isOpen();
}

// Browsing.

void ScheduleLayer::touchesBegan(Touches touches) {
    // Any touch closes the day, and one that closes it may go on to turn the week.
    if (!m_question.isOpen()) m_dayWindow.close();
    // Cleared before the checks, so a touch that they turn away leaves no start behind and cannot
    // turn the week when it ends.
    m_fTouchStartX.reset();
    // A list that this touch has closed counts as open: the calendar waits for the next touch.
    if (inTutorial() || m_dayWindow.isOpen() || isListOpen() || m_bListShown || m_notices.fundReport().isOpen() ||
        m_notices.seasonNotice().isOpen()) {
        return;
    }
    m_calendar.show();
    m_fTouchStartX = touches.front().location.x;
}

void ScheduleLayer::touchesEnded(Touches touches) {
    const std::optional<float> startX = std::exchange(m_fTouchStartX, std::nullopt);
    // Asked again because something may have opened between touch and release.
    if (!startX || !isReady() || inTutorial() || m_dayWindow.isOpen() || isListOpen() || m_notices.isOpen()) return;
    const float way = touches.front().location.x - *startX;
    // The distance grows with unit(): at 2, a swipe must cover 100. One from 300 to 180 gives -120
    // and turns the page by 1, while 300 to 220 does nothing.
    if (std::abs(way) < kSwipeDistance * unit()) return;
    audio().playEffect("menu-roulette.mp3");
    m_week.turnPage(way < 0 ? 1 : -1);
}

void ScheduleLayer::turnWeek(int step) {
    if (canBrowse()) m_week.turnPage(step);
}

void ScheduleLayer::left_rank() {
    if (!canBrowse()) return;
    audio().playEffect("button.mp3");
    m_standings.show_rank();
    m_calendar.hide();
}

void ScheduleLayer::Temp_Stats() {
    if (!canBrowse()) return;
    audio().playEffect("button.mp3");
    m_players.show_stats();
    m_calendar.hide();
}

// The day window.

void ScheduleLayer::show_window(Date date) {
    if (isAnythingOpen() || !m_tutor.allows(tutorial::schedule::kMayOpenToday)) return;
    if (m_tutor.isTeaching() && date != today(game())) return;
    audio().playEffect("button.mp3");
    m_dayWindow.showDay(date);
}

void ScheduleLayer::close_menu() {
    audio().playEffect("button.mp3");
    // With a question up, the click is heard but the window stays, since the question is about its
    // day.
    if (!isQuestionOpen()) m_dayWindow.close();
}

void ScheduleLayer::start_menu() {
    if (!canAct() || game().tutorialStage == TUTORIAL_SCHEDULE) return;
    audio().playEffect("button.mp3");
    prepareMyGame(game());
    // GameKind is read after prepareMyGame has run. A roster mode means an event with fighters of
    // its own; without one my line-up plays and SelectScene follows.
    leaveTo(rosterMode(game().GameKind) ? route::EventSelectScene : route::SelectScene);
}

void ScheduleLayer::watch_menu() {
    if (!canAct()) return;
    audio().playEffect("button.mp3");
    // Checked before the game is prepared, so nothing has been set up when the notice sends the
    // player to train.
    if (mustTrainFirst(game())) return askToTrain();
    prepareWatchedGame(game());
    leaveTo(route::BetVsScene);
}

void ScheduleLayer::skip_menu() {
    if (!canAct()) return;
    // A skip that must wait for a training says so without a click.
    if (mustTrainFirst(game())) return askToTrain();
    askToEndDay({"그냥 넘어갈까?", "WANNA SKIP\nTODAY?"}, skipDay);
}

void ScheduleLayer::drop_menu() {
    if (canAct() && !inTutorial()) askToEndDay({"오늘 경기 포기할래?", "WANNA Drop\nTODAY?"}, dropDay);
}

void ScheduleLayer::askToEndDay(const Words& question, DayEnding ending) {
    audio().playEffect("button.mp3");
    // Skip has asked this already to avoid the click; for drop this is the check that counts.
    if (mustTrainFirst(game())) return askToTrain();
    // The ending is captured by value because the answer comes after this method has returned.
    m_question.say({.text = question,
                    .buttons = Message::Buttons::OkAndNo,
                    .noSound = "",
                    .onOk = [this, ending] { Popup_Ok2(ending); },
                    .onNo = [this] { m_calendar.show(); }});
}

void ScheduleLayer::askToTrain() {
    m_trainingNotice.say({.text = {"적어도 훈련\n한 번은 해야지", "You must join\nat least one\ntraining session"},
                          .buttonSound = "",
                          .onOk = [this] { leaveByTransit(SCENE_TRAIN); }});
}

void ScheduleLayer::Popup_Ok2(DayEnding ending) {
    m_dayWindow.close();
    // Runs skipDay or dropDay, whichever the question was about. When the change carries a season
    // notice the main menu takes over; otherwise the calendar turns to today.
    const DayChange change = ending(game(), gameRandom(), host());
    reset_gold();
    if (change.seasonNotice) {
        leaveTo(route::MainMenuScene);
    } else {
        m_week.followToday();
    }
}

// Leaving.

bool ScheduleLayer::canLeave() const {
    // An open list or training notice does not hold the player back by itself; the day window and
    // the two notices do, and so does the first match's lesson.
    return game().tutorialStage != TUTORIAL_FIRST_MATCH && !m_dayWindow.isOpen() &&
           !m_notices.seasonNotice().isOpen() && !m_notices.fundReport().isOpen();
}

void ScheduleLayer::start_BackBt() {
    if (!canLeave()) return;
    audio().playEffect("back-button.mp3");
    leaveTo(route::MainMenuScene);
}

void ScheduleLayer::plus_Bts() {
    if (canLeave()) Screen::plus_Bts();
}

void ScheduleLayer::BackPressed() {
    if (inTutorial()) return;
    // With nothing open the back key gets Screen's own handling. Otherwise it closes everything at
    // once and stays on this screen.
    if (!isAnythingOpen()) return Screen::BackPressed();
    m_question.close();
    m_trainingNotice.close();
    m_dayWindow.close();
    m_notices.closeAll();
    m_standings.close_rank();
    if (m_players.isOpen()) m_players.close_stats();
    m_calendar.show();
}

} // namespace mv::season
