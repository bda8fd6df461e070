/*
 * Plays a figure's drifting routines one tick at a time. A tick settles the speed, gives cues,
 * writes the base pose on frame 1, and then either plays the ending or takes the one step whose
 * span holds the frame. Time bounds are divided by the speed and nudges multiplied by it. Tweaks
 * work on a copy of the pose or step, so the shared motion keeps its values.
 */
#include "rig/Track.h"

#include <algorithm>
#include <span>
#include <utility>

#include "rig/Figure.h"

namespace mv::rig {
namespace {

constexpr int kWrapFrame = 100;

/// Times are turned into frames, not frames into times: the two round differently on a bound.
bool reached(int frame, float time, float speed) {
    // A bound of 10 at speed 3 lies at 3.33 and is reached from frame 4. The first test makes a
    // bound of 0 count as reached even for a counter at -1, whatever the speed.
    return time <= 0 || static_cast<float>(frame) >= time / speed;
}

Point offsetOf(const Nudge& nudge, Divide usual, float imageScale) {
    const Divide divide = nudge.divide == Divide::Usual ? usual : nudge.divide;
    const bool dividesX = divide == Divide::X || divide == Divide::Both;
    const bool dividesY = divide == Divide::Y || divide == Divide::Both;
    return {dividesX ? nudge.x / imageScale : nudge.x, dividesY ? nudge.y / imageScale : nudge.y};
}

Step tweaked(const Figure& figure, std::span<const Tweak> tweaks, int phase, Step step) {
    for (const Tweak& tweak : tweaks) tweak(figure, phase, step);
    return step;
}

void takeStep(Figure& figure, const Step& step, float speed) {
    for (const auto& [limb, slot, usual] : kLimbSlots) {
        const Nudge& nudge = step.*limb;
        const Point offset = offsetOf(nudge, usual, figure.m_fImageScale);
        figure.Move(slot, offset.x * speed, offset.y * speed, nudge.angle * speed);
    }
}

void takeStepAt(Figure& figure, const Motion& motion, int frame, float speed, std::span<const Tweak> tweaks) {
    int phase = kBasePhase;
    for (const Passage& passage : motion.passages) {
        // Passages have to stand in order of time: the first one not yet reached ends the search,
        // and a frame in the gap before it moves nothing.
        if (!reached(frame, passage.from, speed)) return;
        float until = passage.from;
        for (const Step& step : passage.steps) {
            ++phase;
            until += passage.stepLength;
            // A bound belongs to the next step: with steps of 5 from 0 at speed 1, frames 1 to 4
            // take the first step and frame 5 the second.
            if (!reached(frame, until, speed)) return takeStep(figure, tweaked(figure, tweaks, phase, step), speed);
        }
    }
}

void giveCues(Figure& figure, const Cues& cues) {
    for (const Cue& cue : cues) cue(figure);
}

void goToBase(Figure& figure, const Track& track) {
    setBasePose(figure, tweaked(figure, track.tweaks, kBasePhase, track.motion.base));
}

void playEnding(Figure& figure, const Track& track) {
    giveCues(figure, track.atEnd);
    switch (track.end) {
        case TrackEnd::Hold: break;
        case TrackEnd::FinishAndHold: figure.m_iFinished = 1; break;
        case TrackEnd::Loop: figure.m_iFrame = 0; break;
        case TrackEnd::FinishOnBase: goToBase(figure, track); [[fallthrough]];
        case TrackEnd::Finish:
            figure.m_iFinished = 1;
            figure.m_iFrame = 0;
            break;
        case TrackEnd::Signal:
            figure.m_iFinished = 1;
            // The counter is stepped before the next tick, so -1 comes to stand at 0. Had it been
            // set to 0, it would come to stand at 1, where the base pose is written again.
            figure.m_iFrame = -1;
            break;
        case TrackEnd::Restart: figure.reset_Animation(); break;
    }
}

bool contains(const std::vector<int>& phases, int phase) {
    return std::ranges::find(phases, phase) != phases.end();
}

} // namespace

void playTrack(Figure& figure, const Track& track) {
    if (track.stopsWhenStill && figure.m_ptMoveDelta.x == 0) {
        figure.m_iState = ACT_WAIT;
        figure.reset_Animation();
        return;
    }
    if (track.speed.rule == Speed::Rule::Fixed) figure.m_fAniSpeed = track.speed.factor;
    if (track.speed.rule == Speed::Rule::ByGait) figure.m_fAniSpeed = track.speed.factor * figure.m_fGaitSpeed;

    giveCues(figure, track.always);
    if (figure.m_iFrame == 1) {
        giveCues(figure, track.onStart);
        goToBase(figure, track);
    }

    // Read only now: taking an object at the start resets both.
    const int frame = figure.m_iFrame;
    const float speed = figure.m_fAniSpeed;
    if (reached(frame, track.length.value_or(track.motion.length()), speed)) {
        playEnding(figure, track);
    } else {
        for (const auto& [from, until, cues] : track.cues) {
            // From 3 until 6 at speed 1 covers frames 3, 4 and 5. At a high speed a short span can
            // fall between two frames and give nothing.
            if (reached(frame, from, speed) && !reached(frame, until, speed)) giveCues(figure, cues);
        }
        takeStepAt(figure, track.motion, frame, speed, track.tweaks);
    }
    // Works on the counter as the ending left it, not on `frame`. The remainder turns 100 into 0
    // and leaves 0 and -1 alone.
    if (track.wraps) figure.m_iFrame %= kWrapFrame;
}

void setBasePose(Figure& figure, const Step& pose) {
    for (const auto& [limb, slot, usual] : kLimbSlots) {
        const Nudge& nudge = pose.*limb;
        if (!nudge.untouched) figure.setPose(slot, offsetOf(nudge, usual, figure.m_fImageScale), nudge.angle);
    }
}

bool playMotion(Figure& figure, const Motion& motion, int frame, float speed) {
    if (frame == 1) setBasePose(figure, motion.base);
    takeStepAt(figure, motion, frame, speed, {});
    return !reached(frame, motion.length(), speed);
}

Tweak handsStay(bool (*busy)(const Figure&)) {
    return [busy](const Figure& figure, int phase, Step& step) {
        // `kUntouched` makes setBasePose pass over the slot, so the hand keeps the pose it has.
        if (phase == kBasePhase && busy(figure)) step.leftHand = step.rightHand = kUntouched;
    };
}

Tweak dividing(Limb limb, Divide divide, std::vector<int> phases) {
    return [limb, divide, phases = std::move(phases)](const Figure&, int phase, Step& step) {
        // An empty list stands for the steps without the base pose here, whereas in `limiting` it
        // matches no phase.
        if (phases.empty() ? phase != kBasePhase : contains(phases, phase)) (step.*limb).divide = divide;
    };
}

Tweak limiting(Limb limb, std::vector<int> phases, std::function<bool(const Figure&)> allowed) {
    return
        [limb, phases = std::move(phases), allowed = std::move(allowed)](const Figure& figure, int phase, Step& step) {
            if (contains(phases, phase) && !allowed(figure)) step.*limb = {};
        };
}

} // namespace mv::rig
