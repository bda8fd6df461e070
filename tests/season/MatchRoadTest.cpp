/*
 * Plays the way from the calendar to a match through the real screens, on a game state that tests
 * arrange through game(). The usual order is to set the state, open a screen, then tap, drag or
 * run a script, and finally check the state, the sounds played or the pictures in sight. The
 * fixture starts a new game for one team before each test; a screen takes up the state when it
 * opens, so most arrangements come before that. The plain tests near the end build their own
 * sessions, several at two window sizes, to compare proportions.
 */
#include <map>
#include <stdexcept>

#include <gmock/gmock.h>

#include "drive/Session.h"
#include "drive/Sight.h"
#include "notices/NoticeQueue.h"
#include "season/DayRules.h"
#include "season/EventSelectScene.h"
#include "state/Characters.h"
#include "state/Levels.h"
#include "state/Names.h"
#include "state/Schedule.h"
#include "team/InfoLayer.h"
#include "ui/Metrics.h"

namespace mv::season {
namespace {

using testing::ElementsAre;

constexpr int kMyTeam = 3;
constexpr int kRival = 5;

// Of the 960 x 640 window.
constexpr Point kFirstRow{100, 384};
// The slots stand 147 - 61 = 86 pixels apart, so {172, 0} added to the second reaches two slots
// further on. A unit is 2 pixels on this window: the point between lies 50 pixels, or 25 units,
// from the first.
constexpr Point kFirstVersusSlot{61, 514};
constexpr Point kSecondVersusSlot{147, 514};
constexpr Point kBetweenVersusSlots{111, 514}; ///< 25 units from the first, 18 from the second

class MatchRoadTest : public testing::Test {
protected:
    MatchRoadTest() {
        m_session.newGame(kMyTeam);
        // Cleared so that the -1 left by the start on the versus screen is seen as a change.
        game().seasonStartSig = 0;
        game().CurrentEnemy = kRival;
        game().GameKind = MATCH_LEAGUE;
    }

    void open(std::string_view screen) {
        m_session.open(screen);
        m_session.wait(10);
    }

    // The phase and date are written before the calendar opens, because the page it shows depends
    // on them.
    void openOn(int seasonType, Date date) {
        game().CurrentSeasonType = seasonType;
        game().CurrentWeek = date.week;
        game().CurrentDay = date.day;
        open("ScheduleLayer");
    }

    // Taps the day's column in the week on show; the week given to dayNumber is only there to find
    // that column. Columns are 132 apart around the middle of the window: column 0 is at 480 - 396
    // = 84 and column 6 at 876. The calendar must already be open on the right week.
    void openDay(int day) {
        const int column = dayNumber({1, day}) - 1;
        m_session.tap(Point{480.0f + static_cast<float>(column - 3) * 132, 211});
        m_session.wait(10);
    }

    // Gives up today's game or skips a day without one, then answers OK to the question. The
    // button has to be chosen from the schedule, since a day of mine offers the drop and another
    // day the skip. With a training still owed, the OK leads to the training and the date stays.
    void endToday() {
        openDay(game().CurrentDay);
        const bool mine = whoes_game(gameOfTheDay(game(), today(game())), kMyTeam) == DayKind::MyGame;
        m_session.tap(mine ? "ui-drop.png" : "ui-sc_skip.png");
        m_session.run("wait 20; tap \"OK\"; wait 10");
    }

    void openEvent(MatchCode kind) {
        game().GameKind = kind;
        open("EventSelectScene");
    }

    Point slot(int index) { return m_session.find<CardBoardView>().slotPosition(index); }
    // Drags whichever card stands first in the column. A card that lands in a slot leaves the
    // column and the next one moves up, so two calls with different free slots place two different
    // cards.
    void placeFirstRow(int index) { m_session.drag(kFirstRow, slot(index)); }
    static Lineup& lineup() { return game().TeamSequenceArray[kMyTeam]; }
    static std::span<int> starters() { return std::span(lineup()).first(2); }

    // Puts a mercenary into the first free roster entry and returns that entry, so the caller can
    // go on to change its values. The roster must have a CHAR_NONE entry left, as the search
    // result is used directly. The parity of the id picks the place in TeamHaveMercen, so two
    // hires stay side by side only with one odd and one even id.
    static PlayerStrt_& hire(int id, int level) {
        game().TeamHaveMercen[kMyTeam][id % 2] = id;
        PlayerStrt_& player = *std::ranges::find(game().TeamPlayer[kMyTeam], CHAR_NONE, &PlayerStrt_::name);
        player = Get_Fst_PlayerStrt(id);
        player.lv = level;
        return player;
    }

    // Gives the middle of the last shown sprite with this frame, in window coordinates, or -1 when
    // none is in sight.
    float shownX(std::string_view frame) {
        float x = -1;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            if (sprite && sprite->frameName() == frame) x = sprite->worldBox().centre().x;
        });
        return x;
    }

    drive::Session m_session;
};

TEST_F(MatchRoadTest, StartHandsTodaysGameToTheRightScreen) {
    const struct {
        int seasonType;
        Date date;
        const char* screen;
        int kind, side;
    } days[] = {
        {SEASON_REGULAR, {1, 15}, "SelectScene", MATCH_LEAGUE, 1},
        {SEASON_TRAINING, {3, 16}, "SelectScene", MATCH_LEAGUE, 2},
        {SEASON_TRAINING, {1, 20}, "SelectScene", MATCH_WEAPON_DAY, 1},
        {SEASON_REGULAR, {2, 16}, "EventSelectScene", MATCH_MERCENARY_AND_HERO, 1},
    };
    for (const auto& [seasonType, date, screen, kind, side] : days) {
        // Raised before every case, so that the 0 expected below shows that the start lowered it.
        game().watchSig = 1;
        openOn(seasonType, date);
        openDay(date.day);
        m_session.tap("ui-sc_start.png");
        m_session.untilScreen(screen, 5);
        const Pairing pairing = todaysGames(game()).pairing(1);
        EXPECT_EQ(game().GameKind, kind);
        EXPECT_EQ(game().MySide, side);
        // The opponent is the half of the pairing that is not mine: on side 2, as on the second
        // date, it is sideA.
        EXPECT_EQ(game().CurrentEnemy, side == 1 ? pairing.sideB : pairing.sideA);
        EXPECT_EQ(game().watchSig, 0);
    }
}

