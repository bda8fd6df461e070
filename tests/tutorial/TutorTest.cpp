/*
 * Plays the game through scripted sessions and checks how the tutorial's guide teaches: what he
 * says and when, where his finger goes, which touches are refused until he asks for them, and how
 * a lesson moves on, is skipped or ends. A script is glued together from the shared openings below
 * and the test's own commands, and its commands run in order, so a later "set" overrides an
 * earlier one. Much of the checking is done by the "expect" and "until" commands inside the
 * scripts. Where exact timing or position matters, the test steps the session frame by frame and
 * reads the Guide, his clock or the boxes of the pictures shown.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "Sweep.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/Random.h"
#include "season/CardBoardView.h"
#include "state/GameData.h"
#include "state/TeamValue.h"
#include "tutorial/Guide.h"
#include "tutorial/Tutor.h"
#include "ui/Metrics.h"
#include "ui/VersusBoard.h"

namespace mv::tutorial {
namespace {

// Ends in a separator so that a test's own commands can follow directly. Stage 2 is just the
// starting value: a script that needs another stage sets it again afterwards.
constexpr const char* kOnTheRoad = "new-game 3; set seasonStartSig 0; set tutorialStage 2; set CurrentEnemy 5; ";
// Waits for "DRAG!!" because a card dragged before that line is refused. The two drags fill both
// open slots, without which the start button does not lead on to VSScene.
constexpr const char* kAtVersus = R"(open SelectScene; until "DRAG!!"
    drag "ui-box.png" #4 "ui-se_green.png" #20; drag "ui-box.png" #3 "ui-se_green.png" #19
    tap "ui-se_start.png"; until VSScene; wait 120; )";
// The swap that he asks for first on the versus screen; until it is done, a tap on the offer opens
// nothing.
constexpr const char* kSwapFaces = R"(drag "ui-se_green.png" #40 "ui-se_green.png" #39; wait 2; )";

/// A player who does what the guide tells him, one try at a time, and who may fidget in between.
class Pupil : public drive::Session {
public:
    // Odd seeds play at the session's default size and even ones at 1920 x 1080. The same seed
    // feeds the session and the whims, so the seed in a failure's trace tells both the window and
    // the fidgeting.
    explicit Pupil(int seed)
        : Session({.size = seed % 2 ? PixelSize{} : PixelSize{1920, 1080}, .seed = seed}), m_whim(seed) {}

    // Makes up to 25 random moves but stops once one of them has changed the screen, so that a
    // fidget leaves at most one screen behind before obey() gets its turn.
    void fidget() {
        const auto anywhere = [this] { return onWindow(m_whim(100) / 100.0f, m_whim(100) / 100.0f); };
        // A copy of the name, since screen() is asked again before every move.
        const std::string where = screen();
        for (int i = 0; i < 25 && screen() == where; ++i) {
            const int choice = m_whim(10);
            if (choice == 0) back();
            if (choice == 1) drag(anywhere(), anywhere());
            if (choice == 2) wait(m_whim(100));
            // A draw of 0 goes back, 1 drags and 2 waits; whatever is higher taps, so taps
            // outnumber the rest.
            if (choice > 2) tap(anywhere());
        }
    }

    /// Each screen's demands, in the order that its guide makes them; whatever he has not asked for yet is refused.
    void obey() {
        // A message is answered before anything else and ends the turn, so the screen's own
        // demands are tried on a later turn.
        if (sees("ui-mm-bt_6.png")) return tap("ui-mm-bt_6.png"); // a message's OK
        // Keyed by the name that screen() returns. A screen that is not listed gets no demands and
        // costs the turn its 20 frames of waiting.
        static const std::map<std::string, std::vector<std::string>> kDemands = {
            {"MainMenuScene",
             {R"(tap "start")", R"(tap "mm-bt2-1.png")", R"(tap "mm-recuirt-bt1.png")", R"(tap "ui-sc_status.png")",
              R"(tap "training")"}},
            {"ScheduleLayer", {R"(tap "ui-box1.png" #7)", R"(tap "ui-sc_start.png")"}},
            {"SelectScene",
             {R"(drag "ui-box.png" #4 "ui-se_green.png" #20)", R"(drag "ui-box.png" #3 "ui-se_green.png" #19)",
              R"(tap "ui-se_start.png")"}},
            {"VSScene",
             {kSwapFaces, R"(tap "ui-vs_offer.png")", R"(tap "ui-mm-bt_5.png")", R"(tap "ui-vs_start.png")"}},
            {"MarketPlayerScene", {R"(tap "mk-button_1.png")", R"(tap "ui-backbt.png")"}},
            {"TrainScene", {R"(tap "tr-helth.png")"}},
            {"TrainSelectScene", {R"(tap "tr-train-3-1.png")"}},
            {"TrainPlayerScene", {R"(tap "ui-box.png" #4)", R"(tap "ui-pl_startgamebt.png")"}},
        };
        // The wait comes before the screen is looked up, so that a change of screen during it
        // already selects the new screen's demands.
        wait(20);
        const auto demands = kDemands.find(screen());
        if (demands == kDemands.end()) return;
        // The list is not looked up again if a demand changes the screen: the rest of the old list
        // is still tried, and the next turn starts on the new one.
        for (const std::string& demand : demands->second) {
            try {
                // Throws when the demand cannot be carried out yet, for instance because its
                // picture is not shown. That is expected here: the pupil goes on to the next
                // demand and comes back to this one on a later turn.
                run(demand);
            } catch (const drive::Failure&) {
            }
            wait(5);
        }
    }

private:
    static bool sees(std::string_view frame) { return !drive::lookFor(frame).empty(); }

    // Drawn from by fidget() alone, so a pupil who only obeys makes no random moves.
    Random m_whim;
};

// Plays three legs of the tutorial with six seeds each. Seeds 0 and 1 obey throughout, one in each
// window; seeds 2 to 5 also fidget on every fifth turn, beginning with the first.
TEST(Tutor, DoingAsAskedLeadsOnWhateverElseIsTouched) {
    struct Leg {
        std::string start;
        // The name of the screen that ends the leg.
        std::string_view goal;
        // What the record must hold on arrival, so that reaching the goal by a way round the
        // lesson does not pass.
        int stage;
    };
    // The last two legs differ in the gold alone: the road to training must be passable for a
    // player who has none.
    const Leg legs[] = {
        {"set tutorialStage 1; set seasonStartSig 1; open MainMenuScene", "TutorialGameScene", TUTORIAL_FIRST_MATCH},
        {"open MainMenuScene", "TrainPlayerScene", TUTORIAL_TRAINING},
        {"set MyGold 0; open MainMenuScene", "TrainPlayerScene", TUTORIAL_TRAINING},
    };
    for (const Leg& leg : legs) {
        for (int seed = 0; seed < 6; ++seed) {
            SCOPED_TRACE(leg.start + ", seed " + std::to_string(seed));
            Pupil pupil(seed);
            pupil.run(kOnTheRoad + leg.start);
            // The limit turns a pupil who is stuck into a failed expectation below instead of an
            // endless run.
            for (int turn = 0; turn < 400 && pupil.screen() != leg.goal; ++turn) {
                seed > 1 && turn % 5 == 0 ? pupil.fidget() : pupil.obey();
            }
            EXPECT_EQ(pupil.screen(), leg.goal);
            EXPECT_EQ(game().tutorialStage, leg.stage);
        }
    }
}

/// The gesture of each line that the guide says in so many frames: whether it began on a fresh tick, and how many
/// frames it lasted (0 if it was cut short by the next line).
struct Said {
    // True when the clock's tick was 0 or 1 as the line was first seen; false when the line began
    // on a tick that was already running.
    bool freshTick;
    // Holds -1 while the line is still going, which is also what the last line keeps if the watch
    // ends before it does.
    int frames;
    int at = 0; ///< frames into the watch
};

// Samples the guide's clock once a frame and works out the lines from its count alone. A negative
// count means that no gesture is under way, so a line begins when the count turns from negative to
// 0 or more, or falls back to a lower value, and ends when it turns negative. The session moves on
// by the given number of frames meanwhile.
std::vector<Said> watchGestures(drive::Session& session, int frames) {
    std::vector<Said> said;
    // Starting below 0 makes a gesture that is already under way at the first sample count as a
    // line at frame 0.
    int lastCount = -1;
    int began = 0;
    for (int frame = 0; frame < frames; ++frame, session.wait(1)) {
        const GestureClock* clock = nullptr;
        if (session.screen() != "") {
            try {
                // Fetched anew every frame, because a change of screen replaces the guide and his
                // clock. A screen without a guide throws, and the pointer then stays null for that
                // frame.
                clock = &session.find<Guide>().clock();
            } catch (const drive::Failure&) {
            }
        }
        // Leaves lastCount as it was, so frames without a visible guide neither end a line nor
        // begin one. The loop's header still waits its frame.
        if (!clock || !session.find<Guide>().isVisible()) continue;
        const int count = clock->count();
        // With counts of -1, 0, 1, 0 a line begins at the first 0 and another at the second.
        if ((lastCount < 0 && count >= 0) || (count >= 0 && count < lastCount)) {
            // A line that has no length yet was interrupted by this one; a line that had already
            // ended keeps the length it was given.
            if (!said.empty() && said.back().frames < 0) said.back().frames = 0;
            const bool fresh = clock->tick() <= 1;
            said.push_back({fresh, -1, frame});
            // A fresh line seen at frame 50 with its tick at 1 began at 49; one on a running tick
            // counts from the frame in which it was seen.
            began = frame - (fresh ? clock->tick() : 0); // a line said on a touch has had its first beat
        }
        // A line that began at 49 and whose count is first negative at frame 184 lasted 135
        // frames.
        if (count < 0 && lastCount >= 0 && !said.empty()) said.back().frames = frame - began;
        lastCount = count;
    }
    return said;
}

// Opens each screen that he teaches on and compares the first lines of his gestures with the
// rhythm expected there. A session of its own for each screen keeps one screen's clock from
// running into the next.
TEST(Tutor, EachScreenKeepsItsOwnGestureClock) {
    struct Host {
        std::string opening;
        // How long to watch. It must outlast the end of the last line listed, or that line would
        // still read -1.
        int frames;
        std::vector<Said> lines; ///< the first ones said
    };
    const Host hosts[] = {
        // The hub's chain leaves the tick running; a laugh and a talk, then the start button's tap.
        // The third line moves no lips but once, and that counts as the first of the nine moves.
        {"set tutorialStage 1; set seasonStartSig 1; open MainMenuScene; until \"OK\"; wait 30; tap \"OK\"",
         750,
         {{true, 135}, {false, 45}, {false, 40}, {false, 135}}},
        // The schedule's lines leave it running too.
        {"open ScheduleLayer", 520, {{true, 45}, {false, 45}, {false, 135}}},
        // The line-up's lines set it; the drag sweeps in cycles of 40 and ends after its ninth swap.
        {"open SelectScene", 400, {{true, 45}, {true, 175}}},
        {"open VSScene", 400, {{true, 175}, {true, 175}}},
        // In the market the way back is pointed at with every move of the mouth counted too.
        {R"(open MainMenuScene; until "marketG"; tap "mm-bt2-1.png"; wait 20; tap "mm-recuirt-bt1.png"; wait 20
           tap "mm-bt2-1.png"; until MarketPlayerScene; wait 30; tap "mk-button_1.png")",
         300,
         {{true, 35}, {true, 35}}},
        {"set tutorialStage 3; open MarketScene", 400, {{true, 180}, {true, 45}}},
        {"set tutorialStage 5; open TrainScene", 400, {{true, 135}, {true, 135}}},
        {"set tutorialStage 5; set NextScene 3; open TrainSelectScene", 600, {{true, 45}, {false, 45}, {false, 135}}},
        {"set tutorialStage 5; set NextScene 3; set PrevScene 1; open TrainPlayerScene",
         400,
         {{true, 135}, {false, 135}}},
    };
    for (const Host& host : hosts) {
        SCOPED_TRACE(host.opening);
        drive::Session session;
        session.run(kOnTheRoad + host.opening);
        const std::vector<Said> said = watchGestures(session, host.frames);
        // The guide may say more than is listed, but not less, since the loop below indexes by the
        // expected lines.
        ASSERT_GE(said.size(), host.lines.size());
        for (size_t line = 0; line < host.lines.size(); ++line) {
            SCOPED_TRACE(line);
            // The moment at which a line began is not compared, which is why the expected lines
            // leave it out.
            EXPECT_EQ(said[line].freshTick, host.lines[line].freshTick);
            EXPECT_EQ(said[line].frames, host.lines[line].frames);
        }
    }
}

// Brings him to the point where he asks for one control, finds that control's box and waits for
// his fingertip to enter it, in both windows.
TEST(Tutor, HisFingerLandsOnTheControlThatHeAsksFor) {
    struct Demand {
        std::string script;
        // The frame name of the control's picture. Several buttons may share it: "mm-bt1.png"
        // serves both "start" and "training", so those demands name the text as well.
        std::string control;
        /// Of the controls of that picture, the one nearest this text or, without one, this share across the window.
        std::string nearText{};
        // With 0 the leftmost picture is meant, and with the default the one nearest the middle.
        float across = 0.5f;
    };
    const Demand demands[] = {
        {R"(set tutorialStage 1; set seasonStartSig 1; open MainMenuScene; until "OK"; wait 30; tap "OK"
            until "GAME START")",
         "mm-bt1.png", "start"},
        {R"(open ScheduleLayer; until "START GAME!!")", "ui-box1.png", "", 0},
        {R"(open ScheduleLayer; until "START GAME!!"; tap "ui-box1.png" #7; wait 2)", "ui-sc_start.png"},
        {R"(open SelectScene; until "DRAG!!"; drag "ui-box.png" #4 "ui-se_green.png" #20
            drag "ui-box.png" #3 "ui-se_green.png" #19; wait 2)",
         "ui-se_start.png"},
        {std::string(kAtVersus) + kSwapFaces, "ui-vs_offer.png"},
        {R"(open MainMenuScene; until "marketG")", "mm-bt2-1.png"},
        {R"(open MainMenuScene; until "marketG"; tap "mm-bt2-1.png"; wait 2)", "mm-recuirt-bt1.png"},
        {R"(open MainMenuScene; until "marketG"; tap "mm-bt2-1.png"; wait 20; tap "mm-recuirt-bt1.png"; wait 20
            tap "mm-bt2-1.png"; until MarketPlayerScene; wait 2)",
         "mk-button_1.png"},
        {"set tutorialStage 3; open MainMenuScene; wait 2", "ui-sc_status.png"},
        {R"(set tutorialStage 3; open MainMenuScene; wait 20; tap "ui-sc_status.png"; until "TRAINING!" 700)",
         "mm-bt1.png", "training"},
        {R"(set tutorialStage 5; open MainMenuScene; until "weapon market."; wait 30)", "mm-bt2-2.png"},
        {R"(set tutorialStage 5; open MainMenuScene; until "bank")", "mm-bt2-3.png"},
    };
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        for (const Demand& demand : demands) {
            SCOPED_TRACE(demand.script);
            drive::Session session({.size = size});
            session.run(kOnTheRoad + demand.script);
            const Point near = demand.nearText.empty() ? onWindow(demand.across, 0.5f) : drive::locate(demand.nearText);
            const std::vector<drive::Sighting> controls = drive::lookFor(demand.control);
            // There is no nearest of none, so an absent control is reported here and the remaining
            // demands are still checked.
            if (controls.empty()) {
                ADD_FAILURE() << demand.control << " is not shown";
                continue;
            }
            // Taken once, before the frames below are played, so the control has to stay where it
            // is while he points.
            const Rect box = std::ranges::min(controls, {}, [&](const drive::Sighting& control) {
                                 return distance(control.box.centre(), near);
                             }).box;
            bool landed = false;
            // His fingertip moves as he gestures, so being inside the box on one of up to 40
            // frames is enough.
            for (int frame = 0; frame < 40 && !landed; ++frame) {
                session.wait(1);
                landed = box.contains(session.find<Guide>().fingertip());
            }
            EXPECT_TRUE(landed) << demand.control;
        }
    }
}

// A day is opened and closed again, which takes the start button off the screen while he still
// asks for it. With nothing to point at, his raised hand has to stay close to his body.
TEST(Tutor, WithTheDayClosedAgainHeRaisesHisFingerBesideHimWhenHeAsksForStart) {
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        drive::Session session({.size = size});
        session.run(std::string(kOnTheRoad) +
                    R"(open ScheduleLayer; until "START GAME!!"; tap "ui-box1.png" #7; wait 30; tap "ui-close.png")");
        // The expectation makes sure of the premise: with the button shown, he would have
        // something to point at.
        session.run(R"(wait 170; expect no "ui-sc_start.png")");
        const Rect body = drive::lookFor("tu-body.png").at(0).box;
        bool raised = false;
        // Stops at the first frame that shows the raised hand, and measures it there against one
        // body width.
        for (int frame = 0; frame < 40 && !raised; ++frame) {
            session.wait(1);
            for (const drive::Sighting& hand : drive::lookFor("tu-left-hands-2.png")) {
                raised = true;
                EXPECT_LT(distance(hand.box.centre(), body.centre()), body.width) << "the hand is raised to nothing";
            }
        }
        // Without this the test would pass if he never raised his hand, as the distance would
        // never be measured.
        EXPECT_TRUE(raised);
    }
}

TEST(Tutor, TheOfferIsAskedForAgainTwelveSecondsAfterItWasPressedThoughThePanelWasClosedSince) {
    drive::Session session;
    session.run(std::string(kOnTheRoad) + kAtVersus + kSwapFaces +
                R"(tap "ui-vs_offer.png"; wait 298; tap "ui-close.png"; expect "CLICK IT")");
    // The press came 302 frames ago; the close, whose line is the first one seen, only 2.
    const std::vector<Said> said = watchGestures(session, 600);
    // The first entry is the line that closing the panel brought; the second is the reminder whose
    // time is checked.
    ASSERT_GE(said.size(), 2u);
    // Twelve seconds at 60 frames are 720; less the 302 already gone, the reminder is due 418
    // frames into the watch. Counted from the close, it would come some 300 frames later.
    EXPECT_NEAR(said[1].at, 12 * 60 - 302, 2);
}

TEST(Tutor, TheLastCardDealtHasHimAskForTheStartAtOnceAndHisRemindersKeepTheirBeat) {
    drive::Session session;
    session.run(std::string(kOnTheRoad) + R"(open SelectScene; until "DRAG!!"
        drag "ui-box.png" #4 "ui-se_green.png" #20; wait 60; drag "ui-box.png" #3 "ui-se_green.png" #19
        expect "GAME START")");
    // The drags took 84 of the reminder's 180 frames.
    const std::vector<Said> said = watchGestures(session, 300);
    // The first entry is the call for the start that the last card brought, the second the
    // reminder that follows it.
    ASSERT_GE(said.size(), 2u);
    // The beat still runs from before the drags, so 96 frames are left. Had the last card
    // restarted it, the reminder would come about 180 frames into the watch.
    EXPECT_NEAR(said[1].at, 180 - 84, 4);
}

// Tries controls before he has asked for them, checks that nothing came of it, and tries again
// once he has asked.
TEST(Tutor, ControlsWaitUntilTheGuideAsksForThem) {
    // In the first script day #7 opens nothing until his lines are through, and day #6 not even
    // then. In the second, taking a card off the full line-up brings "DRAG!!" back and closes the
    // start button again. In the fourth, the back button is refused with "DRAG!!", yet the start
    // still works because the line-up is full.
    const std::string scripts[] = {
        R"(open ScheduleLayer; wait 340; tap "ui-box1.png" #7; expect no "ui-sc_start.png"; wait 20
           tap "ui-box1.png" #6; expect no "ui-close.png"; tap "ui-box1.png" #7; expect "ui-sc_start.png")",
        R"(open SelectScene; wait 5; drag "ui-box.png" #4 "ui-se_green.png" #20; expect no "ui-se_namebox.png"
           until "DRAG!!"; drag "ui-box.png" #4 "ui-se_green.png" #20; wait 400
           tap "ui-se_start.png"; tap "ui-backbt.png"; wait 5; expect SelectScene
           drag "ui-box.png" #3 "ui-se_green.png" #19; expect "GAME START"
           drag "ui-se_green.png" #19 75 50; expect "DRAG!!"; tap "ui-se_start.png"; wait 5; expect SelectScene)",
        R"(open SelectScene; wait 200; tap "ui-backbt.png"; wait 2; expect "DRAG!!"; expect SelectScene
           tap "ui-box.png"; expect "FILL IT"; expect no "ui-info_back.png"; tap "ui-backbt.png"; expect "FILL IT"
           wait 200; expect "DRAG!!"; tap "ui-box.png"; wait 2; expect no "FILL IT")",
        R"(open SelectScene; until "DRAG!!"; drag "ui-box.png" #4 "ui-se_green.png" #20
           drag "ui-box.png" #3 "ui-se_green.png" #19; wait 200; expect "GAME START"; tap "ui-backbt.png"; wait 2
           expect "DRAG!!"; tap "ui-se_start.png"; until VSScene 60)",
        std::string(kAtVersus) + R"(tap "ui-vs_offer.png"; expect no "OFFER"; )" + kSwapFaces +
            R"(tap "ui-vs_offer.png"; expect "SO WEEK"; tap "ui-close.png"; expect "CLICK IT"
           tap "ui-vs_start.png"; wait 60; expect VSScene)",
        R"(set tutorialStage 5; open TrainScene; wait 160; tap "tr-helth.png"; wait 20; expect TrainScene
           tap "tr-helth.png"; until TrainSelectScene; wait 340; tap "tr-train-3-1.png"; wait 20
           expect TrainSelectScene; tap "tr-train-3-1.png"; until TrainPlayerScene; wait 5
           tap "ui-box.png"; wait 340; tap "ui-pl_startgamebt.png"; tap "ui-box.png" #2; wait 20
           expect TrainPlayerScene; expect "START!!")",
    };
    // A fresh session for each script, as they set different stages. The expectations are in the
    // scripts, and a run that fails throws, which ends the loop and fails the test.
    for (const std::string& script : scripts) drive::Session().run(kOnTheRoad + script);
}

TEST(Tutor, OnTheLineupACardTapAndAStartHeDoesNotYetAllowMakeNoClick) {
    drive::Session session;
    session.run(std::string(kOnTheRoad) + R"(open SelectScene; until "DRAG!!")");
    // The clicks are compared with this count and not with 0, since getting to this screen may
    // have played some.
    const int before = session.timesPlayed("button.mp3");
    session.run(R"(tap "ui-box.png"; expect "FILL IT")");
    EXPECT_EQ(session.timesPlayed("button.mp3"), before) << "the card";
    session.run(R"(tap "ui-se_start.png"; wait 5; expect SelectScene)");
    EXPECT_EQ(session.timesPlayed("button.mp3"), before) << "the start";
}

// Matches by the beginning of the frame's name, so "UI_head" stands for the portrait of whichever
// player lies there.
bool isOnA(std::string_view framePrefix, Point point) {
    return std::ranges::any_of(drive::look(), [&](const drive::Sighting& seen) {
        return seen.name.starts_with(framePrefix) && seen.box.contains(point);
    });
}

/// Does the drag that his sweep shows, once his fingertip has gone to both its ends, on those pictures.
void followSweep(drive::Session& session, std::string_view fromPicture, std::string_view toPicture) {
    const std::optional<Sweep> sweep = watchSweep(session);
    // Returns from this helper alone; the caller goes on, and its own check of the board then
    // fails too.
    ASSERT_TRUE(sweep);
    EXPECT_TRUE(sweep->reachesBothEnds);
    const auto [from, to] = sweep->drag;
    // Both ends are checked before the drag, which changes what lies under them.
    EXPECT_TRUE(isOnA(fromPicture, from));
    EXPECT_TRUE(isOnA(toPicture, to));
    session.drag(from, to);
}

// Compares the height of the slots with and without the lesson, then deals the cards by doing
// exactly the drags that he shows, in both windows and both languages.
TEST(Tutor, TheLineupKeepsItsPlaceWhileHeTeachesAndEachSweepHeShowsDealsACard) {
    const auto firstSlot = [] { return drive::lookFor("ui-se_green.png").at(0).box; };
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        for (const char* language : {"en", "ko"}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width));
            Rect untaught;
            {
                // Lives in a block of its own so that this session is gone before the taught one
                // is made; only the box is carried out. The script leaves out the tutorial
                // settings but plays against the same opponent.
                drive::Session plain({.size = size, .language = language});
                plain.run("new-game 3; set CurrentEnemy 5; open SelectScene; wait 5");
                untaught = firstSlot();
            }
            drive::Session session({.size = size, .language = language});
            // The bar separates the English line from the Korean one, so one script serves both
            // languages.
            session.run(std::string(kOnTheRoad) + R"(open SelectScene; until "DRAG!!|드래그" 400)");
            // The board is laid out half a start button low for everyone: the lesson does not lower it again.
            EXPECT_EQ(firstSlot().y, untaught.y);
            const auto& board = session.find<season::CardBoardView>();
            for (int empty = board.emptySlots(); empty > 0; --empty) {
                followSweep(session, "UI_head", "ui-se_green.png");
                // A sweep has to fill exactly one slot. Going on after a failure would judge the
                // next sweep by a wrong count.
                ASSERT_EQ(board.emptySlots(), empty - 1);
            }
            // Both open slots filled brings his call for the start.
            session.run(R"(wait 2; expect "GAME START|게임스타트")");
        }
    }
}

TEST(Tutor, TheSwapHeShowsOnTheVersusScreenChangesTheOrder) {
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        drive::Session session({.size = size});
        session.run(std::string(kOnTheRoad) + kAtVersus + R"(expect "CHANGE IT")");
        // Copied before the drag, since the board is asked again afterwards.
        const std::vector<int> order = session.find<VersusBoard>().upperOrder();
        followSweep(session, "UI_head", "UI_head");
        // The whole order is compared, so the board must hold exactly these two faces, now the
        // other way round.
        EXPECT_EQ(session.find<VersusBoard>().upperOrder(), (std::vector{order[1], order[0]}));
        // The swap also moves the lesson on to the offer.
        session.run(R"(wait 2; expect "CLICK IT")");
    }
}

// Makes one last drag and looks at once whether his line began again.
TEST(Tutor, OnlyACardThatComesOntoTheLineupOrLeavesItMovesTheLessonOn) {
    struct Move {
        // Each script waits 60 frames before its last drag, so that a clock which was not
        // restarted has clearly moved on by the time it is read.
        std::string drags;
        bool restarts; ///< his line begins again at once
    };
    const Move moves[] = {
        // A card that comes back to the list is asked for again at once, whether the line-up was full or not.
        {R"(drag "ui-box.png" #4 "ui-se_green.png" #20; wait 60; drag "ui-se_green.png" #20 75 50)", true},
        // Dealing the last card calls for the start.
        {R"(drag "ui-box.png" #4 "ui-se_green.png" #20; wait 60; drag "ui-box.png" #3 "ui-se_green.png" #19)", true},
        {R"(drag "ui-box.png" #4 "ui-se_green.png" #20; drag "ui-box.png" #3 "ui-se_green.png" #19; wait 60
            drag "ui-se_green.png" #20 75 50)",
         true},
        // Neither a card that is not yet the last, nor one moved between slots, nor one dropped where it came from.
        {R"(wait 60; drag "ui-box.png" #4 "ui-se_green.png" #20)", false},
        {R"(drag "ui-box.png" #4 "ui-se_green.png" #20; drag "ui-box.png" #3 "ui-se_green.png" #19; wait 60
            drag "ui-se_green.png" #20 "ui-se_green.png" #19)",
         false},
        {R"(drag "ui-box.png" #4 "ui-se_green.png" #20; drag "ui-box.png" #3 "ui-se_green.png" #19; wait 60
            drag "ui-box.png" #2 "ui-se_green.png" #19)",
         false},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.drags);
        drive::Session session;
        session.run(std::string(kOnTheRoad) + R"(open SelectScene; until "DRAG!!"; )" + move.drags);
        const GestureClock& clock = session.find<Guide>().clock();
        // A line that has just begun has a count of 0 and a tick of 0 or 1; both are needed, since
        // the tick can be low in the middle of a line.
        EXPECT_EQ(clock.tick() <= 1 && clock.count() == 0, move.restarts);
    }
}

// Two frames after the market opens, the hand with the finger out must be the one shown, with no
// frame of the other hand in its place.
TEST(Tutor, InTheMarketsHeComesInWithHisFingerOut) {
    for (const char* market : {"MarketScene", "MarketPlayerScene"}) {
        drive::Session().run(std::string(kOnTheRoad) + "set tutorialStage 3; open " + market +
                             R"(; wait 2; expect "tu-left-hands-2.png"; expect no "tu-left-hands-1.png")");
    }
}

TEST(Tutor, ABribeThatCannotBePaidIsSkipped) {
    // Closed by its button he laughs; closed by a touch beside it he points at the offer again from the middle.
    for (const char* closing : {R"(tap "OK"; expect "hhh")", R"(tap 5 5; expect "CLICK IT"; expect no "hhh")"}) {
        SCOPED_TRACE(closing);
        // Without jewels the bribe is refused. Whichever way the refusal is closed, he must come
        // round to the start by himself, the match must begin, and the record must show that no
        // judge was bought.
        drive::Session().run(std::string(kOnTheRoad) + "set MyJewel 0; " + kAtVersus + kSwapFaces + R"(
            tap "ui-vs_offer.png"; tap "ui-mm-bt_5.png"; )" +
                             closing + R"(; until "START GAME!!" 181
            tap "ui-vs_start.png"; until BridgeScene; expect JudgeBuySig 0)");
    }
}

TEST(Tutor, WithPlayersOnOfferAlreadyTheRecruitingIsSkipped) {
    // The first visit puts the players on offer. When the hub is opened again with no jewels left,
    // one tap leads straight to the market and the stage moves on to 3.
    drive::Session().run(std::string(kOnTheRoad) + R"(open MainMenuScene; until "marketG"
        tap "mm-bt2-1.png"; wait 20; tap "mm-recuirt-bt1.png"; set MyJewel 0; open MainMenuScene; wait 20
        expect "GO TO"; tap "mm-bt2-1.png"; until MarketPlayerScene; expect tutorialStage 3)");
}

TEST(Tutor, TheFarewellEndsTheTutorialAndReportsItIfSignedIn) {
    for (const bool signedIn : {true, false}) {
        drive::Session session;
        session.host().signedIn = signedIn;
        // The stage must still be 5 after 950 frames and -1 twenty frames later, so the tutorial
        // ends with his farewell and not when the hub opens. The later check finds his balloon
        // gone.
        session.run(std::string(kOnTheRoad) + R"(set tutorialStage 5; open MainMenuScene; wait 950
            expect tutorialStage 5; wait 20; expect tutorialStage -1; wait 400; expect no "tu-Balloon.png")");
        // The flag counts as 1 or 0: exactly one report when signed in, none otherwise.
        EXPECT_EQ(std::ranges::count(session.host().unlocked, ACHI_TUTORIAL_END), signedIn);
        // The price is worked out from the record after the run, so the score sent must be that of
        // the team as it stands at the end.
        EXPECT_EQ(std::ranges::count(session.host().scores, Calc_Team_Price(game(), game().MyTeam)), signedIn);
    }
}

TEST(Tutor, TheScreensOffTheRouteHaveTheirScriptsToo) {
    // One session visits three screens in turn, setting the stage before each market. At stage -1
    // the tutorial is over and the guide must not appear at all.
    drive::Session().run(std::string(kOnTheRoad) + R"(set WatchTeam 1; open BetVsScene; wait 120; expect "CHANGE IT"
        tap "ui-vs_betting.png"; wait 20; tap 3 3; expect "CLICK IT"; until "CHANGE IT" 181
        set tutorialStage 3; open MarketScene; wait 40; expect "GO TO"; until "MAKET!!" 300
        set tutorialStage -1; open MarketScene; wait 5; expect no "tu-body.png")");
}

} // namespace
} // namespace mv::tutorial
