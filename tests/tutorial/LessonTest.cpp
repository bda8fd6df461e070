#include <gtest/gtest.h>

#include "drive/Session.h"
#include "state/GameData.h"
#include "tutorial/lesson/TutorialGameScene.h"

namespace mv::tutorial {
namespace {

using enum LessonStep;

constexpr std::string_view kButtons[] = {"mg-left_1.png", "mg-left_2.png", "mg-right_1.png", "mg-right_2.png"};

/// A tap that the lesson asks for: on the button, if it names one, or else where the guide's finger is.
struct Task {
    LessonStep step;
    std::string_view button{};
};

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

    void followFinger() { tap(find<Guide>().fingertip()); }

    void playToPanels() {
        for (const Task& task : kTasks) {
            reach(task.step);
            followFinger();
        }
    }

    void bin(int face) { run("drag \"UI_head9-" + std::to_string(face) + "-1.png\" \"mg-Trash_can.png\""); }

    /// Every wrong button, the back key, a grid of taps away from `spared`, and a long wait.
    void fumble(Point spared, std::string_view sparedButton = {}) {
        const LessonStep before = step();
        for (const std::string_view button : kButtons) {
            if (button != sparedButton) tap(button);
        }
        for (float x = 20; x < 480; x += 55) {
            for (float y = 10; y < 200; y += 45) {
                if (distance(units(x, y), spared) > 80 * unit()) tap(units(x, y));
            }
        }
        back();
        wait(500);
        EXPECT_EQ(step(), before);
    }
};

TEST(Lesson, FollowingTheFingerLeadsThroughItInEveryWindow) {
    for (const PixelSize size : {PixelSize{480, 320}, {1024, 768}, {1280, 720}, {1920, 1080}, {2560, 1600}}) {
        SCOPED_TRACE(size.width);
        Lesson lesson(3, {.size = size});
        lesson.playToPanels();
        for (const int face : {5, 4, 3}) lesson.bin(face);
        lesson.reach(OpenFans);
        lesson.followFinger();
        lesson.wait(20);
        for (int card = 0; card < 10; ++card) {
            const Point place = lesson.find<SummonsPanel>().cardPlace(card);
            lesson.find<Guide>().walk(Node::Walk::Shown, [&](const Node& part) {
                const auto* sprite = dynamic_cast<const Sprite*>(&part);
                if (!sprite || sprite->frameName().starts_with("tu-left-hands")) return;
                EXPECT_FALSE(part.worldBox().contains(place)) << sprite->frameName() << " hides card " << card;
            });
        }
        for (int pick = 0; pick < 4; ++pick) lesson.tap(lesson.find<SummonsPanel>().cardPlace(pick));
        lesson.untilScreen("MainGameLayer", 240);
    }
}

TEST(Lesson, WrongTapsChangeNothingAndTheRecordIsLeftAlone) {
    Lesson lesson;
    const GameData before = game();
    for (const Task& task : kTasks) {
        lesson.reach(task.step);
        const Point finger = lesson.find<Guide>().fingertip();
        lesson.fumble(finger, task.button);
        lesson.tap(finger);
    }

    lesson.fumble({});
    lesson.bin(1); // he is on the field
    lesson.run("drag \"UI_head9-5-1.png\" \"mg-all_button.png\"; tap \"ui-close.png\"");
    EXPECT_EQ(lesson.timesPlayed("remove-player.mp3"), 0);
    for (const int face : {5, 4}) lesson.bin(face);
    lesson.bin(5); // gone already, and too far from the one who is left
    EXPECT_EQ(lesson.step(), Dismiss);
    lesson.bin(3);
    ASSERT_EQ(lesson.step(), OpenFans);

    lesson.fumble({}, "mg-right_1.png");
    lesson.tap("mg-right_1.png");
    lesson.run("expect \"MOPS\"");
    lesson.run("tap \"head18-1.png\"; tap \"head18-1.png\"; tap \"head19-1.png\"; tap \"head27-1.png\"; wait 500");
    EXPECT_EQ(lesson.step(), PickFans);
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

        lesson.tap(field.middleOf(LessonField::PlayerA));
        lesson.tap(field.middleOf(LessonField::Opponent1));
        lesson.tap(field.bat().position());
        lesson.tap(field.middleOf(LessonField::Opponent2));
        lesson.await(SwitchPlayer);
        lesson.run("tap \"mg-left_2.png\"; tap \"mg-left_1.png\"; tap \"item-box1-1.png\"");
        lesson.await(TakeSkill);
        lesson.run("tap \"item-skill13-2.png\"; wait 12; tap \"item-skill13-2.png\"; tap \"item-skill13-2.png\"");
        lesson.await(OpenPlayers);

        EXPECT_EQ(lesson.timesPlayed("skill-use.mp3"), 1);
        EXPECT_EQ(lesson.timesPlayed("speed-punch.mp3"), 3);
        EXPECT_EQ(lesson.timesPlayed("die.mp3"), 3);
    }
}

TEST(Lesson, TheFanCardsLieOverTheirPanel) {
    Lesson lesson;
    std::vector<std::string_view> backToFront;
    lesson.find<SummonsPanel>().walk(Node::Walk::All, [&](Node& node) {
        if (const auto* sprite = dynamic_cast<Sprite*>(&node)) backToFront.push_back(sprite->frameName());
    });
    EXPECT_EQ(backToFront.front(), "ui-info_back.png");
    EXPECT_EQ(std::ranges::count(backToFront, "mg-Price.png"), 10);
}

} // namespace
} // namespace mv::tutorial