TEST_F(MatchRoadTest, ThePostSeasonOffersTheGameOfMyBracket) {
    game().WhichPostSeason = BRACKET_LOSER;
    // My team stands at index 9 with nobody at index 10, so there is no game of mine to start yet
    // and the day offers betting and a skip.
    game().PostRankingArray = {-1, 1, -1, 2, -1, 4, 5, 6, -1, kMyTeam, -1, 7, 8};
    openOn(SEASON_POST, {6, 15});
    openDay(15);
    m_session.run(R"(expect "ui-betting.png"; expect "ui-sc_skip.png"; expect no "ui-sc_start.png")");
    prepareWatchedGame(game());
    // The game to watch is that of teams 7 and 8, which stand at indices 11 and 12 above.
    EXPECT_THAT((std::array{game().GameNo, game().WatchTeam, game().CurrentEnemy}), ElementsAre(2, 7, 8));

    // Team 7 now stands beside mine at index 10, which makes the day a game of my own: it can be
    // dropped.
    game().PostRankingArray[10] = 7;
    for (const int day : {15, 16, 17}) scheduleEntry(game(), SEASON_POST, 7, day).setResults(2, 2, 0);
    openOn(SEASON_POST, {7, 19});
    openDay(19);
    m_session.run(R"(expect "ui-cancel.png"; expect "ui-drop.png"; expect no "ui-sc_start.png")");
}

TEST_F(MatchRoadTest, TrainingIsDemandedOnlyWhenOneCanBeStarted) {
    const struct {
        const char* what;
        void (*arrange)(GameData&);
        bool demanded;
    } cases[] = {
        {"the free session", [](GameData& data) { data.MyGold = 0; }, true},
        {"a paid session", [](GameData& data) { data.facility_Array[0] = EQUIPMENT_SEIZED; }, true},
        {"trained already", [](GameData& data) { data.TrainCnt = 4; }, false},
        {"the rest day", [](GameData& data) { data.CurrentDay = kRestDay; }, false},
        {"no gold",
         [](GameData& data) {
             data.facility_Array[0] = EQUIPMENT_SEIZED;
             data.MyGold = 0;
         },
         false},
        {"only locked sessions left",
         [](GameData& data) {
             // Takes away indices 0, 3, 6 and so on. What remains is still locked in a new game,
             // so no session can be started even though there is gold.
             for (int i = 0; i < kEquipmentCount; i += 3) data.facility_Array[i] = EQUIPMENT_SEIZED;
         },
         false},
        {"everybody out",
         [](GameData& data) {
             for (PlayerStrt_& player : data.TeamPlayer[kMyTeam]) player.season_out = 1;
         },
         false},
    };
    // At 5 a training is still owed, while the case that sets 4 counts as trained. Tests that want
    // no question about training set 0.
    game().TrainCnt = 5;
    for (const auto& [what, arrange, demanded] : cases) {
        // Each case works on its own copy, so that one arrangement does not leak into the next or
        // into the live game used below.
        GameData data = game();
        arrange(data);
        EXPECT_EQ(mustTrainFirst(data), demanded) << what;
    }

    // The same rule seen from the calendar: with a training owed, ending the day moves on to
    // training and the date stays at 15.
    openOn(SEASON_REGULAR, {1, 15});
    endToday();
    EXPECT_EQ(game().CurrentDay, 15);
    EXPECT_EQ(game().NextScene, SCENE_TRAIN);
}

TEST_F(MatchRoadTest, OnlyASkipAsksForATrainingWithoutAClick) {
    // Searches both phases for the first day of this kind. It leaves CurrentSeasonType on the
    // phase where the day was found, because the schedule is read through that field and a date
    // means nothing without it. Finding no day throws, which fails the test instead of opening a
    // wrong date.
    const auto firstDay = [](DayKind kind) {
        for (const int type : {SEASON_TRAINING, SEASON_REGULAR}) {
            game().CurrentSeasonType = type;
            const WeekRange weeks = weeksOfPhase(type);
            for (int week = weeks.first; week <= weeks.last; ++week) {
                for (int day = kFirstDay; day <= kLastDay; ++day) {
                    if (whoes_game(gameOfTheDay(game(), {week, day}), kMyTeam) == kind) return Date{week, day};
                }
            }
        }
        throw std::logic_error("no such day");
    };
    const struct {
        const char* button;
        DayKind kind;
        int clicks;
    } cases[] = {
        {"ui-sc_skip.png", DayKind::NoGame, 0},
        {"ui-drop.png", DayKind::MyGame, 1},
    };
    for (const auto& [button, kind, clicks] : cases) {
        game().TrainCnt = 5;
        game().NextScene = SCENE_SCHEDULE;
        // Has to run before openOn, whose first argument is the phase that this search leaves
        // behind.
        const Date date = firstDay(kind);
        openOn(game().CurrentSeasonType, date);
        openDay(date.day);
        // Counted once the day is open, so that only sounds from the button itself make up the
        // difference.
        const int before = m_session.timesPlayed("button.mp3");
        m_session.tap(button);
        m_session.wait(20);
        EXPECT_EQ(m_session.timesPlayed("button.mp3") - before, clicks) << button;
        m_session.run(R"(tap "OK"; wait 10)");
        EXPECT_EQ(game().NextScene, SCENE_TRAIN) << button;
    }
}

// Two days are ended here: the first, day 20, is dropped and counts as a loss, and the second is
// the rest day, after which the date is week 2, day 15. The salary notice between them has to be
// closed with back before the calendar can be used again.
TEST_F(MatchRoadTest, ADroppedDayIsLostAndTheRestDayTurnsThePage) {
    game().TrainCnt = 0;
    openOn(SEASON_REGULAR, {1, 20});
    endToday();
    EXPECT_EQ(game().myTeamData().LoseCnt, 1);
    m_session.run("wait 30; back; wait 10"); // the salary notice
    endToday();
    EXPECT_EQ(today(game()), (Date{2, 15}));
    openDay(15);
    m_session.run(R"(expect "ui-sc_start.png")");
}

