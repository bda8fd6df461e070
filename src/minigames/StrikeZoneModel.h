#pragma once

#include "engine/Random.h"

namespace mv::minigames {

/// Ten pitches, each into one box of a square zone. The first swing at a pitch decides it; three strikes end the game.
class StrikeZoneModel {
public:
    static constexpr int kPitches = 10;
    static constexpr int kStrikesToOut = 3;
    /// The ball's first stretch, which does not yet tell where it is going.
    static constexpr int kFeintFrames = 18;

    enum class Event { None, WindUp, Release, Approach, Passed, Out, Win };
    enum class Swing { Ignored, Hit, Strike };

    explicit StrikeZoneModel(int boxes) : m_boxes(boxes) {}

    /// One frame. `Out` and `Win` come in place of a wind-up, and are the last step.
    Event step(Random& random);
    Swing swing(bool onTarget);

    /// The box of the pitch in play, row by row from the top left.
    int target() const { return m_iTarget; }
    /// From `Approach` on: how long the ball takes to its box.
    int approachFrames() const { return m_approachFrames; }
    bool isBallInBox() const { return m_iArrival > 0; }
    int pitchesLeft() const { return m_iPitchesLeft; }
    int hits() const { return m_iScore; }
    int strikes() const { return m_iStrikes; }

private:
    Event startPitch(Random& random);
    Event followBall(Random& random);

    int m_boxes;
    int m_iPitchFrame = 0;
    int m_iPitchesLeft = kPitches;
    int m_iTarget = 0;
    int m_approachFrames = 0;
    int m_iArrival = 0; ///< frames since the ball reached its box; 0 while there is none to hit
    int m_iScore = 0;
    int m_iStrikes = 0;
    bool m_undecided = false; ///< the pitch in play is neither a hit nor a strike yet
};

} // namespace mv::minigames
