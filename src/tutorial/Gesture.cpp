/*
 * Turns a rhythm and a running frame count into beats that say which face, hand picture, pose or
 * swing is due in a frame. `start` sets the count of changes to zero, `step` moves one frame on
 * and adds the changes that the rhythm counts, and at the limit the gesture is over. Tick and
 * count are separate, so a new line can restart the count while the tick runs on.
 */
#include "tutorial/Gesture.h"

namespace mv::tutorial {

namespace {

constexpr int kMouthFrames = 5;
constexpr int kFingerFrames = 15;
constexpr int kLaughFrames = 6;
constexpr int kWaveFrames = 2;
constexpr int kSweepPoses = 4;

std::optional<Face> mouthAt(int tick) {
    // The longest period is tested first, since its ticks also fit the shorter ones: 30 divides by
    // 15, 10 and 5 and has to give Talk2.
    if (tick % 15 == 0) return Face::Talk2;
    if (tick % 10 == 0) return Face::Talk1;
    if (tick % kMouthFrames == 0) return Face::Normal;
    return std::nullopt;
}

int swingAt(int tick, int frames) {
    // The sign alternates: with 6 frames, tick 6 gives -1, 12 gives 1, 18 gives -1, and the ticks
    // between give 0.
    if (tick % frames != 0) return 0;
    return tick % (2 * frames) == 0 ? 1 : -1;
}

} // namespace

void GestureClock::start(const Rhythm& rhythm, std::optional<int> tick) {
    m_rhythm = rhythm;
    if (tick) m_iOwnerTick = *tick;
    m_iOwnerSwapCnt = 0;
}

void GestureClock::count(Counted change) {
    if (m_rhythm.counted & change) ++m_iOwnerSwapCnt;
}

std::optional<Face> GestureClock::mouthOnce() {
    const std::optional<Face> face = mouthAt(m_iOwnerTick);
    if (face) ++m_iOwnerSwapCnt;
    return face;
}

Beat GestureClock::step() {
    const int tick = ++m_iOwnerTick;
    // The tick has already moved on, so it keeps running after the end, but the beat is empty.
    if (isOver()) return {};

    Beat beat{.tick = tick};
    if (m_rhythm.talks) {
        beat.face = mouthAt(tick);
        if (beat.face) count(BY_MOUTH);
    }
    const bool onFinger = tick % kFingerFrames == 0;
    const int poses = tick / m_rhythm.poseFrames;
    const bool onPose = tick % m_rhythm.poseFrames == 0;
    if (onPose) count(BY_POSE);
    switch (m_rhythm.motion) {
        case Motion::Talk: break;
        case Motion::Laugh:
            // A smile takes the place of a swing due in the same frame, as at tick 30.
            if (onFinger) {
                beat.face = Face::Smile;
                count(BY_FINGER);
            } else {
                beat.swing = swingAt(tick, kLaughFrames);
            }
            break;
        case Motion::Point:
            beat.finger = onFinger;
            if (onFinger) count(BY_FINGER);
            if (onPose) beat.pose = poses % 2;
            break;
        case Motion::Sweep:
            beat.finger = onFinger;
            if (onFinger) count(BY_FINGER);
            // With 10 frames to a pose, ticks 10, 20, 30 and 40 give poses 0 to 3; the cycle of 40
            // then starts over.
            if (onPose) beat.pose = (poses - 1) % kSweepPoses;
            break;
        case Motion::Wave:
            beat.openHand = tick % kMouthFrames == 0 && tick % (2 * kMouthFrames) != 0;
            if (tick % kMouthFrames != 0) beat.swing = swingAt(tick, kWaveFrames);
            break;
    }
    if (tick == m_rhythm.cycle) m_iOwnerTick = 0;

    beat.ends = m_iOwnerSwapCnt >= m_rhythm.limit;
    // The value -1 is what `isOver` looks for; `start` or `prolong` sets it back to 0.
    if (beat.ends) m_iOwnerSwapCnt = -1;
    return beat;
}

} // namespace mv::tutorial