TEST_F(MatchRoadTest, AWholeYearCanBeSkippedAndDropped) {
    openOn(SEASON_REGULAR, {1, 15});
    const int season = game().CurrentSeason;
    const int jewels = game().MyJewel;
    int days = 0;
    int visitsToTheHub = 0;
    // The limit of 100 days ends the loop if the season never changes; the count expected below
    // would then fail.
    for (; game().CurrentSeason == season && days < 100; ++days) {
        // Reset for every day, since a training owed would hold the date and the loop would count
        // a day that did not pass.
        game().TrainCnt = 0;
        endToday();
        // At four points of the year the end of a day leads to the hub instead of the next page,
        // so the calendar is opened again before going on.
        if (m_session.screen() == "MainMenuScene") {
            ++visitsToTheHub;
            open("ScheduleLayer");
        }
        if (m_session.find<notices::NoticeQueue>().isOpen()) m_session.run("back; wait 5");
    }
    // The weeks of the post-season are numbered on from the regular season, so its last week
    // stands for both phases; the training weeks start again at 1 and are added.
    EXPECT_EQ(days, (kLastPostWeek + kLastTrainingWeek) * kDaysPerWeek);
    EXPECT_EQ(visitsToTheHub, 4);                            // post-season, training, pre-season games, new season
    EXPECT_EQ(game().MyJewel - jewels, days / kDaysPerWeek); // the weekly salary of a level 1 team
}

// A drag of 40 leaves the page of week 2, which shows 14, where it is; a drag of 100 turns to week
// 3, which shows 21. The same drag again changes nothing, as the phase has no later page. The taps
// then lead back to 14.
TEST_F(MatchRoadTest, PagingStaysWithinThePhase) {
    openOn(SEASON_TRAINING, {2, 15});
    m_session.run(R"(drag 300 40 260 40; wait 12; expect "14")");
    m_session.run(R"(drag 300 40 200 40; wait 12; expect "21"; drag 300 40 200 40; wait 12; expect "21")");
    m_session.run(R"(tap 158 211; tap 158 211; wait 12; expect "14")");
}

// One drag of 100 does both jobs: the day's window goes and the page turns from week 2 to week 3,
// which shows 21.
TEST_F(MatchRoadTest, ASwipeThatClosesTheDayTurnsTheWeekToo) {
    openOn(SEASON_TRAINING, {2, 15});
    openDay(16);
    m_session.run(R"(expect "ui-close.png"; drag 300 40 200 40; wait 12; expect no "ui-close.png"; expect "21")");
}

// Closing the list does not bring the calendar back by itself: between the two touches neither the
// list buttons nor the day boxes are in sight. It takes the second touch to show them again.
TEST_F(MatchRoadTest, TheCalendarComesBackAtTheFirstTouchAfterAList) {
    openOn(SEASON_REGULAR, {1, 15});
    for (const char* list : {"ui-sc_rank.png", "ui-sc_status.png"}) {
        SCOPED_TRACE(list);
        m_session.tap(list);
        m_session.wait(10);
        // A touch on the list's header closes it.
        m_session.run(R"(tap 240 285; wait 5; expect no "ui-sc_rank.png"; expect no "ui-box1.png"
                         tap 240 50; wait 5; expect "ui-sc_rank.png"; expect "ui-box1.png")");
    }
}

TEST_F(MatchRoadTest, NoAndTheWayToTrainingGoWithoutAClick) {
    game().TrainCnt = 0;
    openOn(SEASON_REGULAR, {1, 20});
    openDay(20);
    m_session.run(R"(tap "ui-drop.png"; wait 10)");
    // Taken after the drop button, which does click, so that only the answer to the question is
    // measured. The count is taken again below for the same reason.
    int clicks = m_session.timesPlayed("button.mp3");
    m_session.run(R"(tap "NO"; wait 10; expect "ui-drop.png")");
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks);

    game().TrainCnt = 5;
    m_session.run(R"(tap "ui-drop.png"; wait 10)");
    clicks = m_session.timesPlayed("button.mp3");
    m_session.run(R"(tap "OK"; until BridgeScene 60)");
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks);
}

// The notice is raised by salarySig when the calendar opens. A touch elsewhere on the screen must
// leave it open, so that it cannot be missed; only the OK closes it.
TEST_F(MatchRoadTest, TheSeasonNoticeWaitsForItsOk) {
    game().salarySig = 1;
    openOn(SEASON_REGULAR, {2, 15});
    auto& notices = m_session.find<notices::NoticeQueue>();
    ASSERT_TRUE(notices.seasonNotice().isOpen());
    m_session.run("tap 20 50; wait 5");
    EXPECT_TRUE(notices.seasonNotice().isOpen());
    m_session.run(R"(tap "OK"; wait 5)");
    EXPECT_FALSE(notices.seasonNotice().isOpen());
}

TEST_F(MatchRoadTest, APostSeasonDayWithoutMyBracketsGameKeepsItsMark) {
    game().WhichPostSeason = BRACKET_CHAMPION;
    openOn(SEASON_POST, {kLastPostWeek, 15});
    // Makes sure of the premise: were this a game of mine, the marks below would say nothing about
    // other days.
    ASSERT_EQ(whoes_game(gameOfTheDay(game(), {kLastPostWeek, 19}), kMyTeam), DayKind::NoGame);
    openDay(19);
    m_session.run(R"(expect "ui-vs.png"; expect "ui-weights.png")");
}

