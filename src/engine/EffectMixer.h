#pragma once

#include <array>
#include <mutex>
#include <span>

#include "engine/Audio.h"

namespace mv {

/// Adds the playing effects to the music and keeps the sum from clipping. `mix` may run on another thread.
///
/// Effects are held as 16-bit mono, a quarter of what they would take in the sound card's own format.
class EffectMixer {
public:
    static constexpr int kChannels = 32;

    /// The samples must outlive their playing. 0 when no channel is free.
    SoundId play(std::span<const int16_t> samples);
    void stop(SoundId id);
    void stopAll();

    void mix(std::span<float> stereo);

private:
    struct Channel {
        std::span<const int16_t> rest; ///< empty when it is free
        SoundId id = 0;
    };

    void limit(std::span<float> stereo);

    std::mutex m_mutex;
    std::array<Channel, kChannels> m_channels;
    SoundId m_lastId = 0;
    float m_gain = 1;
};

} // namespace mv
