/*
 * Runs SDL_mixer on SDL's disk driver with /dev/null as its target, so no sound hardware is
 * needed. Effects are converted in one go by decode, while loop plays music and collects what the
 * audio thread mixes, with Recording shared between the two threads until `done` is set.
 */
#include "sound/Mixer.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_mixer.h>

namespace mv::sound {

namespace {

// Expects interleaved stereo floats, the format the constructor opens: of four values, 0 and 2 are
// kept.
void appendLeft(std::vector<float>& samples, const Uint8* stream, std::size_t bytes) {
    const auto* values = reinterpret_cast<const float*>(stream);
    for (std::size_t i = 0; i < bytes / sizeof(float); i += 2) samples.push_back(values[i]);
}

struct Recording {
    std::size_t wanted;
    std::vector<float> samples;
    std::atomic<bool> done = false;
};

void record(void* context, Uint8* stream, int bytes) {
    auto& recording = *static_cast<Recording*>(context);
    // Buffers mixed before the music starts are dropped, so the recording has no silence in front.
    if (recording.done || (recording.samples.empty() && !Mix_PlayingMusic())) return;
    appendLeft(recording.samples, stream, bytes);
    recording.done = recording.samples.size() >= recording.wanted;
}

} // namespace

Mixer::Mixer() {
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    // One millisecond a buffer, where 8192 frames would last 186 ms in real time.
    SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    if (Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 8192, nullptr, 0) != 0) throw std::runtime_error(Mix_GetError());
}

Mixer::~Mixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

std::vector<float> Mixer::decode(const std::filesystem::path& file) const {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    std::vector<float> samples;
    if (chunk) appendLeft(samples, chunk->abuf, chunk->alen);
    return samples;
}

std::vector<float> Mixer::loop(const std::filesystem::path& file, std::size_t frames) const {
    const std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music(Mix_LoadMUS(file.c_str()), Mix_FreeMusic);
    if (!music) throw std::runtime_error(Mix_GetError());
    Recording recording{frames};
    Mix_SetPostMix(record, &recording);
    if (Mix_PlayMusic(music.get(), -1) == 0)
        while (!recording.done) SDL_Delay(1);
    // Unhooks the callback before `recording`, which lives on this stack, goes away.
    Mix_SetPostMix(nullptr, nullptr);
    // Whole buffers were appended, so the surplus is cut off.
    recording.samples.resize(frames);
    return std::move(recording.samples);
}

} // namespace mv::sound