TEST_F(MatchRoadTest, MyResultStandsAtMyLogoOnTheWeaponDay) {
    scheduleEntry(game(), SEASON_TRAINING, 1, 20).setResults(1, 2, 0);
    // The calendar is opened on the rest day, so that day 20 is already past and shows its result.
    openOn(SEASON_TRAINING, {1, kRestDay});
    openDay(20);
    // Being right of the middle also proves that the logo is in sight, since a missing one gives
    // -1. Without this, a missing logo and a missing win mark would count as standing together.
    EXPECT_GT(shownX("ui-Logo_7.png"), 480);
    EXPECT_NEAR(shownX("ui-win.png"), shownX("ui-Logo_7.png"), 1);
    EXPECT_EQ(get_star(game(), {1, 20}), 2);
}

TEST_F(MatchRoadTest, TheLineupIsDraggedReorderedAndKept) {
    lineup().fill(CHAR_NONE);
    const int first = game().TeamPlayer[kMyTeam][0].name;
    const int second = game().TeamPlayer[kMyTeam][1].name;
    open("SelectScene");
    // With no card in a slot, the start must not leave the screen.
    m_session.run(R"(tap "ui-se_start.png"; wait 3; expect SelectScene)");
    // The first player goes to slot 1 and the second, who has moved up to the first row, to slot
    // 0. The lineup therefore reads second, first.
    placeFirstRow(1);
    placeFirstRow(0);
    m_session.run(R"(tap "ui-se_start.png"; until VSScene 3; wait 70)");
    EXPECT_THAT(starters(), ElementsAre(second, first));

    // The drag to the locked slot changes nothing and the next one swaps the two faces, so going
    // back keeps first, second. Had the first drag worked too, the order would differ.
    m_session.drag(kFirstVersusSlot, kSecondVersusSlot + Point{172, 0}); // a locked slot
    m_session.drag(kFirstVersusSlot, kSecondVersusSlot);
    m_session.run("back; until SelectScene 3; wait 3");
    EXPECT_THAT(starters(), ElementsAre(first, second));

    m_session.run(R"(tap "ui-se_start.png"; until VSScene 3; wait 70)");
    // Swaps the faces once more, to show that the start keeps the new order just as going back
    // does.
    m_session.drag(kFirstVersusSlot, kSecondVersusSlot);
    m_session.run(R"(tap "ui-vs_start.png"; until BridgeScene 60; expect seasonStartSig -1)");
    EXPECT_THAT(starters(), ElementsAre(second, first));
    EXPECT_EQ(game().NextScene, SCENE_MATCH);
}

/// The versus screen at 960 x 640, with two open slots a side.
class VersusFaces : public MatchRoadTest {
protected:
    VersusFaces() {
        // The rival's level and my first two players are set before the screen opens, because the
        // faces are built from them. The wait lets the faces arrive before a test touches them.
        game().TeamData[kRival].lv = 1;
        lineup()[0] = game().TeamPlayer[kMyTeam][0].name;
        lineup()[1] = game().TeamPlayer[kMyTeam][1].name;
        m_session.run("open VSScene; wait 70");
    }

    // Looks the slot up at the moment of the call. After a swap it names the new player, so a test
    // that needs the old one keeps a copy first.
    static Character mine(int slot) { return {game().GetPlayerInfoInSequenceArray(kMyTeam, slot).name, kMyTeam}; }
    static Character theirs(int slot) { return {game().GetPlayerInfoInSequenceArray(kRival, slot).name, kRival}; }
    static Point face(Character player) { return drive::locate(What_HeadName(player.id, player.team)); }
    /// The face that answers a tap wobbles.
    static bool wobbles(Character player) {
        // Tells a wobble by unequal scales in x and y. It has to be asked shortly after the tap,
        // while the face is still moving.
        bool wobbling = false;
        director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
            const auto* tile = dynamic_cast<const PlayerTile*>(&node);
            if (tile && tile->character() == player && tile->scaleX() != tile->scaleY()) wobbling = true;
        });
        return wobbling;
    }
    static bool cardIsOpen() { return director().runningScene()->findChild<team::InfoLayer>()->isOpen(); }
};

TEST_F(VersusFaces, ATouchTakesTheFirstFaceWithinReachNotTheNearest) {
    m_session.tap(kBetweenVersusSlots);
    m_session.wait(1);
    EXPECT_TRUE(cardIsOpen());
    EXPECT_TRUE(wobbles(mine(0)));
    EXPECT_FALSE(wobbles(mine(1)));
    // Closes the card and lets the wobble end, so that the drag below starts from a resting
    // screen.
    m_session.run("back; wait 20");

    const Character first = mine(0);
    // Lifted, and brought back to drop it nearer its own slot than the first.
    director().input().press(0, kSecondVersusSlot);
    m_session.wait(1);
    for (const Point at : {kSecondVersusSlot + Point{0, -80}, kBetweenVersusSlots}) {
        director().input().move(0, at);
        m_session.wait(1);
    }
    director().input().release(0, kBetweenVersusSlots);
    m_session.wait(1);
    m_session.run("back; until SelectScene 60");
    // The second face is let go 18 units from its own slot and 25 from the first, yet it lands in
    // the first. The two players swap, which leaves the former first one in slot 1.
    EXPECT_EQ(starters()[1], first.id) << "the dropped face went to the first slot within reach";
}

// Both touches end on the opponent's second face, so only the place of the press can make the
// difference. A press 35 units beside the face counts as a touch of it and opens the card. One 45
// units below is out of its reach, and the way to the release is then measured from the window's
// corner, too far for a tap.
TEST_F(VersusFaces, APressBesideTheFacesIsMeasuredFromTheOpponentsFaceOrTheCorner) {
    struct Case {
        Point pressed; ///< units from the opponent's second face
        bool opens;
    };
    const Point target = face(theirs(1));
    ASSERT_GT(distance(target, {}), 100 * unit()) << "the corner is too near for the case out of reach";
    for (const auto& [pressed, opens] : {Case{{35, 0}, true}, Case{{0, -45}, false}}) {
        // Offsets are given in units and turned into pixels here: 35 units are 70 pixels on this
        // window.
        const Point start = target + pressed * unit();
        director().input().press(0, start);
        m_session.wait(1);
        director().input().move(0, target);
        m_session.wait(1);
        director().input().release(0, target);
        m_session.wait(2);
        EXPECT_EQ(cardIsOpen(), opens) << pressed.x << ", " << pressed.y;
        // Only with a card open does back close it; otherwise it would leave the versus screen and
        // spoil the next case.
        if (cardIsOpen()) m_session.run("back; wait 2");
    }
}

