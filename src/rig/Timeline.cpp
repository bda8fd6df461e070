/*
 * Plays a move stored as data, one tick per call, and keeps nothing between ticks: the place in
 * the move is worked out afresh from the figure's frame counter, speed and build. Tables count
 * frames at speed 1, and Tempo turns those into counter values, so one table serves quick and slow
 * figures. Within a tick the later steps win: a phase with a pose overwrites a pose that `always`
 * or a window has just written.
 */
#include "rig/Timeline.h"

#include "rig/Figure.h"

namespace mv::rig {
namespace {

struct Limb {
    PoseSlot slot;
    Joint Pose::*joint;
    bool onScaledParent; ///< the head and the cap hang on parts that already carry the image scale
};

constexpr Limb kLimbs[] = {
    {SLOT_BODY, &Pose::body, false},       {SLOT_LHAND, &Pose::leftHand, false}, {SLOT_RHAND, &Pose::rightHand, false},
    {SLOT_RFOOT, &Pose::rightFoot, false}, {SLOT_LFOOT, &Pose::leftFoot, false}, {SLOT_HEAD, &Pose::head, true},
    {SLOT_CAP, &Pose::cap, true},
};

// The head and the cap are divided by the image scale because their parent applies it again: 6 at
// a scale of 1.5 is stored as 4 and shows as 6.
Point offsetOf(const Figure& figure, const Limb& limb, const Pose& pose) {
    const Joint& joint = pose.*limb.joint;
    return Point{joint.x, joint.y} / (limb.onScaledParent ? figure.m_fImageScale : 1);
}

void drift(Figure& figure, const Pose& perTick) {
    const float speed = figure.m_fAniSpeed;
    for (const Limb& limb : kLimbs) {
        // A faster move has fewer ticks, so its steps must be longer: ten frames of 1 are ten
        // steps of 1 at speed 1, but five steps of 2 at speed 2.
        const Point step = offsetOf(figure, limb, perTick) * speed;
        figure.Move(limb.slot, step.x, step.y, (perTick.*limb.joint).angle * speed);
    }
}

/// Turns the bounds of a move into values of one figure's frame counter.
class Tempo {
public:
    explicit Tempo(const Figure& figure)
        : m_delay(figure.AniFrameControl()),
          m_speed(figure.m_fAniSpeed),
          m_dashing(figure.m_iState == ACT_DASH_ATTACK) {}

    bool dashing() const { return m_dashing; }

    int frame(Bound standing, const std::optional<Bound>& dashing) const {
        return (m_dashing && dashing ? *dashing : standing).at(m_delay);
    }

    // With a delay of 3, `lag + thirdLag + 22` is frame 26, which is counter value 13 at speed 2.
    float counterAt(int frame) const { return static_cast<float>(frame) / m_speed; }

private:
    int m_delay;
    float m_speed;
    bool m_dashing;
};

void run(Figure& figure, const Cues& cues) {
    for (const Cue& cue : cues) cue(figure);
}

void signal(Figure& figure, Finish finish) {
    if (finish != Finish::Keep) figure.m_iFinished = static_cast<int>(finish);
}

void playPhase(Figure& figure, const Phase& phase, bool striking) {
    if (phase.pose) strikePose(figure, *phase.pose);
    if (phase.drift) drift(figure, *phase.drift);
    run(figure, phase.cues);
    if (phase.lean) figure.m_fLean = (figure.m_fFacing == 1 ? *phase.lean : -*phase.lean) * figure.m_fUnit;

    // For `FirstHalf`, a phase from 10 to 20 at speed 1 is on for counts 10 to 14 and off from 15.
    const Hit hit = phase.hit != Hit::FirstHalf ? phase.hit : striking ? Hit::On : Hit::Off;
    if (hit != Hit::Keep) figure.m_iHitNow = static_cast<int>(hit);
    signal(figure, phase.finish);
}

bool playEnding(Figure& figure, const Ending& end, const Tempo& tempo) {
    const bool again = end.anotherPass && end.anotherPass(figure);
    if (!again) {
        run(figure, end.cues);
        signal(figure, end.finish);
    }
    // Another pass skips the cues and the finish; without `anotherPass` they run and the rewind
    // still follows.
    if (end.rewindTo && (again || !end.anotherPass)) figure.m_iFrame = tempo.frame(*end.rewindTo, end.dashRewindTo);
    return !again && end.finish == Finish::Done;
}

} // namespace

void strikePose(Figure& figure, const Pose& pose) {
    for (const Limb& limb : kLimbs) figure.setPose(limb.slot, offsetOf(figure, limb, pose), (pose.*limb.joint).angle);
}

void playWindows(Figure& figure, const Windows& windows, int origin) {
    const Tempo tempo(figure);
    const auto now = static_cast<float>(figure.m_iFrame);
    for (const Window& window : windows) {
        const int start = origin + tempo.frame(window.at, window.dashAt);
        // At speed 0.5, a window at 5 with length 1 covers counts 10 and 11, so its cues run
        // twice.
        const bool open = window.exact ? figure.m_iFrame == start
                                       : tempo.counterAt(start) <= now && now < tempo.counterAt(start + window.length);
        if (open) return run(figure, window.cues);
    }
}

bool playTimeline(Figure& figure, const Timeline& timeline) {
    // These come first and are read afresh below: a cue may set the speed, or reset the figure and its counter.
    run(figure, timeline.always);
    playWindows(figure, timeline.windows);

    const Tempo tempo(figure);
    const auto now = static_cast<float>(figure.m_iFrame);
    float start = 0;
    for (const Phase& phase : timeline.phases) {
        const float end = tempo.counterAt(tempo.frame(phase.until, phase.dashUntil));
        if (now < end) {
            playPhase(figure, phase, tempo.dashing() || now < (start + end) / 2);
            return false;
        }
        start = end;
    }
    return playEnding(figure, timeline.end, tempo);
}

} // namespace mv::rig
