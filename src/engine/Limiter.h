#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace mv {

/// Turns a stereo mix down at once where it would clip, and lets it come back over a fraction of a second.
class Limiter {
public:
    static constexpr float kCeiling = 0.95f;

    void process(std::span<float> interleaved) {
        for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
            m_gain += (1 - m_gain) * kRecovery;
            const float peak = std::max(std::abs(interleaved[i]), std::abs(interleaved[i + 1]));
            if (peak * m_gain > kCeiling) m_gain = kCeiling / peak;
            interleaved[i] *= m_gain;
            interleaved[i + 1] *= m_gain;
        }
    }

private:
    static constexpr float kRecovery = 1.0f / 8000; // of the way back to full volume, each sample

    float m_gain = 1;
};

} // namespace mv