TEST_F(VersusFaces, ALiftedFaceCarriesItsName) {
    const Point from = face(mine(0));
    const Point to = from + Point{0, -60};
    director().input().press(0, from);
    m_session.wait(1);
    director().input().move(0, to);
    m_session.wait(1);
    // Looked up while the face is still held. The name must be centred under it, less than 40
    // units down; y grows upwards here.
    const Point name = drive::locate(Get_Player_String_Name(kMyTeam, mine(0).id));
    EXPECT_NEAR(name.x, to.x, 1);
    EXPECT_LT(name.y, to.y);
    EXPECT_GT(name.y, to.y - 40 * unit());
    director().input().release(0, to);
    m_session.wait(1);
}

TEST_F(MatchRoadTest, DuringTheLessonAVersusTapOrBackHasTheGuideSpeakInstead) {
    game().tutorialStage = TUTORIAL_FIRST_MATCH;
    m_session.run("open VSScene; wait 70");
    // Adds up three recordings, because the guide may speak with any of them.
    const auto voices = [this] {
        return m_session.timesPlayed("tu-voice.mp3") + m_session.timesPlayed("tu-voice2.mp3") +
               m_session.timesPlayed("tu-voice3.mp3");
    };
    const int clicks = m_session.timesPlayed("button.mp3");
    const int spoken = voices();
    // Outside the lesson this tap would open the player's card. Here the card stays shut, no click
    // sounds and one more voice is heard.
    m_session.tap(kFirstVersusSlot);
    m_session.wait(2);
    EXPECT_FALSE(director().runningScene()->findChild<team::InfoLayer>()->isOpen());
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks);
    EXPECT_EQ(voices(), spoken + 1);
    // So does the back button, which the lesson holds.
    m_session.run(R"(tap "ui-backbt.png"; wait 10; expect VSScene)");
    EXPECT_EQ(voices(), spoken + 2);
}

TEST_F(MatchRoadTest, TheVersusLessonsFirstWordsEndAsTheStartButtonLands) {
    // Keeps the ids of the guide's voices and of every effect that is stopped, so the test can
    // tell whether the very voice that began was cut off. The id comes from the base class and is
    // passed on, so the screen later stops the same one.
    struct Listener : SilentAudio {
        SoundId playEffect(std::string_view name) override {
            const SoundId id = SilentAudio::playEffect(name);
            if (name.starts_with("tu-voice")) voices.push_back(id);
            return id;
        }
        void stopEffect(SoundId id) override { stopped.push_back(id); }
        std::vector<SoundId> voices;
        std::vector<SoundId> stopped;
    } listener;
    installAudio(&listener);
    game().tutorialStage = TUTORIAL_FIRST_MATCH;
    m_session.run("open VSScene; wait 5");
    ASSERT_EQ(listener.voices.size(), 1u);
    // Right after opening the voice must still be running. Otherwise the later check could be met
    // by a stop that came too early.
    EXPECT_THAT(listener.stopped, testing::Not(testing::Contains(listener.voices.front())));
    m_session.run(R"(until "ui-vs_start.png"; wait 1)");
    EXPECT_THAT(listener.stopped, testing::Contains(listener.voices.front()));
    installAudio(nullptr);
}

TEST_F(MatchRoadTest, OnlyADropThatMovesNoCardOrMovesOneOffTheColumnKnocks) {
    lineup().fill(CHAR_NONE);
    open("SelectScene");
    const auto knocks = [this] { return m_session.timesPlayed("head-move.mp3"); };
    placeFirstRow(0);
    EXPECT_EQ(knocks(), 0) << "a card dealt into a slot";
    // The next card in the column is dragged onto slot 0, which the first already holds. It is
    // refused, and this is what knocks.
    placeFirstRow(0);
    EXPECT_EQ(knocks(), 1) << "a card refused by a taken slot";
    m_session.drag(slot(0), slot(1));
    EXPECT_EQ(knocks(), 2) << "a card moved from slot to slot";
}

// Unlike the lineup screen, where dealing a card is silent, one deal here gives one knock. The
// number after a picture's name picks one of several with that name.
TEST_F(MatchRoadTest, OnTheEventScreenACardDealtIntoASlotKnocksToo) {
    openEvent(MATCH_ROYAL_RUMBLE);
    m_session.run(R"(drag "ui-box.png" #4 "ui-se_green.png" #20; wait 2)");
    EXPECT_FALSE(m_session.find<CardBoardView>().isEmpty());
    EXPECT_EQ(m_session.timesPlayed("head-move.mp3"), 1);
}

// The first tap opens the card and the touch at 5, 5 closes it while the face is still wobbling. A
// tap in that time clicks but opens nothing; after a wait of 40 the same tap opens the card again.
TEST_F(MatchRoadTest, AnEventCardStillWobblingFromATapOnlyClicks) {
    openEvent(MATCH_ROYAL_RUMBLE);
    const auto cardIsOpen = [] { return director().runningScene()->findChild<team::InfoLayer>()->isOpen(); };
    m_session.run(R"(tap "ui-box.png" #4; wait 2; tap 5 5; wait 2)");
    ASSERT_FALSE(cardIsOpen());
    const int clicks = m_session.timesPlayed("button.mp3");
    m_session.run(R"(tap "ui-box.png" #4; wait 2)");
    EXPECT_FALSE(cardIsOpen());
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks + 1);
    m_session.run(R"(tap 5 5; wait 40; tap "ui-box.png" #4; wait 2)");
    EXPECT_TRUE(cardIsOpen());
}

