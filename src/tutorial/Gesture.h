#pragma once

#include <optional>

namespace mv::tutorial {

enum class Face { Normal, Talk1, Talk2, Smile, Angry };

enum class Motion {
    Talk,  ///< the mouth moves
    Laugh, ///< the head shakes
    Point, ///< the hand taps: poses 0 (at the even beat) and 1
    Sweep, ///< the hand travels: poses 0 to 3
    Wave,  ///< the open hand goes up and down
};

/// Which changes bring a gesture nearer its end.
enum Counted : unsigned { BY_MOUTH = 1, BY_FINGER = 2, BY_POSE = 4 };

/// The timing of a gesture, in frames.
struct Rhythm {
    Motion motion = Motion::Talk;
    unsigned counted = BY_MOUTH;
    int poseFrames = 10;
    int cycle = 0; ///< the tick starts again here; 0 lets it run
    int limit = 9;
    bool talks = true;
};

inline constexpr Rhythm kTalk{};
inline constexpr Rhythm kLaugh{.motion = Motion::Laugh, .counted = BY_FINGER, .talks = false};
inline constexpr Rhythm kPoint{.motion = Motion::Point, .counted = BY_FINGER};
inline constexpr Rhythm kSweep{.motion = Motion::Sweep, .counted = BY_FINGER, .cycle = 40};
inline constexpr Rhythm kWave{.motion = Motion::Wave};

/// What changes in one frame.
struct Beat {
    std::optional<Face> face{};
    bool finger = false; ///< the hand shows the pointing finger
    bool openHand = false;
    std::optional<int> pose{};
    int swing = 0; ///< 1 or -1: the laughing head or the waving hand goes there or back
    bool ends = false;
    int tick = 0; ///< reached in this frame
};

/// Beats out a gesture, frame by frame, until enough changes have been counted. Its tick runs on from line to line
/// unless a line sets it.
class GestureClock {
public:
    /// A new count, from this tick on; without one the tick runs on.
    void start(const Rhythm& rhythm, std::optional<int> tick = 0);
    void setTick(int tick) { m_iOwnerTick = tick; }
    int tick() const { return m_iOwnerTick; }
    /// Lets the gesture run its full length again, from the tick that it has reached.
    void prolong() { m_iOwnerSwapCnt = 0; }
    bool isOver() const { return m_iOwnerSwapCnt < 0; }
    int count() const { return m_iOwnerSwapCnt; }
    /// The mouth's move at the tick reached, counted as a change if there is one.
    std::optional<Face> mouthOnce();
    Beat step();

private:
    void count(Counted change);

    Rhythm m_rhythm;
    int m_iOwnerTick = 0;
    int m_iOwnerSwapCnt = -1;
};

} // namespace mv::tutorial
