#include "engine/EffectMixer.h"

#include <algorithm>
#include <cmath>

namespace mv {

namespace {
constexpr float kFullScale = 32768;
constexpr float kCeiling = 0.95f;
constexpr float kRecovery = 1.0f / 8000; // of the way back to full volume, each sample
} // namespace

SoundId EffectMixer::play(std::span<const int16_t> samples) {
    const std::lock_guard lock(m_mutex);
    const auto channel = std::ranges::find_if(m_channels, [](const Channel& each) { return each.rest.empty(); });
    if (channel == m_channels.end() || samples.empty()) return 0;
    *channel = {samples, ++m_lastId};
    return m_lastId;
}

void EffectMixer::stop(SoundId id) {
    const std::lock_guard lock(m_mutex);
    for (Channel& channel : m_channels) {
        if (channel.id == id) channel = {};
    }
}

void EffectMixer::stopAll() {
    const std::lock_guard lock(m_mutex);
    m_channels = {};
}

void EffectMixer::mix(std::span<float> stereo) {
    const std::lock_guard lock(m_mutex);
    for (Channel& channel : m_channels) {
        const size_t count = std::min(channel.rest.size(), stereo.size() / 2);
        for (size_t i = 0; i < 2 * count; ++i) stereo[i] += channel.rest[i / 2] / kFullScale;
        channel.rest = channel.rest.subspan(count);
    }
    limit(stereo);
}

/// Turns the volume down at once where it would clip, and lets it come back over a fraction of a second.
void EffectMixer::limit(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        m_gain += (1 - m_gain) * kRecovery;
        const float peak = std::max(std::abs(stereo[i]), std::abs(stereo[i + 1]));
        if (peak * m_gain > kCeiling) m_gain = kCeiling / peak;
        stereo[i] *= m_gain;
        stereo[i + 1] *= m_gain;
    }
}

} // namespace mv
