/*
 * Runs actions on a node, moves the clock on by whole frames with play() and compares the node's
 * state with worked values. The numbers rest on 60 frames a second, so 0.1 seconds are six frames.
 * Callbacks write to a diary that read() returns and empties.
 */
#include "engine/Stage.h"

namespace mv {

struct Actions : Stage {
    Node& node = scene().add<Node>(0);
};

TEST_F(Actions, StepsReadTheirStartLateAndEndExactly) {
    node.run(act::sequence(
        {act::delay(0.1f), act::moveBy(0.1f, {60, 0}), act::scaleTo(0.07f, 0.3f, 1.7f), act::call(note("done"))}));
    // The delay ends with frame 6, so setting x to 100 after frame 5 still comes before moveBy
    // reads its start. Three of its six frames then give 100 + 30 = 130.
    play(5);
    node.setX(100);
    play(4);
    EXPECT_FLOAT_EQ(node.x(), 130);
    // Delay and move take 12 frames and the scaling 4.2, so the call falls due at 16.2 and comes
    // in frame 17.
    play(7);
    EXPECT_EQ(read(), "");
    play(1);
    EXPECT_EQ(read(), "done");
    EXPECT_EQ(node.position(), (Point{160, 0}));
    EXPECT_EQ(node.scaleX(), 0.3f);
    EXPECT_EQ(node.actionCount(), 0);
}

TEST_F(Actions, TheLaterStartedOneWinsAndNothingAddsUp) {
    node.run(act::moveBy(0.2f, {120, 0}));
    play(1);
    node.run(act::moveBy(0.1f, {0, 60}));
    play(6);
    // In frame 2 the older move writes (20, 0); the newer one starts from there and writes after
    // it in each frame. Once the newer one is done, the older, which counts from its own start,
    // puts y back to 0.
    EXPECT_EQ(node.position(), (Point{20, 60}));
    play(5);
    EXPECT_EQ(node.position(), (Point{120, 0}));
}

TEST_F(Actions, ShortOnesCompleteAndShortLoopsDoNotSpin) {
    node.run(act::sequence({act::moveTo(0, {1, 2}), act::rotateTo(0.002f, 400), act::call(note("!"))}));
    node.run(act::forever(act::fadeTo(0, 7)));
    play(1);
    EXPECT_EQ(read(), "!");
    EXPECT_EQ(node.rotation(), 400);
    EXPECT_EQ(node.opacity(), 7);
}

TEST_F(Actions, LoopsKeepTime) {
    node.run(act::forever(act::sequence({act::delay(0.11f), act::call(note("."))})));
    // A lap of 0.11 seconds is 6.6 frames. Only laps that hand their remainder on fit 100 times
    // into 660 frames; laps of seven whole frames would give 94.
    play(660);
    EXPECT_EQ(read().size(), 100);
}

TEST_F(Actions, ACallbackMayStopStartAndRemove) {
    node.run(act::sequence(
        {act::call([&] {
             node.stopAllActions();
             node.run(act::sequence({act::call([&] { node.removeFromParent(); }), act::call(note("removed"))}));
             node.parent()->run(act::call(note("started")));
         }),
         act::call(note("stopped"))}));
    play(1);
    EXPECT_EQ(read(), "");
    play(2);
    EXPECT_EQ(read(), "started");
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(Actions, CurvesPassThroughTheirMiddle) {
    Node& other = scene().add<Node>(0);
    node.run(act::jumpBy(0.2f, {100, 0}, 30));
    other.run(act::bezierTo(0.2f, {0, 80}, {100, 80}, {100, 0}));
    play(6);
    EXPECT_EQ(node.position(), (Point{50, 30}));
    EXPECT_EQ(other.position(), (Point{50, 60}));
}

TEST_F(Actions, FollowKeepsTheWindowInsideAndOutlivesNoLeader) {
    Node& leader = node.add<Node>(0);
    node.run(act::follow(leader, {0, 0, 1024, 768}));
    // The window is 480x320 with its middle at (240, 160). A leader at (10, 760) asks for (230,
    // -600), which is held to 0 and 320 - 768 = -448.
    for (const auto& [at, expected] :
         {std::pair<Point, Point>{{500, 400}, {-260, -240}}, {{10, 760}, {0, -448}}, {{1020, 0}, {-544, 0}}}) {
        leader.setPosition(at);
        play(1);
        EXPECT_EQ(node.position(), expected);
    }
    leader.removeFromParent();
    play(2);
    EXPECT_EQ(node.actionCount(), 0);
}

TEST_F(Actions, AScaledFollowerKeepsItsOwnPointsInTheWindow) {
    // Shown at 1.5 the bounds cover 1536x1152 of the window's points.
    Node& leader = node.add<Node>(0);
    node.run(act::follow(leader, {0, 0, 1024, 768}, 1.5f));
    for (const auto& [at, expected] :
         {std::pair<Point, Point>{{500, 400}, {-510, -440}}, {{10, 760}, {0, -832}}, {{1020, 0}, {-1056, 0}}}) {
        leader.setPosition(at);
        play(1);
        EXPECT_EQ(node.position(), expected);
    }
}

} // namespace mv
