/*
 * Times pitches in frames and keeps the score. step() starts a pitch or moves the current one
 * along, and swing() judges a tap against the state that the last step left. Both settle a pitch
 * through m_undecided, so it adds at most one hit or strike.
 */
#include "minigames/StrikeZoneModel.h"

#include <utility>

namespace mv::minigames {

namespace {

constexpr int kPitchFrames = 280;
constexpr int kReleaseFrame = 50; // where the pitcher's animation lets go of the ball
constexpr int kFramesInBox = 9;
constexpr int kFastestApproach = 6;
constexpr int kApproachSpeeds = 5;

} // namespace

StrikeZoneModel::Event StrikeZoneModel::step(Random& random) {
    if (++m_iPitchFrame >= kPitchFrames) return startPitch(random);
    return m_iPitchesLeft < kPitches ? followBall(random) : Event::None;
}

StrikeZoneModel::Event StrikeZoneModel::startPitch(Random& random) {
    // Strikes are tested first, so a third strike on the last pitch gives Out, not Win.
    if (m_iStrikes >= kStrikesToOut) return Event::Out;
    if (m_iPitchesLeft == 0) return Event::Win;
    m_iPitchFrame = 0;
    --m_iPitchesLeft;
    m_iTarget = random(m_boxes);
    m_undecided = true;
    return Event::WindUp;
}

StrikeZoneModel::Event StrikeZoneModel::followBall(Random& random) {
    constexpr int kApproachFrame = kReleaseFrame + kFeintFrames;
    if (m_iPitchFrame == kReleaseFrame) return Event::Release;
    if (m_iPitchFrame == kApproachFrame) {
        m_approachFrames = kFastestApproach * (random(kApproachSpeeds) + 1);
        return Event::Approach;
    }
    // With 18 approach frames the ball arrives at frame 86; the count goes from 1 to 2 in that
    // same step, and Passed comes at frame 94.
    if (m_iPitchFrame > kApproachFrame && m_iPitchFrame == kApproachFrame + m_approachFrames) m_iArrival = 1;
    if (!isBallInBox() || ++m_iArrival <= kFramesInBox) return Event::None;

    m_iArrival = 0;
    if (std::exchange(m_undecided, false)) ++m_iStrikes;
    return Event::Passed;
}

StrikeZoneModel::Swing StrikeZoneModel::swing(bool onTarget) {
    if (!std::exchange(m_undecided, false)) return Swing::Ignored;
    if (!onTarget || !isBallInBox()) {
        ++m_iStrikes;
        return Swing::Strike;
    }
    // Clearing it keeps Passed from following a hit; after a strike Passed still comes.
    m_iArrival = 0;
    ++m_iScore;
    return Swing::Hit;
}

} // namespace mv::minigames
