/*
 * Schedules methods of two nodes and reads from the shared diary which were called, and in which
 * order, as play() moves the clock on by frames. The first node writes small letters and the
 * second capitals. Several tests swap a node's function for one that cancels, schedules, removes
 * or replaces scenes, to see what a change made during a frame does to the rest of that frame.
 */
#include "engine/Stage.h"

namespace mv {

namespace {

// Scheduling takes a pointer to a method, so a() and b() pass the call on to functions that each
// test can replace.
struct Caller : Node {
    std::function<void()> onA;
    std::function<void()> onB;
    void a() { onA(); }
    void b() { onB(); }
};

struct Selectors : Stage {
    Caller& addCaller(Node& parent, const char* a, const char* b) {
        auto& caller = parent.add<Caller>(0);
        caller.onA = note(a);
        caller.onB = note(b);
        return caller;
    }

    Caller& first = addCaller(scene(), "a", "b");
    Caller& second = addCaller(scene(), "A", "B");
};

} // namespace

TEST_F(Selectors, IntervalsAreWholeFrames) {
    // An interval that is no whole number of frames is rounded up: 0.11 seconds are 6.6 frames and
    // become 7. An interval of 0 means every frame. The second lap shows that the count starts
    // afresh after a call.
    for (const auto& [seconds, frames] : {std::pair{0.0f, 1}, {1 / 60.0f, 1}, {0.1f, 6}, {0.11f, 7}, {30.0f, 1800}}) {
        first.schedule(&Caller::a, seconds);
        for (int lap = 0; lap < 2; ++lap) {
            play(frames - 1);
            EXPECT_EQ(read(), "") << seconds;
            play(1);
            EXPECT_EQ(read(), "a") << seconds;
        }
    }
}

TEST_F(Selectors, ReschedulingKeepsTheElapsedTime) {
    first.schedule(&Caller::a, 1);
    play(20);
    // 20 frames have passed and the new interval is 30, so the call comes after 10 more.
    first.schedule(&Caller::a, 0.5f);
    play(10);
    EXPECT_EQ(read(), "a");
}

TEST_F(Selectors, RunByNodeThenInTheOrderOfScheduling) {
    second.schedule(&Caller::b);
    first.schedule(&Caller::a);
    second.schedule(&Caller::a);
    second.hide();
    play(1);
    // The second node was scheduled first, so both its calls come before the first node's,
    // although its "A" was asked for last. Being hidden does not silence it.
    EXPECT_EQ(read(), "BAa");
}

TEST_F(Selectors, ACallbackMayCancelAndScheduleAgain) {
    first.onA = [&] {
        first.unscheduleAll();
        first.schedule(&Caller::b);
        second.schedule(&Caller::a);
        diary += "a";
    };
    first.schedule(&Caller::a);
    first.schedule(&Caller::b);
    play(1);
    EXPECT_EQ(read(), "a") << "what was cancelled or newly scheduled waits";
    play(1);
    EXPECT_EQ(read(), "bA");
}

TEST_F(Selectors, AOneShotCanArmItselfAgain) {
    first.onA = [&] {
        diary += "a";
        // Three frames a shot would allow 20 in the time played; the size of the diary ends the
        // chain at three.
        if (diary.size() < 3) first.scheduleOnce(&Caller::a, 0.05f);
    };
    first.scheduleOnce(&Caller::a, 0.05f);
    play(60);
    EXPECT_EQ(read(), "aaa");
}

TEST_F(Selectors, ARemovedNodeLivesToTheEndOfTheFrameAndIsNotCalled) {
    first.onA = [&] {
        first.removeFromParent();
        second.removeFromParent();
        // The node has just been removed, yet its members must remain usable until the frame is
        // over. The second node, removed before its turn, is not called.
        first.onB();
    };
    first.schedule(&Caller::a);
    second.schedule(&Caller::a);
    play(3);
    EXPECT_EQ(read(), "b");
}

TEST_F(Selectors, ReplacementSilencesTheOldSceneAndTheLastRequestWins) {
    first.onA = [&] {
        for (const char* name : {"x", "y"}) {
            auto next = std::make_unique<Scene>(name);
            addCaller(*next, name, "").schedule(&Caller::a);
            // A request takes effect only after the frame, so scene() is still the old one below.
            // Of the two requests the later wins, and "x" never runs.
            director().replaceScene(std::move(next));
        }
        diary += scene().name();
    };
    first.schedule(&Caller::a);
    second.schedule(&Caller::a);
    play(1);
    EXPECT_EQ(read(), "Stage");
    play(1);
    EXPECT_EQ(read(), "y");
}

TEST_F(Selectors, APausedDirectorStopsTheClock) {
    first.schedule(&Caller::a, 0.05f);
    first.run(act::call(note("!")));
    director().pause();
    // These ten frames must not count: the interval of three frames begins after resume() and
    // gives a single "a".
    play(10);
    director().resume();
    play(3);
    EXPECT_EQ(read(), "!a");
}

} // namespace mv