// Picking a skill sets eventSkill to 1 at once and asks for confirmation. Closing the window
// below, or touching beside the question, must not take the question away, as only its NO sets
// eventSkill back to 0.
TEST_F(MatchRoadTest, TheSkillWindowClosedUnderItsQuestionLeavesTheQuestionToAnswer) {
    openEvent(MATCH_ROYAL_RUMBLE);
    m_session.run(R"(drag "ui-box.png" #4 "ui-se_green.png" #20; wait 2; tap "ui-se_start.png"; wait 10
                     tap "item-skill13-1.png"; wait 10; expect eventSkill 1; tap "ui-close.png"; wait 2
                     expect no "SELECT SKILL"; expect "NO"; tap 5 5; wait 2; expect "NO"
                     tap "NO"; wait 2; expect eventSkill 0; expect no "NO"; expect EventSelectScene)");
}

TEST_F(MatchRoadTest, ACardTakenFromASlotKeepsItsSizeInTheHand) {
    lineup().fill(CHAR_NONE);
    open("SelectScene");
    placeFirstRow(0);
    const Character player = m_session.find<CardBoardView>().lineup().at(0);
    // Finds the face anew at each call, so it measures the card wherever it is: resting in the
    // slot or held by the finger.
    const auto faceWidth = [&] { return drive::lookFor(What_HeadName(player.id, player.team)).at(0).box.width; };
    const float resting = faceWidth();
    EXPECT_NEAR(resting, pictureSize(What_HeadName(player.id, player.team)).width * CardBoardView::kSlotFaceScale, 1);

    director().input().press(0, slot(0));
    m_session.wait(1);
    // Two moves with a step after each, so that the card has left its slot before it is measured.
    for (const float x : {40.0f, 120.0f}) {
        director().input().move(0, slot(0) + Point{x, -60});
        m_session.wait(1);
    }
    EXPECT_FLOAT_EQ(faceWidth(), resting);
    director().input().release(0, slot(0));
    m_session.wait(1);
}

TEST_F(MatchRoadTest, APlayerOutForTheSeasonLeavesTheLineupAndCannotReturn) {
    PlayerStrt_& player = game().TeamPlayer[kMyTeam][0];
    player.season_out = 1;
    lineup().fill(CHAR_NONE);
    lineup()[0] = player.name;
    open("SelectScene");
    // Opening the screen already takes the player out. The drag that follows tries to put the same
    // one back, as the first in the roster stands in the first row, and the board stays empty.
    EXPECT_EQ(lineup()[0], CHAR_NONE);
    placeFirstRow(0);
    EXPECT_TRUE(m_session.find<CardBoardView>().isEmpty());
}

TEST_F(MatchRoadTest, TheRobotChallengeSkipsTheVersusScreen) {
    game().GameKind = MATCH_R2B2;
    game().R2B2Sig = 1;
    lineup().fill(CHAR_NONE);
    open("SelectScene");
    placeFirstRow(0);
    // The start leads to the bridge without a versus screen. CurrentEnemy ends at 3, my own team's
    // number, in place of the rival set by the fixture.
    m_session.run(R"(tap "ui-se_start.png"; until BridgeScene 3; expect R2B2Sig 0; expect CurrentEnemy 3)");
}

TEST_F(MatchRoadTest, TheBribeTakesItsPriceOrNothing) {
    // One jewel short of the price of 15: the warning appears and nothing is taken, but the offer
    // is gone all the same. The second run has exactly the price, ends with no jewels and sets
    // JudgeBuySig to 3.
    m_session.run(R"(set MyJewel 14; open VSScene; wait 70; tap "ui-vs_offer.png"; tap "ui-mm-bt_5.png"
                     expect "BANKRUPTCY WARNING"; tap "OK"; expect no "ui-vs_offer.png"
                     expect MyJewel 14; expect JudgeBuySig 0)");
    m_session.run(R"(set MyJewel 15; open VSScene; wait 70; tap "ui-vs_offer.png"; wait 30; tap "ui-mm-bt_5.png"
                     expect MyJewel 0; expect JudgeBuySig 3; wait 20; expect "OFFER"
                     until no "OFFER" 900; expect no "ui-vs_offer.png"; expect "ui-backbt.png")");
}

TEST(EventScreenWords, AreAsLargeOnAFineWindowAsOnTheUsualOne) {
    // Words on the screen, its skill window and its bribe with its warning, in units.
    constexpr std::array<std::string_view, 9> kWords{"SLUSH",
                                                     "SELECT SKILL",
                                                     "DRAGON PUNCH",
                                                     "OK",
                                                     "NO",
                                                     "OFFER",
                                                     "BUY JUDGE",
                                                     "BANKRUPTCY WARNING",
                                                     "YOU DON'T\nHAVE ENOUGH\nJEWEL."};
    // Opens a session of this size and returns the height of each word in units, so that windows
    // of different fineness can be compared. The words stand on different layers, hence three
    // measurements on the way; a word met again keeps its latest height.
    const auto heights = [&](PixelSize size) {
        std::map<std::string_view, float> shown;
        const auto measure = [&] {
            director().runningScene()->walk(Node::Walk::Shown, [&](Node& node) {
                const auto* label = dynamic_cast<Label*>(&node);
                if (!label) return;
                // The key is the view from kWords and not the label's text, because the map is
                // still read after the session and its labels are gone.
                if (const auto word = std::ranges::find(kWords, label->text()); word != kWords.end())
                    shown[*word] = label->worldBox().height / unit();
            });
        };
        drive::Session session({.size = size});
        session.run(R"(new-game 3; set MyJewel 0; set GameKind 2048; open EventSelectScene; wait 5
                       drag "ui-box.png" #4 "ui-se_green.png" #20; wait 2
                       tap "ui-se_start.png"; wait 10; tap "item-skill13-1.png"; wait 10)");
        measure();
        session.run(R"(back; wait 2; tap "ui-vs_offer.png"; wait 40)");
        measure();
        session.run(R"(tap "ui-mm-bt_5.png"; wait 10)");
        measure();
        return shown;
    };
    const auto usual = heights({960, 640});
    const auto fine = heights({1920, 1080});
    for (const std::string_view word : kWords) {
        // A word missing at either size stops here by name, before at() could throw. The heights
        // may then differ by 2 percent.
        ASSERT_TRUE(usual.contains(word) && fine.contains(word)) << word;
        EXPECT_NEAR(fine.at(word), usual.at(word), 0.02f * usual.at(word)) << word;
    }
}

