#pragma once

#include <vector>

#include "rig/Slots.h"

// The numbers of a gait or a scene: a base pose, and small steps that are added to it tick by tick.
// Time is counted in frames at speed 1. A step lasts 10 of them unless it says otherwise, so it carries a part about
// ten times as far as its numbers, whatever the speed.
namespace mv::rig {

/// Which offsets of a nudge are divided by the figure's image scale.
enum class Divide : unsigned char {
    Usual, ///< both for the parts that hang on the body or the head, else neither
    Neither,
    X,
    Y,
    Both,
};

/// One part's share of a step or of a base pose: units (x forward, y up) and degrees (clockwise).
struct Nudge {
    float x = 0;
    float y = 0;
    float angle = 0;
    Divide divide = Divide::Usual;
    bool untouched = false; ///< a base pose leaves the part where it is
};

inline constexpr Nudge kUntouched{.untouched = true};

/// What is added to each part on one tick at speed 1; as a base pose, where each part is put.
struct Step {
    Nudge body;
    Nudge leftHand;
    Nudge rightHand;
    Nudge rightFoot;
    Nudge leftFoot;
    Nudge head;
    Nudge cap;
    Nudge leftShoulder = kUntouched;
    Nudge rightShoulder = kUntouched;
    Nudge weapon = kUntouched;
    Nudge leftAntenna = kUntouched; ///< the robot's two upper head pieces
    Nudge rightAntenna = kUntouched;
};
using Steps = std::vector<Step>;

/// A column of a step, as in `&Step::head`.
using Limb = Nudge Step::*;

struct LimbSlot {
    Limb limb;
    PoseSlot slot;
    Divide usual;
};

/// The slot that each column moves.
inline constexpr LimbSlot kLimbSlots[] = {
    {&Step::body, SLOT_BODY, Divide::Neither},
    {&Step::leftHand, SLOT_LHAND, Divide::Neither},
    {&Step::rightHand, SLOT_RHAND, Divide::Neither},
    {&Step::rightFoot, SLOT_RFOOT, Divide::Neither},
    {&Step::leftFoot, SLOT_LFOOT, Divide::Neither},
    {&Step::head, SLOT_HEAD, Divide::Both},
    {&Step::cap, SLOT_CAP, Divide::Both},
    {&Step::leftShoulder, SLOT_LSHOULDER, Divide::Both},
    {&Step::rightShoulder, SLOT_RSHOULDER, Divide::Both},
    {&Step::weapon, SLOT_WEAPON, Divide::Neither},
    {&Step::leftAntenna, SLOT_EXTRA_B, Divide::Both},
    {&Step::rightAntenna, SLOT_EXTRA_C, Divide::Both},
};

inline constexpr float kStepLength = 10;

/// Steps that follow one another without a pause.
struct Passage {
    float from = 0;
    Steps steps;
    float stepLength = kStepLength;
};

/// The figure holds still between passages, which are in the order of time.
struct Motion {
    Step base;
    std::vector<Passage> passages;

    /// The time at which the last step is over.
    float length() const;
};

// --- Building steps

/// The step that undoes `step`.
Step reversed(Step step);

/// `step` made with the other foot.
Step feetSwapped(Step step);

/// `count` steps: `steps` over and over.
Steps repeated(const Steps& steps, int count);

/// `count` steps: `step`, its reverse, `step` again and so on.
Steps alternating(const Step& step, int count);

/// `count` steps of a walk: `stride`, the same with the other foot, and so on.
Steps strides(const Steps& stride, int count);

/// Like `strides`, with the hands changing over as well.
Steps swinging(const Steps& stride, int count);

/// `step`, and `object` for what the right hand holds.
Step withObject(Step step, Nudge object);

/// A passage of one step.
Passage at(float from, const Step& step, float length = kStepLength);

// --- Building loops

Motion cycle(const Step& base, Steps steps);

/// One stride, then the same with the other foot.
Motion twoStrides(const Step& base, const Steps& stride);

/// One stride, then the same with the other foot and the other hand.
Motion swingingStrides(const Step& base, const Steps& stride);

/// A loop that takes its step number `phase`, counted from 1, twice.
Motion lingering(Motion loop, int phase);

} // namespace mv::rig
