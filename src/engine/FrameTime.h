#pragma once

#include <cmath>

namespace mv {

inline constexpr int kFramesPerSecond = 60;

/// Seconds as frames. 0.1f is not exactly a tenth, so what is within a hair of a whole frame becomes one.
inline float toFrames(float seconds) {
    const float frames = seconds * kFramesPerSecond;
    const float whole = std::round(frames);
    return std::abs(frames - whole) < 0.001f ? whole : frames;
}

} // namespace mv