TEST_F(MatchRoadTest, BackFromAnEventLeavesOnlyMyOwnPlayersInTheLineup) {
    const bool haveHero = game().findPlayer(kMyTeam, CHAR_TEAM_HERO);
    const std::pair<MatchCode, int> events[] = {{MATCH_HERO_BATTLE, haveHero ? CHAR_TEAM_HERO : CHAR_NONE},
                                                {MATCH_MERCENARY_BATTLE, CHAR_NONE}};
    for (const auto& [kind, firstStarter] : events) {
        openEvent(kind);
        placeFirstRow(0);
        placeFirstRow(1);
        // Shows that both drags landed; an empty board would pass the check below without proving
        // anything.
        ASSERT_EQ(m_session.find<CardBoardView>().emptySlots(), 1);
        m_session.run("back; until ScheduleLayer 3");
        EXPECT_THAT(starters(), ElementsAre(firstStarter, CHAR_NONE));
    }
}

// The player's card leaves the start button audible: the tap gives one click but no match begins.
// The offer in the next test silences it as well.
TEST_F(MatchRoadTest, UnderThePlayerCardTheStartOnlyClicks) {
    openEvent(MATCH_HERO_BATTLE);
    placeFirstRow(0);
    m_session.tap(slot(0));
    m_session.wait(10);
    ASSERT_TRUE(m_session.find<team::InfoLayer>().isOpen());
    const int clicks = m_session.timesPlayed("button.mp3");
    m_session.run(R"(tap "ui-se_start.png"; wait 30; expect EventSelectScene)");
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks + 1);
}

TEST_F(MatchRoadTest, UnderTheOfferTheStartNeitherClicksNorStarts) {
    openEvent(MATCH_HERO_BATTLE);
    placeFirstRow(0);
    m_session.run(R"(tap "ui-vs_offer.png"; wait 40; expect "BUY JUDGE")");
    const int clicks = m_session.timesPlayed("button.mp3");
    m_session.run(R"(tap "ui-se_start.png"; wait 40; expect EventSelectScene; expect "BUY JUDGE")");
    EXPECT_EQ(m_session.timesPlayed("button.mp3"), clicks);
}

// Goes through the three skills in turn: the third is locked and leaves eventSkill at 0, the
// second is declined with NO, and the first is accepted, which alone lets the start go through.
TEST_F(MatchRoadTest, ALoneFighterNeedsAnUnlockedSkill) {
    openEvent(MATCH_1VS10);
    placeFirstRow(0);
    const int fighter = m_session.find<CardBoardView>().lineup().front().id;
    m_session.run(R"(tap "ui-se_start.png"; wait 10; tap "item-skill13-3.png"; expect eventSkill 0
                     tap "item-skill13-2.png"; wait 10; tap "NO"; expect eventSkill 0
                     tap "item-skill13-1.png"; wait 10; tap "OK"; expect eventSkill 1
                     tap "ui-se_start.png"; until BridgeScene 60)");
    EXPECT_EQ(game().MyEvent_Array[0].name, fighter);
    EXPECT_THAT(starters(), ElementsAre(fighter, CHAR_NONE));
    // The enemy's line is written into the rival's lineup as far as index 19, while the lineup of
    // team 1, which takes no part, stays empty.
    EXPECT_EQ(game().TeamSequenceArray[kRival][19], game().EnemyEvent_Array[19].name);
    EXPECT_EQ(game().TeamSequenceArray[1][0], CHAR_NONE);
}

TEST_F(MatchRoadTest, MercenariesAllFightAtTheValuesOfMyBest) {
    hire(CHAR_MERCENARY_3, 7).pwr.lv = 2;
    hire(CHAR_MERCENARY_4, 7).pwr.lv = 5;
    EXPECT_EQ(eventOffer(game(), RosterMode::Mercenaries).fighters.size(), 9u);

    game().GameKind = MATCH_MERCENARY_BATTLE;
    const Character chosen[] = {{CHAR_MERCENARY_1, kMyTeam}, {CHAR_MERCENARY_3, kMyTeam}, {CHAR_MERCENARY_4, kMyTeam}};
    stageEvent(game(), gameRandom(), chosen);
    const eventStrt_& guest = game().MyEvent_Array[0];
    EXPECT_THAT((std::array{guest.name, guest.team, guest.lv, guest.pwr_lv}), ElementsAre(CHAR_MERCENARY_1, -1, 7, 5));
    EXPECT_EQ(std::ranges::count(game().EnemyEvent_Array, kMercenaryTeam, &eventStrt_::team), 6);
}

// The day's question is the same picture on any window: its buttons keep their share of its panel and stand two
// thirds of a button's width either side of its middle.
TEST(DayQuestion, KeepsItsProportionsOnAFinerWindow) {
    std::vector<float> shares;
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        drive::Session session({.size = size});
        session.run(R"(new-game 3; set TrainCnt 0; set CurrentSeasonType 2034; set CurrentWeek 1; set CurrentDay 19
            open ScheduleLayer; wait 20; tap "ui-box1.png" #3; wait 10; tap "ui-drop.png"; wait 10)");
        const Rect ok = drive::lookFor("ui-mm-bt_6.png").at(0).box;
        const Rect no = drive::lookFor("ui-mm-bt_5.png").at(0).box;
        // Two thirds of a width on either side of the middle make 4/3 between the buttons, which
        // is 2 / 1.5.
        EXPECT_NEAR(no.centre().x - ok.centre().x, 2 / 1.5f * ok.width, 2);
        shares.push_back(ok.width / drive::lookFor("ui-info_back.png").at(0).box.width);
    }
    EXPECT_NEAR(shares[0], shares[1], 0.002f);
}

