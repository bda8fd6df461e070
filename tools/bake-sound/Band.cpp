#include "Band.h"

#include <array>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fluidsynth.h>

namespace mv::sound {

namespace {

constexpr int kBlock = 512; // frames

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct Synth {
    explicit Synth(bool reverb) {
        // The library sets itself up with its first synthesizer, and not in a thread-safe way.
        static std::mutex setUp;
        const std::scoped_lock lock(setUp);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr); // or it mourns every font that it gives back
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", kRate);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.reverb.active", reverb);
        synth.reset(new_fluid_synth(settings.get()));
    }

    Owned<fluid_settings_t> settings{nullptr, delete_fluid_settings};
    Owned<fluid_synth_t> synth{nullptr, delete_fluid_synth};
};

// Loading the font takes far longer than playing a phrase on it, so it is loaded once and lent out.
fluid_sfont_t* loadedFont(const std::filesystem::path& path) {
    thread_local const Synth owner(false);
    fluid_synth_t* synth = owner.synth.get();
    if (fluid_synth_sfcount(synth) == 0 && fluid_synth_sfload(synth, path.c_str(), false) == FLUID_FAILED)
        throw std::runtime_error("cannot load " + path.string());
    return fluid_synth_get_sfont(synth, 0);
}

Samples record(fluid_synth_t* synth, const std::string& midi) {
    const Owned<fluid_player_t> player(new_fluid_player(synth), delete_fluid_player);
    fluid_player_add_mem(player.get(), midi.data(), midi.size());
    fluid_player_play(player.get());
    Samples stereo;
    // The player goes on until the last note has died away, and two seconds more.
    while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) {
        std::array<float, 2 * kBlock> block;
        fluid_synth_write_float(synth, kBlock, block.data(), 0, 2, block.data(), 1, 2);
        stereo.insert(stereo.end(), block.begin(), block.end());
    }
    return stereo;
}

} // namespace

Samples playMidi(const std::string& midi, const std::filesystem::path& soundFont, int channels) {
    // A fresh synthesizer for every take, so that none depends on the one before.
    const Synth take(channels == 2);
    const auto giveBack = [&](fluid_sfont_t* font) { fluid_synth_remove_sfont(take.synth.get(), font); };
    const std::unique_ptr<fluid_sfont_t, decltype(giveBack)> font(loadedFont(soundFont), giveBack);
    fluid_synth_add_sfont(take.synth.get(), font.get());

    const Samples stereo = record(take.synth.get(), midi);
    if (channels == 2) return stereo;
    Samples mono(stereo.size() / 2);
    for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = (stereo[2 * i] + stereo[2 * i + 1]) / 2;
    return mono;
}

} // namespace mv::sound
