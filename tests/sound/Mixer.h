#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace mv::sound {

/// The game's mixer library on a sound card that runs as fast as it is fed. Sounds come back as their left channel.
class Mixer {
public:
    static constexpr int kRate = 44100;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// The file loaded as an effect; empty when it cannot be.
    std::vector<float> decode(const std::filesystem::path& file) const;

    /// The first `frames` that reach the sound card when the file loops as music.
    std::vector<float> loop(const std::filesystem::path& file, std::size_t frames) const;
};

} // namespace mv::sound