// The day's window is one picture on every window: its close button and middle mark keep their share of the poster.
TEST(DayWindow, KeepsItsProportionsOnAFinerWindow) {
    std::vector<std::array<float, 2>> shares;
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        drive::Session session({.size = size});
        session.run(R"(new-game 3; set CurrentSeasonType 2034; set CurrentWeek 1; set CurrentDay 15
            open ScheduleLayer; wait 20; tap "ui-box1.png" #6; wait 10)");
        const float poster = drive::lookFor("ui-sc_game1.png").at(0).box.width;
        // Widths are divided by the poster's width, because the pixel sizes themselves differ
        // between the two windows.
        shares.push_back({drive::lookFor("ui-close.png").at(0).box.width / poster,
                          drive::lookFor("ui-vs.png").at(0).box.width / poster});
    }
    EXPECT_NEAR(shares[0][0], shares[1][0], 0.002f);
    EXPECT_NEAR(shares[0][1], shares[1][1], 0.002f);
}

// During the lesson the guide speaks over the day's window. A loan's warning (which no lesson can bring, so the guide
// may stand over it) covers the day's window but not the top bar, whose buttons stay lit.
TEST(ScheduleLayers, PutTheGuideAndALoanWarningOverTheDayAndUnderTheTopBar) {
    drive::Session session({.size = PixelSize{}});
    session.run(R"(new-game 3; set tutorialStage 2; set Loan_Array0-offday 0; set Loan_Array0-price 1000
        set Loan_Array0-loantype 3020; set Loan_Array0-collateral 1
        open ScheduleLayer; until "START GAME!!"; tap "ui-box1.png" #7; wait 20; set payoffSig 1; wait 30)");
    const std::vector<drive::Sighting> sights = drive::look();
    // The sights come topmost first, so a smaller index lies further in front. A picture not in
    // sight gets the size of the list; the last check rules that out for the poster, and through
    // the comparisons before it for the others too.
    const auto depth = [&sights](std::string_view name) {
        return std::ranges::find(sights, name, &drive::Sighting::name) - sights.begin();
    };
    EXPECT_LT(depth("ui-backbt.png"), depth("Loan repayment"));
    EXPECT_LT(depth("Loan repayment"), depth("ui-sc_game1.png"));
    EXPECT_LT(depth("tu-Balloon.png"), depth("ui-sc_game1.png"));
    EXPECT_LT(depth("ui-sc_game1.png"), std::ssize(sights));
}

// The grid's panel keeps its whole frame in sight under the title's bands, with every square and the start inside it.
TEST(LineupBoard, ShowsItsWholeFrameUnderTheTitle) {
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        drive::Session session({.size = size});
        session.run("new-game 3; set CurrentEnemy 5; set GameKind 1121; open SelectScene; wait 10");
        const Rect start = drive::lookFor("ui-se_start.png").at(0).box;
        std::optional<Rect> panel;
        // Several pictures may share this frame, so the grid's panel is known by the start button
        // standing inside it.
        for (const drive::Sighting& sight : drive::lookFor("ui-info_R_back.png")) {
            if (sight.box.contains(start.centre())) panel = sight.box;
        }
        ASSERT_TRUE(panel);
        float bands = windowSize().height;
        // Finds the lowest edge of the title's bands, which the top of the panel may not pass.
        for (const drive::Sighting& band : drive::lookFor("ui-bar1.png")) bands = std::min(bands, band.box.y);
        EXPECT_LE(panel->top(), bands);
        EXPECT_GE(panel->y, 0);
        for (const drive::Sighting& square : drive::lookFor("ui-se_green.png")) {
            EXPECT_LT(square.box.top(), panel->top());
            EXPECT_GT(square.box.y, panel->y);
        }
        EXPECT_GT(start.y, panel->y);
    }
}

// The list's header belongs at 155 units. The default window is 480 units wide and too narrow for
// that, so the list moves left until the offer button ends at 480 - 3 = 477. The finer window has
// room and keeps the place.
TEST(EventList, StandsAtItsPlaceOrAsNearAsTheBoardLeavesRoomFor) {
    struct Case {
        PixelSize size;
        bool atItsPlace; ///< else the board's buttons end just inside the window
    };
    for (const Case& c : {Case{{}, false}, Case{{1920, 1080}, true}}) {
        SCOPED_TRACE(c.size.width);
        drive::Session session({.size = c.size});
        session.run("new-game 3; set GameKind 2037; open EventSelectScene; wait 10");
        const float header = drive::lookFor("ui-pl_rally.png").at(0).box.centre().x / unit();
        const float offerEnd = drive::lookFor("ui-vs_offer.png").at(0).box.right() / unit();
        const float window = windowSize().width / unit();
        EXPECT_LE(offerEnd, window);
        if (c.atItsPlace) {
            EXPECT_NEAR(header, 155, 0.5f);
        } else {
            EXPECT_LT(header, 155);
            EXPECT_NEAR(offerEnd, window - 3, 0.5f);
        }
    }
}

TEST(VersusBars, StayWholeOnTheWindowWithTheirStagger) {
    struct Case {
        PixelSize size;
        float apart; ///< between the two bars' middles, in units
    };
    // The stagger differs between the windows: 20 units, or 40 pixels, on the default one, and 2 *
    // 10 / 1.5, about 13.3 units, on the finer.
    for (const Case& c : {Case{{}, 20}, Case{{1920, 1080}, 2 * 10 / 1.5f}}) {
        SCOPED_TRACE(c.size.width);
        drive::Session session({.size = c.size});
        session.run("new-game 3; set CurrentEnemy 5; open VSScene; wait 70");
        const Size window = windowSize();
        const std::vector<drive::Sighting> bars = drive::lookFor("ui-vs_bar.png");
        ASSERT_EQ(bars.size(), 2u);
        for (const drive::Sighting& bar : bars) {
            EXPECT_GE(bar.box.x, -0.5f);
            EXPECT_LE(bar.box.right(), window.width + 0.5f);
            EXPECT_GE(bar.box.y, -0.5f);
        }
        // On the low window too the bars keep their stagger, which just fits its width.
        EXPECT_NEAR(std::abs(bars[0].box.centre().x - bars[1].box.centre().x), c.apart * unit(), 1);
    }
}

} // namespace
} // namespace mv::season
