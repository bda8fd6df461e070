/*
 * Checks the beats that a GestureClock gives for a rhythm. A helper starts a clock and steps it to
 * its end, keeping the beats in order. The tests then judge that list by its length, by the poses
 * named in it and by the sum of its swings.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tutorial/Gesture.h"

namespace mv::tutorial {
namespace {

// Stops at 1000 beats, so a rhythm that did not end would show up as a wrong length and not as an
// endless loop.
std::vector<Beat> play(const Rhythm& rhythm) {
    GestureClock clock;
    clock.start(rhythm);
    std::vector<Beat> beats;
    while (!clock.isOver() && beats.size() < 1000) beats.push_back(clock.step());
    return beats;
}

TEST(Gesture, EachRhythmLastsItsTime) {
    const std::pair<Rhythm, size_t> cases[] = {
        {kTalk, 45},
        {kWave, 45},
        {kLaugh, 135},
        {kPoint, 135},
        {kSweep, 175},
        {{.motion = Motion::Point, .counted = BY_MOUTH | BY_FINGER}, 35},
        {{.motion = Motion::Point, .counted = BY_POSE, .poseFrames = 20}, 180},
        {{.motion = Motion::Point, .counted = BY_FINGER, .cycle = 20}, 175},
        {{.motion = Motion::Sweep, .counted = BY_FINGER, .cycle = 40, .limit = 20}, 390},
    };
    for (const auto& [rhythm, frames] : cases) EXPECT_EQ(play(rhythm).size(), frames);
}

TEST(Gesture, ASweepGoesThroughItsPosesAndBeginsAgain) {
    std::vector<int> poses;
    for (const Beat& beat : play(kSweep)) {
        if (beat.pose) poses.push_back(*beat.pose);
    }
    poses.resize(6);
    EXPECT_EQ(poses, (std::vector{0, 1, 2, 3, 0, 1}));
}

TEST(Gesture, ALaughSmilesRatherThanShakesAndEndsWhereItBegan) {
    const std::vector<Beat> beats = play(kLaugh);
    EXPECT_EQ(beats[59].face, Face::Smile);
    EXPECT_EQ(beats[59].swing, 0);
    EXPECT_EQ(beats[5].swing, -1);
    int drift = 0;
    for (const Beat& beat : beats) drift += beat.swing;
    EXPECT_EQ(drift, 0);
}

} // namespace
} // namespace mv::tutorial
