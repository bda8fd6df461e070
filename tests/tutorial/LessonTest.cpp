/*
 * Plays the tutorial lesson through a drive::Session and checks the guide, the panels, the drawing
 * order and the timing. Lesson fills in a match record, opens the scene and offers the moves: wait
 * for a step, do what it asks, bin a face, or tap wrongly on purpose. The steps up to the opening
 * of the players' panel come from kTasks; after them a test bins three faces, opens the fans and
 * picks four, and the screen changes. Timetable is the same lesson counted frame by frame, so that
 * lines and runs can be measured against touches.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Sweep.h"
#include "drive/Session.h"
#include "drive/Sight.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "state/Characters.h"
#include "state/GameData.h"
#include "tutorial/lesson/TutorialGameScene.h"
#include "ui/Badges.h"

namespace mv::tutorial {
namespace {

using enum LessonStep;

// The buttons that fumble taps as wrong ones, less the one it is told to spare. The third belongs
// to no entry of kTasks; doAsAsked falls back on it.
constexpr std::string_view kButtons[] = {"mg-left_1.png", "mg-left_2.png", "mg-right_1.png", "mg-right_2.png"};

/// A tap that the lesson asks for: on the button, if it names one, or else on what the step waits for.
struct Task {
    LessonStep step;
    std::string_view button{};
};

// In the order in which the lesson asks for them, since playToPanels and the other loops wait for
// each step in turn. Dismiss, OpenFans and PickFans come later and are played by the tests
// themselves.
constexpr Task kTasks[] = {
    {ChoosePlayer},
    {AttackFirst},
    {FetchBat},
    {AttackSecond},
    {SwitchPlayer, "mg-left_2.png"},
    {SelectAll, "mg-left_1.png"},
    {AttackBox},
    {TakeSkill},
    {UseSkill},
    {OpenPlayers, "mg-right_2.png"},
};

class Lesson : public drive::Session {
public:
    explicit Lesson(int team = 3, drive::Options options = {}) : Session(std::move(options)) {
        newGame(team);
        GameData& data = game();
        data.tutorialStage = TUTORIAL_FIRST_MATCH;
        data.GameKind = MATCH_LEAGUE;
        data.GameNo = data.MySide = 1;
        // Keeps the enemy within 1 to 8 and different from the player's own team: team 3 meets 4,
        // and team 8 meets 8 % 8 + 1 = 1.
        data.CurrentEnemy = team % 8 + 1;
        open("TutorialGameScene");
    }

    LessonStep step() const { return find<TutorialGameScene>().step(); }

    void await(LessonStep wanted) {
        until("step " + std::to_string(static_cast<int>(wanted)), 600, [&] { return step() == wanted; });
    }

    /// Waits until the runner has arrived and the guide has raised his hand.
    void reach(LessonStep wanted) {
        await(wanted);
        wait(100);
    }

    // A place named by the scene comes first, then the button that kTasks gives for the current
    // step. What is left, such as OpenFans, is answered with the right-hand button that opens the
    // fans.
    void doAsAsked() {
        const std::optional<Point> place = find<TutorialGameScene>().awaitedPlace();
        if (place) return tap(*place);
        for (const Task& task : kTasks) {
            if (task.step == step() && !task.button.empty()) return tap(task.button);
        }
        tap("mg-right_1.png");
    }

    // Returns straight after the tap that opens the players' panel, without waiting for what
    // follows. A test that needs the panel settled calls reach(Dismiss) next.
    void playToPanels() {
        for (const Task& task : kTasks) {
            reach(task.step);
            doAsAsked();
        }
    }

    /// Faces 0 and 1 are the two on the field.
    void bin(int slot) {
        const DismissalPanel& panel = find<DismissalPanel>();
        drag(panel.facePlace(slot), panel.trashCan());
    }

    /// Where the panel shows a no-entry mark over a face that has gone into the bin.
    std::vector<Point> binnedPlaces() {
        std::vector<Point> places;
        // Walks what is shown and no more, so a mark that exists but is hidden does not count as a
        // binned face.
        find<DismissalPanel>().walk(Node::Walk::Shown, [&](const Node& node) {
            const auto* sprite = dynamic_cast<const Sprite*>(&node);
            if (sprite && sprite->frameName() == "mg-2.png") places.push_back(node.worldBox().centre());
        });
        return places;
    }

    /// Every wrong button, the back key, a grid of taps away from `spared`, and a long wait.
    void fumble(Point spared, std::string_view sparedButton = {}) {
        // The step is noted before the first wrong tap and compared after the last wait, so a
        // change that comes late is caught as well.
        const LessonStep before = step();
        for (const std::string_view button : kButtons) {
            if (button != sparedButton) tap(button);
        }
        for (float x = 20; x < 480; x += 55) {
            // The grid has nine columns, from 20 to 460, and five rows, from 10 to 190. Points
            // within 80 units of the spared place are left out, because a tap there might be taken
            // as the right one.
            for (float y = 10; y < 200; y += 45) {
                if (distance(units(x, y), spared) > 80 * unit()) tap(units(x, y));
            }
        }
        back();
        wait(500);
        EXPECT_EQ(step(), before);
    }
};

TEST(Lesson, DoingAsAskedLeadsThroughItInEveryWindowAndTheGuideHidesNoFan) {
    for (const PixelSize size : {PixelSize{480, 320}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1600}}) {
        SCOPED_TRACE(size.width);
        Lesson lesson(3, {.size = size});
        lesson.playToPanels();
        for (const int slot : {4, 3, 2}) lesson.bin(slot);
        lesson.reach(OpenFans);
        lesson.doAsAsked();
        lesson.wait(20);
        // The ten fans must all be in sight while he explains them. His pointing hand is let off,
        // as it has to come over the cards to show them.
        for (int card = 0; card < 10; ++card) {
            const Point place = lesson.find<SummonsPanel>().cardPlace(card);
            lesson.find<Guide>().walk(Node::Walk::Shown, [&](const Node& part) {
                const auto* sprite = dynamic_cast<const Sprite*>(&part);
                if (!sprite || sprite->frameName().starts_with("tu-left-hands")) return;
                EXPECT_FALSE(part.worldBox().contains(place)) << sprite->frameName() << " hides card " << card;
            });
        }
        const Rect window{0, 0, windowSize().width, windowSize().height};
        lesson.find<Guide>().walk(Node::Walk::Shown, [&](const Node& part) {
            const Rect box = part.worldBox();
            if (box.empty()) return;
            // The corners are moved in by half a pixel before the test, so rounding does not fail
            // it: a part that begins at -0.3 is tested at 0.2 and passes, while one at -0.8 is
            // tested at -0.3 and fails.
            EXPECT_TRUE(window.contains(box.origin() + Point{0.5f, 0.5f}) &&
                        window.contains(Point{box.right(), box.top()} - Point{0.5f, 0.5f}))
                << "part of him runs off the window, " << box.x << " to " << box.right();
        });
        // The fourth pick is the last thing the lesson asks for. The farewell takes about 201
        // frames, as the timetable test shows, so 240 leaves a little room.
        for (int pick = 0; pick < 4; ++pick) lesson.tap(lesson.find<SummonsPanel>().cardPlace(pick));
        lesson.untilScreen("MainGameLayer", 240);
    }
}

TEST(Lesson, HisSweepsRunFromAFaceToTheBinAndOverTheFansStillToPick) {
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        Lesson lesson(3, {.size = size});
        lesson.playToPanels();
        lesson.await(Dismiss);
        // Faces 2 to 4, one after the other, each followed to the bin.
        for (int binned = 1; binned <= 3; ++binned) {
            // The sweep is watched before the drag, so it must already point at the face whose
            // turn it is: 2 on the first pass, then 3, then 4.
            const std::optional<Sweep> sweep = watchSweep(lesson);
            ASSERT_TRUE(sweep);
            EXPECT_TRUE(sweep->reachesBothEnds);
            EXPECT_EQ(sweep->drag.first, lesson.find<DismissalPanel>().facePlace(1 + binned));
            EXPECT_EQ(sweep->drag.second, lesson.find<DismissalPanel>().trashCan());
            // Drags between the very points that he showed, so following him exactly must be
            // enough to bin the face.
            lesson.drag(sweep->drag.first, sweep->drag.second);
            const DismissalPanel& panel = lesson.find<DismissalPanel>();
            // With each face gone the panel must name the next: face 3 after the first pass, face
            // 4 after the second, and none after the third.
            ASSERT_EQ(panel.faceToBin(), binned < 3 ? std::optional(panel.facePlace(2 + binned)) : std::nullopt);
        }
        lesson.reach(OpenFans);
        lesson.doAsAsked();
        lesson.await(PickFans);
        // Over the first four cards, and then over the three still to pick.
        for (const int first : {0, 1}) {
            // On the first pass the sweep runs from card 0 to card 3. The tap at the end of the
            // pass picks card 0, so on the second it must begin at card 1 and still end at card 3.
            const std::optional<Sweep> sweep = watchSweep(lesson);
            ASSERT_TRUE(sweep);
            EXPECT_TRUE(sweep->reachesBothEnds);
            EXPECT_EQ(sweep->drag.first, lesson.find<SummonsPanel>().cardPlace(first));
            EXPECT_EQ(sweep->drag.second, lesson.find<SummonsPanel>().cardPlace(3));
            lesson.tap(sweep->drag.first);
        }
    }
}

/// The first part of him on show whose picture's name starts so.
const Node* shownPart(Guide& guide, std::string_view frame) {
    // Stays null if no such part is shown. The walk goes on to its end, but the first match is
    // kept. What is returned is a Sprite whenever it is not null.
    const Node* found = nullptr;
    guide.walk(Node::Walk::Shown, [&](const Node& part) {
        const auto* sprite = dynamic_cast<const Sprite*>(&part);
        if (!found && sprite && sprite->frameName().starts_with(frame)) found = &part;
    });
    return found;
}

/// The share of a's box that b's covers.
float covered(const Rect& a, const Rect& b) {
    // Both lengths are held at 0 or more; otherwise two boxes apart in both directions would
    // multiply two negatives into an overlap. With a at 0, 0 and 10 by 10, and b the same size but
    // 5 further right, this gives 5 * 10 / 100 = 0.5. Box a must have an area.
    const float across = std::max(0.0f, std::min(a.right(), b.right()) - std::max(a.x, b.x));
    const float up = std::max(0.0f, std::min(a.top(), b.top()) - std::max(a.y, b.y));
    return across * up / (a.width * a.height);
}

/// The share of the hand's box that his body does not cover.
float handInSight(Guide& guide) {
    const Node* body = shownPart(guide, "tu-body.png");
    const Node* hand = shownPart(guide, "tu-left-hands");
    // A missing body or hand counts as nothing in sight, so the caller's check fails instead of
    // reading through null.
    if (!body || !hand) return 0;
    // A hand at z 0 or above is taken as drawn in front of him, so his body cannot cover it
    // however far the boxes overlap.
    if (hand->z() >= 0) return 1;
    return 1 - covered(hand->worldBox(), body->worldBox());
}

/// Plays the lesson on a small and a large window, letting `look` see each task as it is asked, until it says stop.
void lookAtEveryTask(const std::function<bool(Lesson&, const Task&)>& look) {
    for (const PixelSize size : {PixelSize{}, PixelSize{1920, 1080}}) {
        SCOPED_TRACE(size.width);
        Lesson lesson(3, {.size = size});
        for (const Task& task : kTasks) {
            lesson.reach(task.step);
            // Leaves the play on this window alone; the other window is still played. A look that
            // stops at one step is therefore called for that step twice, once on each size.
            if (!look(lesson, task)) break;
            lesson.doAsAsked();
        }
    }
}

TEST(Lesson, HisPointingHandIsNotHiddenBehindHim) {
    lookAtEveryTask([](Lesson& lesson, const Task& task) {
        EXPECT_GT(handInSight(lesson.find<Guide>()), 0.5f) << "step " << static_cast<int>(task.step);
        return true;
    });
}

TEST(Lesson, OncePointedHisFingerStaysOutThroughTheNextLinesUntilATapAtTheFieldEnds) {
    Lesson lesson;
    const auto hand = [&] {
        // The cast holds because shownPart returns nothing but sprites. A hand must be on show
        // whenever this is called, since the result is used without a test for null.
        return static_cast<const Sprite*>(shownPart(lesson.find<Guide>(), "tu-left-hands"))->frameName();
    };
    // Lowered while the runner runs, and back at rest at the next line.
    for (const LessonStep step : {ChoosePlayer, AttackFirst}) {
        lesson.reach(step);
        lesson.doAsAsked();
    }
    // The frame is waited in the loop's own last clause, so the hand is looked at before the first
    // wait and after each one. Eighty frames take in the run of a second and the beginning of the
    // line after it.
    for (int frame = 0; frame < 80; ++frame, lesson.wait(1)) ASSERT_EQ(hand(), "tu-left-hands-2.png") << frame;
    // A tap at the field closes his hand when it ends.
    lesson.reach(FetchBat);
    lesson.doAsAsked();
    lesson.reach(AttackSecond);
    // With the 100 frames inside reach, the hand is looked at 200 frames after the new step began,
    // which is time enough for a gesture of 135 frames to end.
    lesson.wait(100);
    EXPECT_EQ(hand(), "tu-left-hands-1.png");
}

TEST(Lesson, WhileThePlayerHesitatesHisGestureStartsAgainEvery240FramesFromWhatHeLastDid) {
    Lesson lesson;
    // Held by reference through all the steps below, so it reads the guide's running clock and not
    // a copy of its state.
    const GestureClock& clock = lesson.find<Guide>().clock();
    // The first line's tap ends at its 135th frame.
    for (const auto& [frames, over] : {std::pair{200, true}, {45, false}, {150, true}, {90, false}}) {
        // The waits add up to 200, 245, 395 and 485 frames. The tap is over at 200; it starts
        // again at 240, so it runs at 245; that one ends near 375, so it is over at 395; the next
        // start at 480 has it running at 485.
        lesson.wait(frames);
        EXPECT_EQ(clock.isOver(), over);
    }
    // Counted from the touch on the bat, not from the line that comes with the runner's arrival a second later.
    for (const LessonStep step : {ChoosePlayer, AttackFirst, FetchBat}) {
        lesson.reach(step);
        lesson.doAsAsked();
    }
    // The two waits end about 220 and 250 frames after the touch, on either side of 240. Had the
    // count begun with the arrival, some 60 frames later, only about 190 would have gone by at the
    // second check and the clock would still be over.
    lesson.wait(220);
    EXPECT_TRUE(clock.isOver());
    lesson.wait(30);
    EXPECT_FALSE(clock.isOver());
}

TEST(Lesson, HisBalloonSlidesFromWhereItIsWhenHeTurnsUpAtAnEdge) {
    Lesson lesson;
    std::optional<Point> last;
    float longestStep = 0;
    const auto watch = [&] {
        lesson.wait(1);
        const Node* balloon = shownPart(lesson.find<Guide>(), "tu-Balloon.png");
        // A frame without a balloon leaves the last place as it was. When the balloon comes back,
        // its distance from where it was last seen counts as one step, so turning up elsewhere is
        // caught as a jump.
        if (!balloon) return;
        const Point now = balloon->worldBox().centre();
        if (last) longestStep = std::max(longestStep, distance(now, *last));
        last = now;
    };
    for (const Task& task : kTasks) {
        // Steps towards the task one frame at a time, because await would run over many frames
        // unseen and their movement would be added up as one step. The limit of 600 ends the loop
        // if the step does not come.
        for (int frame = 0; frame < 600 && lesson.step() != task.step; ++frame) watch();
        for (int frame = 0; frame < 100; ++frame) watch();
        lesson.doAsAsked();
    }
    // The most that the balloon may move between two looks is a tenth of the window's width, which
    // is 48 pixels in a window 480 wide.
    EXPECT_LT(longestStep, windowSize().width / 10) << "the balloon jumped";
}

TEST(Lesson, HisFingerReachesTheSlotThatHoldsTheSkill) {
    int looked = 0;
    lookAtEveryTask([&](Lesson& lesson, const Task& task) {
        if (task.step != UseSkill) return true;
        ++looked;
        const Node* hand = shownPart(lesson.find<Guide>(), "tu-left-hands");
        EXPECT_TRUE(hand);
        // The lambda has to return a bool, so an ASSERT, which returns nothing, cannot be used
        // here. The check above reports the missing hand and this line leaves before it is used.
        if (!hand) return false;
        const Rect box = hand->worldBox();
        const Point slot = *lesson.find<TutorialGameScene>().awaitedPlace();
        // The point of the hand's box that is closest to the slot, or the slot itself if it lies
        // inside. With a box from 100 to 160 across and a slot at 190 on the same height, the
        // nearest point is at 160 and the distance 30, which is under the box's width of 60.
        const Point nearest{std::clamp(slot.x, box.x, box.right()), std::clamp(slot.y, box.y, box.top())};
        EXPECT_LT(distance(slot, nearest), box.width);
        return false;
    });
    // Guards against a test that passes because the step was not met: the checks are inside a
    // callback that does nothing on the other steps.
    EXPECT_EQ(looked, 2) << "the skill is asked for on both windows";
}

TEST(Lesson, HeTapsOnTheSwitchButtonAndLeavesThePlayersFaceInSight) {
    int looked = 0;
    lookAtEveryTask([&](Lesson& lesson, const Task& task) {
        if (task.step != SwitchPlayer) return true;
        ++looked;
        const Rect button = drive::lookFor("mg-left_2.png").at(0).box;
        // The middle of his head's picture, which his face fills.
        const Rect head = lesson.find<LessonField>()[LessonField::PlayerB].m_pHead->worldBox();
        // Takes the middle half each way. A head at 10, 20 that is 80 by 60 gives a face at 30, 35
        // that is 40 by 30.
        const Rect face{head.x + head.width / 4, head.y + head.height / 4, head.width / 2, head.height / 2};
        int onButton = 0;
        for (int frame = 0; frame < 60; ++frame) {
            lesson.wait(1);
            Guide& guide = lesson.find<Guide>();
            // His finger moves on and off the button as he taps, so the test counts frames and
            // asks for more than 20 of the 60, while the face must stay clear on all of them.
            if (button.contains(guide.fingertip())) ++onButton;
            EXPECT_LT(covered(face, shownPart(guide, "tu-left-hands")->worldBox()), 0.05f) << "frame " << frame;
        }
        EXPECT_GT(onButton, 20);
        return false;
    });
    EXPECT_EQ(looked, 2);
}

/// Plays the lesson frame by frame, noting the frame on which each line is first shown and on which each of my
/// players' runs begins and ends.
class Timetable : public Lesson {
public:
    Timetable() : Lesson(3, {}) {}

    // Time has to pass through here to be counted and noted. Frames spent in wait or reach would
    // not be added to m_frame, and all later measurements would be short by that many.
    void advance(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            wait(1);
            if (++m_frame > kSettled) note();
        }
    }
    // Takes two frames, one with the finger down and one after it is lifted. The timetable test
    // relies on this when it works out the frame of the press.
    void touch(Point place) {
        director().input().press(0, place);
        advance();
        director().input().release(0, place);
        advance();
    }
    void press(std::string_view button) { touch(drive::locate(button)); }
    // Takes three frames, one each for the press, the move and the release, and counts them, so
    // the timed test uses this and not bin.
    void drag(Point from, Point to) {
        director().input().press(0, from);
        advance();
        director().input().move(0, to);
        advance();
        director().input().release(0, to);
        advance();
    }
    void touchAsked() { touch(*find<TutorialGameScene>().awaitedPlace()); }
    // The limit is on the frames of the whole lesson, not of this call. It gives up without a
    // word; a step that was not reached shows up later as a wrong or missing time.
    void awaitStep(LessonStep wanted) {
        while (step() != wanted && m_frame < 5000) advance();
    }

    int frame() const { return m_frame; }
    /// The frame on which a line was first shown or a run began or last moved.
    std::map<std::string, int> events;

private:
    void note() {
        // Looks for one line at a time, in the order of kLines. A line that is not shown holds
        // back all those after it, and their events are then missing from the map.
        if (m_line < std::size(kLines) && !drive::lookFor(kLines[m_line]).empty()) {
            events[kLines[m_line++]] = m_frame;
        }
        const LessonField& field = find<LessonField>();
        for (const auto& [role, name] : {std::pair{LessonField::PlayerA, "A"}, {LessonField::PlayerB, "B"}}) {
            const Point place = field.feetOf(role);
            // A role seen for the first time has no earlier place and counts as standing. Steps of
            // a hundredth of a pixel or less are taken as rounding, not as running.
            const bool moving = m_last.contains(role) && distance(place, m_last[role]) > 0.01f;
            if (moving && !m_moving[role]) events[fmt::format("{} runs {}", name, ++m_runs[role])] = m_frame;
            // Standing is noticed a frame late, so the run is given the frame before, on which he
            // last moved. Moving on frames 101 to 160 gives a start of 101 and a stop of 160,
            // which are 59 apart; a run of a single frame starts and stops on the same one.
            if (!moving && m_moving[role]) events[fmt::format("{} stops {}", name, m_runs[role])] = m_frame - 1;
            m_moving[role] = moving;
            m_last[role] = place;
        }
    }

    static constexpr const char* kLines[] = {
        "CHOOSE PLAYER", "ATTACK THAT JUNK!", "GET BAT",   "AGAIN",   "SWITCH",  "SELECT ALL", "TIME TO GET",
        "EAT IT",        "IMMEDIATELY",       "NEED MORE", "TRASH!!", "GROUPIE", "BEGIN SOON"};
    static constexpr int kSettled = 5; ///< the frames in which the fighters take their places
    // Index of the next line to look for; it equals the size of kLines once all have been shown.
    size_t m_line = 0;
    int m_frame = 0;
    std::map<int, Point> m_last;
    std::map<int, bool> m_moving;
    std::map<int, int> m_runs;
};

TEST(Lesson, ItsLinesAndRunsComeOnTheirFrames) {
    Timetable lesson;
    lesson.advance(30);
    const LessonField& field = lesson.find<LessonField>();
    // Where the cast stands, by role: in units from the window's left edge and its middle height. The lowest row,
    // 170 below the middle, would be under the bottom edge of this window; it stands on it instead.
    const Point kPlaces[] = {{240, -30}, {160, -30},  {320, -30}, {60, -30},
                             {420, -30}, {420, -100}, {60, -100}, {420, -150}};
    for (int role = 0; role < LessonField::RoleCount; ++role) {
        const Point feet = field.feetOf(static_cast<LessonField::Role>(role));
        // The heights are given from the middle, which is at 160 here, so -30 becomes 130. A
        // lowest row at -170 would come to -10, below the edge; the -150 in the table puts it at
        // 10.
        EXPECT_LT(distance(feet, units(kPlaces[role].x, 160 + kPlaces[role].y)), 0.5f) << role;
    }

    // A touch takes effect on the frame of the finger's press, a button on the frame of its release.
    std::map<std::string, int> at;
    // If the count stands at 30, the press is seen on frame 31 and the release on 32, so the press
    // is the count less one. A button answers to the release, so the other helper takes the count
    // as it is.
    const auto touch = [&](const std::string& name) { lesson.touchAsked(), at[name] = lesson.frame() - 1; };
    const auto press = [&](const std::string& name, std::string_view button) {
        lesson.press(button), at[name] = lesson.frame();
    };
    touch("A chosen");
    lesson.advance(10);
    touch("first attacked");
    lesson.advance(70);
    // Player A stops beside the umpire on the right, and then beside the second opponent.
    EXPECT_LT(distance(field.feetOf(LessonField::PlayerA), units(420, 130)), 0.5f);
    touch("bat fetched");
    lesson.advance(70);
    touch("second attacked");
    lesson.advance(62);
    // Looked at 63 frames after the press: he arrived at 59, and the step changes at 80. Waiting
    // longer here would make the next line record a frame that is too late.
    EXPECT_LT(distance(field.feetOf(LessonField::PlayerA), units(320, 60)), 0.5f);
    lesson.awaitStep(SwitchPlayer), at["switch asked"] = lesson.frame();
    press("switched", "mg-left_2.png");
    press("all selected", "mg-left_1.png");
    touch("box attacked");
    lesson.awaitStep(TakeSkill);
    touch("skill taken");
    lesson.advance(30);
    touch("skill used");
    lesson.awaitStep(OpenPlayers), at["rampage over"] = lesson.frame();
    press("players", "mg-right_2.png");
    for (const int slot : {4, 3, 2}) {
        const DismissalPanel& panel = lesson.find<DismissalPanel>();
        lesson.drag(panel.facePlace(slot), panel.trashCan());
    }
    // The last drag has just released its face over the bin, so the current count is the frame of
    // that release.
    at["dismissed"] = lesson.frame();
    press("fans", "mg-right_1.png");
    for (int card = 0; card < 4; ++card) lesson.touch(lesson.find<SummonsPanel>().cardPlace(card));
    // A card answers to the press, as the fighters do, so the release frame of the last touch is
    // taken off.
    at["fans picked"] = lesson.frame() - 1;

    // Each as so many frames after what brought it on.
    const std::tuple<std::string, std::string, int> kTimetable[] = {
        {"ATTACK THAT JUNK!", "A chosen", 0},
        // A run of a second is sixty frames, and the line after it comes with the arrival.
        {"A runs 1", "first attacked", 0},
        {"A stops 1", "first attacked", 59},
        {"GET BAT", "first attacked", 59},
        {"A runs 2", "bat fetched", 0},
        {"A stops 2", "bat fetched", 59},
        {"AGAIN", "bat fetched", 59},
        {"A runs 3", "second attacked", 0},
        {"A stops 3", "second attacked", 59},
        {"SWITCH", "second attacked", 59},
        // The swing must pass its 21st frame before the buttons answer.
        {"switch asked", "second attacked", 80},
        {"SELECT ALL", "switched", 0},
        {"TIME TO GET", "all selected", 0},
        {"A runs 4", "box attacked", 0},
        {"B runs 1", "box attacked", 0},
        {"A stops 4", "box attacked", 59},
        {"B stops 1", "box attacked", 59},
        // The box breaks when the dash passes its 19th frame.
        {"EAT IT", "box attacked", 78},
        // He fetches the skill in a hundredth of a second, and runs to his rampage in a fifth.
        {"B runs 2", "skill taken", 0},
        {"B stops 2", "skill taken", 0},
        {"IMMEDIATELY", "skill taken", 0},
        {"B runs 3", "skill used", 0},
        {"B stops 3", "skill used", 11},
        {"NEED MORE", "rampage over", 0},
        {"TRASH!!", "players", 0},
        {"GROUPIE", "dismissed", 0},
        {"BEGIN SOON", "fans picked", 0},
    };
    std::map<std::string, int> when = lesson.events;
    // Some rows time a moment noted by the test itself, such as "switch asked", and not a line or
    // a run, so both maps are searched as one.
    when.insert(at.begin(), at.end());
    for (const auto& [event, cause, frames] : kTimetable) {
        // Has to come before the subtraction, because looking up a missing name in the map would
        // add it with frame 0 and give a meaningless difference.
        ASSERT_TRUE(when.contains(event)) << event;
        EXPECT_EQ(when[event] - at[cause], frames) << event;
    }
    // Player A makes four runs, the last of them to the box. After the switch the skill is fetched
    // and used by player B alone.
    EXPECT_FALSE(lesson.events.contains("A runs 5"));

    // Player B's rampage begins on the lowest row, which stays on the window.
    EXPECT_LT(distance(field.feetOf(LessonField::PlayerB), units(390, 10)), 0.5f);
    // The doors close 201 frames after the last fan.
    lesson.advance(200);
    // The last touch had already spent one frame after its press, so 201 have gone by here and the
    // lesson must still be on the screen.
    EXPECT_EQ(lesson.screen(), "TutorialGameScene");
    lesson.untilScreen("MainGameLayer", 40);
}

TEST(Lesson, WrongTapsChangeNothingAndTheRecordIsLeftAlone) {
    Lesson lesson;
    // A copy taken after the fixture has filled in the record, so whatever differs at the end was
    // changed by the lesson.
    const GameData before = game();
    for (const Task& task : kTasks) {
        lesson.reach(task.step);
        // Steps that are answered with a button may have no place. An empty point then stands in,
        // and it is the button's name that keeps fumble off the right answer.
        const Point asked = lesson.find<TutorialGameScene>().awaitedPlace().value_or(Point{});
        lesson.fumble(asked, task.button);
        lesson.doAsAsked();
    }

    lesson.fumble({});
    lesson.bin(0); // he is on the field
    // The right face, but let go 120 units above the bin, which must not count as a throw.
    lesson.drag(lesson.find<DismissalPanel>().facePlace(4), lesson.find<DismissalPanel>().trashCan() + units(0, 120));
    lesson.tap("ui-close.png");
    EXPECT_EQ(lesson.timesPlayed("remove-player.mp3"), 0);
    for (const int slot : {4, 3}) lesson.bin(slot);
    lesson.bin(4); // gone already, and too far from the one who is left
    // Two of the three are gone, so the lesson must still be asking for the last.
    EXPECT_EQ(lesson.step(), Dismiss);
    lesson.bin(2);
    ASSERT_EQ(lesson.step(), OpenFans);

    lesson.fumble({}, "mg-right_1.png");
    lesson.tap("mg-right_1.png");
    lesson.run("expect \"MOPS\"");
    // The first fan is tapped twice, and the second tap must not count as another pick. That makes
    // three fans, so even after 500 frames the lesson goes on waiting for a fourth.
    lesson.run("tap \"head18-1.png\"; tap \"head18-1.png\"; tap \"head19-1.png\"; tap \"head27-1.png\"; wait 500");
    EXPECT_EQ(lesson.step(), PickFans);
    // The first of these is the fourth pick and begins the farewell. The tap on one more fan comes
    // during it and must neither end it nor start it afresh, which is why the change of screen is
    // expected within 45 frames below.
    lesson.run("tap \"head22-1.png\"; wait 150; tap \"head23-1.png\"; wait 40");
    EXPECT_EQ(lesson.step(), Farewell);
    EXPECT_TRUE(game() == before);
    lesson.untilScreen("MainGameLayer", 45);
    EXPECT_EQ(game().tutorialStage, TUTORIAL_FIRST_MATCH);
}

TEST(Lesson, EveryTeamGetsThroughTheFightWithoutWaitingForTheRunners) {
    for (int team = 1; team <= 8; ++team) {
        SCOPED_TRACE(team);
        Lesson lesson(team);
        lesson.wait(2);
        const LessonField& field = lesson.find<LessonField>();
        EXPECT_NE(field[LessonField::Opponent1].m_iType, field[LessonField::PlayerA].m_iType);

        // These four taps follow one another without a wait for the step, so each must be accepted
        // while the runner may still be on his way from the one before.
        lesson.tap(field.middleOf(LessonField::PlayerA));
        lesson.tap(field.middleOf(LessonField::Opponent1));
        lesson.tap(field.placeOf(field.bat()));
        lesson.tap(field.middleOf(LessonField::Opponent2));
        lesson.await(SwitchPlayer);
        lesson.run("tap \"mg-left_2.png\"; tap \"mg-left_1.png\"; tap \"item-box1-1.png\"");
        lesson.await(TakeSkill);
        // The first tap takes the skill from the ground, and 12 frames later the same picture is
        // tapped where it is then shown. That tap is doubled, and the count of one "skill-use.mp3"
        // below proves that the skill is not used twice.
        lesson.run("tap \"item-skill13-2.png\"; wait 12; tap \"item-skill13-2.png\"; tap \"item-skill13-2.png\"");
        lesson.await(OpenPlayers);

        EXPECT_EQ(lesson.timesPlayed("skill-use.mp3"), 1);
        EXPECT_EQ(lesson.timesPlayed("speed-punch.mp3"), 3);
        EXPECT_EQ(lesson.timesPlayed("die.mp3"), 3);
    }
}

TEST(Lesson, TheFaceTouchedIsTheFaceBinnedThoughItsNeighbourIsWithinReach) {
    Lesson lesson;
    lesson.playToPanels();
    lesson.reach(Dismiss);
    const DismissalPanel& panel = lesson.find<DismissalPanel>();
    // A mark nearer than this to a slot belongs to that slot and not to its neighbour. A wider
    // limit would let the wrong face pass.
    const float halfPitch = distance(panel.facePlace(3), panel.facePlace(4)) / 2;
    for (const int slot : {3, 4}) {
        lesson.bin(slot);
        const std::vector<Point> binned = lesson.binnedPlaces();
        EXPECT_TRUE(
            std::ranges::any_of(binned, [&](Point mark) { return distance(mark, panel.facePlace(slot)) < halfPitch; }))
            << "slot " << slot;
    }
    // One mark for each throw, so no other face was binned along with the one touched.
    EXPECT_EQ(lesson.binnedPlaces().size(), 2u);
}

TEST(Lesson, ThePlayersStandInOneRowOfWholeFacesEachWithItsMarkOnIt) {
    Lesson lesson;
    lesson.playToPanels();
    lesson.reach(Dismiss);
    lesson.bin(4);
    DismissalPanel& panel = lesson.find<DismissalPanel>();
    const Size face = pictureSize("UI_head9-1-1.png");
    for (int slot = 1; slot < 5; ++slot) {
        // Each face must begin where the one before it ends: the step from slot to slot is one
        // face's width, with no change of height.
        EXPECT_LT(distance(panel.facePlace(slot), panel.facePlace(slot - 1) + Point{face.width, 0}), 0.5f) << slot;
    }
    int marks = 0;
    panel.walk(Node::Walk::Shown, [&](const Node& node) {
        const auto* sprite = dynamic_cast<const Sprite*>(&node);
        if (!sprite) return;
        EXPECT_NE(sprite->frameName(), "ui-lock.png");
        if (sprite->frameName() != "mg-check.png" && sprite->frameName() != "mg-2.png") return;
        ++marks;
        // The mark's parent is the face it belongs to. The three checks say that the mark sits on
        // the face's middle, that it is drawn at its own picture's size and that the face itself
        // is not shrunk.
        EXPECT_LT(distance(node.worldBox().centre(), node.parent()->worldBox().centre()), 0.5f);
        EXPECT_NEAR(node.worldBox().width, pictureSize(sprite->frameName()).width, 0.5f);
        EXPECT_NEAR(node.parent()->worldBox().width, face.width, 0.5f);
    });
    // Two for the players on the field and one for face 4, which has just been binned.
    EXPECT_EQ(marks, 3);
}

TEST(Lesson, TheFaceInHandIsDrawnOverTheFacesItPasses) {
    Lesson lesson;
    lesson.playToPanels();
    lesson.reach(Dismiss);
    DismissalPanel& panel = lesson.find<DismissalPanel>();
    const std::vector<Point> homes{panel.facePlace(2), panel.facePlace(3), panel.facePlace(4)};
    // Grabs the face without moving or dropping it, so it is still at its home and can be told
    // from the others by place.
    ASSERT_TRUE(panel.grab(homes[0]));
    std::vector<Point> drawn;
    panel.walk(Node::Walk::Shown, [&](const Node& node) {
        const Point centre = node.worldBox().centre();
        // Nodes are known by their centres, within half a pixel of a home. The walk goes from back
        // to front, so the last one gathered is drawn on top.
        if (std::ranges::any_of(homes, [&](Point home) { return distance(centre, home) < 0.5f; }))
            drawn.push_back(centre);
    });
    // Exactly one node for each home. With more or fewer, the last entry would not say which face
    // is on top.
    ASSERT_EQ(drawn.size(), homes.size());
    EXPECT_LT(distance(drawn.back(), homes[0]), 0.5f);
}

TEST(Lesson, TheSkillLiesOnTheGroundUnderTheFightersAndTheButtons) {
    Lesson lesson;
    for (const Task& task : kTasks) {
        lesson.reach(task.step);
        // Stops before the tap that would pick the skill up, so it is still lying on the ground
        // for the checks below.
        if (task.step == TakeSkill) break;
        lesson.doAsAsked();
    }
    const LessonField& field = lesson.find<LessonField>();
    std::vector<const Node*> backToFront;
    // The pointers are used with no frame waited in between, so the scene has no chance to remove
    // a node that they refer to.
    lesson.find<TutorialGameScene>().walk(Node::Walk::Shown, [&](const Node& node) { backToFront.push_back(&node); });
    const auto indexOf = [&](const Node* node) { return std::ranges::find(backToFront, node) - backToFront.begin(); };
    const auto icon = std::ranges::find_if(backToFront, [](const Node* node) {
        const auto* sprite = dynamic_cast<const Sprite*>(node);
        return sprite && sprite->frameName() == skillIcon(SKILL_RAMPAGE_PUNCH);
    });
    ASSERT_NE(icon, backToFront.end());
    for (int role = 0; role < LessonField::RoleCount; ++role)
        EXPECT_LT(icon - backToFront.begin(), indexOf(field[static_cast<LessonField::Role>(role)].m_pBatchNode))
            << "fighter " << role;
    for (const std::string_view button : kButtons) {
        const auto found = std::ranges::find_if(backToFront, [&](const Node* node) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            return sprite && sprite->frameName() == button;
        });
        ASSERT_NE(found, backToFront.end()) << button;
        // Both iterators point into the same list, so the smaller one is the node drawn earlier,
        // further to the back.
        EXPECT_LT(icon, found) << button;
    }
}

TEST(Lesson, ThePanelsShowTheLessonsOwnSquadAndEachFanUnderHisOwnName) {
    Lesson lesson;
    lesson.playToPanels();
    lesson.reach(Dismiss);
    lesson.run(R"(expect "UI_head9-1-1.png"; expect "UI_head9-5-1.png")");
    for (const int slot : {4, 3, 2}) lesson.bin(slot);
    lesson.reach(OpenFans);
    lesson.doAsAsked();
    lesson.wait(20);
    SummonsPanel& fans = lesson.find<SummonsPanel>();
    // The masked one keeps quiet; the old master is the grandfather.
    for (const auto& [head, name] : {std::pair{"head22-1.png", "SHHH"}, {"head23-1.png", "GRAMPS"}}) {
        Point face;
        Point label;
        fans.walk(Node::Walk::Shown, [&](const Node& node) {
            if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->frameName() == head) {
                face = node.worldBox().centre();
            }
            if (const auto* text = dynamic_cast<const Label*>(&node); text && text->text() == name) {
                label = node.worldBox().centre();
            }
        });
        // Compares the positions across and leaves out the height, so the name has to be in line
        // with its face but may stand above or below it.
        EXPECT_LT(std::abs(face.x - label.x), 10 * unit()) << name;
    }
}

TEST(Lesson, TheFanCardsLieOverTheirPanel) {
    Lesson lesson;
    std::vector<std::string_view> backToFront;
    // The panel has not been opened at this point, so the walk takes in hidden nodes too. The
    // first sprite met is the one that lies beneath the rest, which must be the panel's back.
    lesson.find<SummonsPanel>().walk(Node::Walk::All, [&](Node& node) {
        if (const auto* sprite = dynamic_cast<Sprite*>(&node)) backToFront.push_back(sprite->frameName());
    });
    EXPECT_EQ(backToFront.front(), "ui-info_back.png");
    EXPECT_EQ(std::ranges::count(backToFront, "ui-goldbox.png"), 10);
}

} // namespace
} // namespace mv::tutorial
