#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "rig/Motion.h"
#include "rig/Timeline.h"

namespace mv::rig {

/// Where a track gets its speed from. The speed shortens the phases and lengthens each tick's step alike.
struct Speed {
    enum class Rule { Current, Fixed, ByGait };
    Rule rule = Rule::Current; ///< `Current` is whatever the routine before left in the figure
    float factor = 1;
};

constexpr Speed fixedSpeed(float speed) {
    return {Speed::Rule::Fixed, speed};
}
constexpr Speed gaitSpeedTimes(float factor) {
    return {Speed::Rule::ByGait, factor};
}

/// What a track does on a tick past its last step. Nothing moves on that tick.
enum class TrackEnd {
    Hold,          ///< stays as it is
    FinishAndHold, ///< the same, and raises `m_iFinished`
    Loop,          ///< plays again
    Finish,        ///< raises `m_iFinished` and plays again
    FinishOnBase,  ///< the same, after going back to the base pose
    Signal,        ///< raises `m_iFinished` and leaves the counter at 0 after the step, for the screen to see
    Restart,       ///< resets the figure, and so plays again from rest
};

/// Cues that are given on every tick from one time up to another, before the tick's step.
struct TimedCues {
    float from = 0;
    float until = 0;
    Cues cues;
};

/// Changes a step just before it is taken. Phases count the motion's steps from 1; `kBasePhase` is the base pose.
using Tweak = std::function<void(const Figure&, int phase, Step&)>;
inline constexpr int kBasePhase = 0;

/// A routine that drifts from a base pose: a gait, a cheer or a part in a scene. The two rigs share the motions;
/// how each is played is a row of the rig's own.
struct Track {
    const Motion& motion;
    Speed speed;
    TrackEnd end = TrackEnd::Finish;
    std::optional<float> length; ///< for a track that goes on after the motion's last step
    bool stopsWhenStill = false; ///< gives way to ACT_WAIT once the figure no longer moves along the field
    bool wraps = false;          ///< starts again after frame 100, finished or not
    Cues always;
    Cues onStart; ///< on frame 1, before the base pose
    std::vector<TimedCues> cues;
    Cues atEnd; ///< before the ending
    std::vector<Tweak> tweaks;
};

/// Plays the tick that the figure's frame counter stands at. Frame 1 writes the base pose and then takes a step.
void playTrack(Figure& figure, const Track& track);

/// Puts the parts where `pose` says.
void setBasePose(Figure& figure, const Step& pose);

/// Takes the step of a motion that runs on a counter of its own. False once `frame` is past the motion's end.
bool playMotion(Figure& figure, const Motion& motion, int frame, float speed);

// --- Tweaks

/// The base pose leaves the hands alone while they are `busy`. The steps move them all the same.
Tweak handsStay(bool (*busy)(const Figure&));

/// Divides one part's offsets otherwise than usual in the given phases; without any, in all but the base pose.
Tweak dividing(Limb limb, Divide divide, std::vector<int> phases = {});

/// In the given phases the part moves only as long as `allowed`.
Tweak limiting(Limb limb, std::vector<int> phases, std::function<bool(const Figure&)> allowed);

} // namespace mv::rig
