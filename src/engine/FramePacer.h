#pragma once

#include <chrono>

#include "engine/FrameTime.h"

namespace mv {

/// Says how many logic frames are due, so that there are 60 a second whatever the display does.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall than this the game goes on from where it was, rather than racing to catch up.
    static constexpr int kMostCatchUp = 15;

    explicit FramePacer(Clock::time_point now) : m_start(now) {}

    int takeDueFrames(Clock::time_point now) {
        const int64_t due = std::chrono::floor<Frames>(now - m_start).count() + 1 - m_played;
        m_played += due;
        return due > kMostCatchUp ? 1 : static_cast<int>(due);
    }

    Clock::time_point nextFrameAt() const { return m_start + std::chrono::ceil<Clock::duration>(Frames(m_played)); }

private:
    using Frames = std::chrono::duration<int64_t, std::ratio<1, kFramesPerSecond>>;

    Clock::time_point m_start;
    int64_t m_played = 0;
};

} // namespace mv
