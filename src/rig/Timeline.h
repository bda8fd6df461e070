#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rig/TimelinePose.h"

namespace mv::rig {

class Figure;

/// Something that a move does beside posing: swap a picture, restack a part, stage an effect. See TimelineCues.h.
using Cue = std::function<void(Figure&)>;
using Cues = std::vector<Cue>;

/// A frame of a move at speed 1: a plain number, or one that depends on the figure, as in `lag + thirdLag + 22`.
struct Bound {
    constexpr Bound(int plainFrames = 0) : frames(plainFrames) {}

    /// The frame for a figure that is `delay` frames slower than average. Shares are cut towards zero.
    constexpr int at(int delay) const { return frames + lags * delay + halves * (delay / 2) + thirds * (delay / 3); }

    friend constexpr Bound operator+(Bound a, Bound b) {
        return {a.frames + b.frames, a.lags + b.lags, a.halves + b.halves, a.thirds + b.thirds};
    }

    constexpr Bound(int plainFrames, int wholeLags, int halfLags, int thirdLags)
        : frames(plainFrames), lags(wholeLags), halves(halfLags), thirds(thirdLags) {}

    int frames = 0;
    int lags = 0;
    int halves = 0;
    int thirds = 0;
};

/// How many frames late the figure's build makes it (`AniFrameControl`): -4 to 4 on a puppet, 0 on a fighter.
inline constexpr Bound lag{0, 1, 0, 0};
inline constexpr Bound halfLag{0, 0, 1, 0};
inline constexpr Bound thirdLag{0, 0, 0, 1};

/// The bound of a pose that is meant to be held until the match ends the move: a jump, a slide, a dash.
inline constexpr int kUntilStopped = 200;

/// What a phase writes into `m_iHitNow`. The match tells the harmless values apart, so they are not interchangeable.
enum class Hit {
    Keep = -3,      ///< writes nothing
    FirstHalf = -2, ///< `On`, then `Off` from the middle of the phase; in a dash `On` throughout
    None = -1,      ///< recovering
    Off = 0,        ///< also lets a jump take off
    On = 1,         ///< the blow may land
    Release = 2,    ///< the held object flies
    Follow = 10,    ///< following through: a dash carries on
    Crouch = 11,    ///< holds a jump on the ground
    Landed = 12,
};

/// What a move writes into `m_iFinished`.
enum class Finish {
    Keep = 0,     ///< writes nothing
    Done = 1,     ///< the match puts the fighter back to rest
    Lap = 10,     ///< a pass is over, but the move goes on until it is stopped
    Falling = 20, ///< the drop kick, between the kick and the ground
};

/// A stretch of a move. All of it is applied again on every tick, and poses snap: nothing is interpolated.
struct Phase {
    Bound until;                    ///< the first frame of the next phase
    std::optional<Bound> dashUntil; ///< in place of `until` while the move is a dash attack
    std::optional<Pose> pose;       ///< none: the figure stays as it is
    std::optional<Pose> drift;      ///< added to the pose on every tick, times the speed
    std::optional<float> lean;      ///< units by which the shadow, and so the blow, is ahead of the root
    Hit hit = Hit::Keep;
    Finish finish = Finish::Keep;
    Cues cues;
};

/// A moment of a move, mostly of its effects. A speed above 1 can step over it.
struct Window {
    Bound at;
    std::optional<Bound> dashAt;
    int length = 1;
    bool exact = false; ///< `at` is a value of the frame counter, whatever the speed
    Cues cues;
};
using Windows = std::vector<Window>;

/// What happens on each tick past the last phase. No pose is written, so the last one stays.
struct Ending {
    Cues cues;
    Finish finish = Finish::Done;
    std::optional<Bound> rewindTo; ///< the next tick is the frame after this one, whatever the speed
    std::optional<Bound> dashRewindTo;
    bool (*anotherPass)(Figure&) = nullptr; ///< if set, it chooses: either the rewind, or the cues and the finish
};

/// One move as data. A tick plays `always`, then the first window that holds the frame, then its phase or the end.
struct Timeline {
    int weapon = 0; ///< ObjectKind that the move is made with; each rig has its own way to fetch it
    Cues always;
    Windows windows;
    std::vector<Phase> phases;
    Ending end;
};

/// Plays the tick that the figure's frame counter stands at. True when the move has just signalled `Finish::Done`.
bool playTimeline(Figure& figure, const Timeline& timeline);

/// Plays the first of `windows` that holds the frame counter, counting their frames from `origin`.
void playWindows(Figure& figure, const Windows& windows, int origin = 0);

/// Writes all seven joints of a pose.
void strikePose(Figure& figure, const Pose& pose);

} // namespace mv::rig
