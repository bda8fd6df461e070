#include "tutorial/Gesture.h"

namespace mv::tutorial {

namespace {

constexpr int kMouthFrames = 5;
constexpr int kFingerFrames = 15;
constexpr int kLaughFrames = 6;
constexpr int kWaveFrames = 2;
constexpr int kSweepPoses = 4;

Face mouthAt(int tick) {
    if (tick % 15 == 0) return Face::Talk2;
    return tick % 10 == 0 ? Face::Talk1 : Face::Normal;
}

int swingAt(int tick, int frames) {
    if (tick % frames != 0) return 0;
    return tick % (2 * frames) == 0 ? 1 : -1;
}

} // namespace

void GestureClock::start(const Rhythm& rhythm) {
    m_rhythm = rhythm;
    m_iOwnerTick = 0;
    m_iOwnerSwapCnt = 0;
}

void GestureClock::count(Counted change) {
    if (m_rhythm.counted & change) ++m_iOwnerSwapCnt;
}

Beat GestureClock::step() {
    const int tick = ++m_iOwnerTick;
    if (tick == m_rhythm.cycle) m_iOwnerTick = 0;
    if (isOver()) return {};

    Beat beat;
    if (m_rhythm.talks && tick % kMouthFrames == 0) {
        beat.face = mouthAt(tick);
        count(BY_MOUTH);
    }
    const bool onFinger = tick % kFingerFrames == 0;
    if (onFinger) count(BY_FINGER);

    const int poses = tick / m_rhythm.poseFrames;
    const bool onPose = tick % m_rhythm.poseFrames == 0;
    if (onPose) count(BY_POSE);
    switch (m_rhythm.motion) {
        case Motion::Talk: break;
        case Motion::Laugh:
            if (onFinger) beat.face = Face::Smile;
            if (!onFinger) beat.swing = swingAt(tick, kLaughFrames);
            break;
        case Motion::Point:
            if (onPose) beat.pose = poses % 2;
            break;
        case Motion::Sweep:
            if (onPose) beat.pose = (poses - 1) % kSweepPoses;
            break;
        case Motion::Wave:
            if (tick % kMouthFrames != 0) beat.swing = swingAt(tick, kWaveFrames);
            break;
    }

    beat.ends = m_iOwnerSwapCnt >= m_rhythm.limit;
    if (beat.ends) m_iOwnerSwapCnt = -1;
    return beat;
}

} // namespace mv::tutorial
