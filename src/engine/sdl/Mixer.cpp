/*
 * Opens the sound card as 44100 Hz stereo float and feeds it along two paths: SDL_mixer plays the
 * music, and a post-mix callback lets m_effectMixer add the effects to the finished stream. Files
 * of both kinds are loaded on first use and kept by name.
 */
#include "engine/sdl/Mixer.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/WorkLog.h"

namespace mv::sdl {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

std::span<float> asSamples(Uint8* bytes, size_t count) {
    return {reinterpret_cast<float*>(bytes), count / sizeof(float)};
}

// Mix_LoadWAV converts to the format of the open device, so the bytes are stereo floats only once
// the constructor has opened it. A pair of 0.5 and 0.25 averages to 0.375 and is stored as 12287.
std::vector<int16_t> decodeToMono(const std::string& path) {
    const Handle<Mix_Chunk> chunk{Mix_LoadWAV(path.c_str())};
    if (!chunk) return {};

    const std::span<const float> stereo = asSamples(chunk->abuf, chunk->alen);
    std::vector<int16_t> mono(stereo.size() / 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        mono[i] = static_cast<int16_t>(std::clamp((stereo[2 * i] + stereo[2 * i + 1]) / 2, -1.0f, 1.0f) * INT16_MAX);
    }
    return mono;
}

void addEffects(void* effects, Uint8* stream, int bytes) {
    static_cast<EffectMixer*>(effects)->mix(asSamples(stream, bytes));
}

} // namespace

Mixer::Mixer() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) != 0) fail("no audio device");
    Mix_SetPostMix(addEffects, &m_effectMixer);
    installAudio(this);
}

Mixer::~Mixer() {
    installAudio(nullptr);
    // The audio thread calls into m_effectMixer, so the callback goes before that member does.
    Mix_SetPostMix(nullptr, nullptr);
    // Members outlive this body, so the tracks are freed by hand while SDL_mixer is still open.
    m_tracks.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::playMusic(std::string_view name, Repeat repeat) {
    const TimedWork starting(Work::Music, name);
    Mix_HaltMusic();
    Mix_ResumeMusic();
    if (Mix_Music* track = music(name)) Mix_PlayMusic(track, repeat == Repeat::Loop ? -1 : 0);
}

// The span stays valid while the cache grows: map nodes do not move, and no entry is erased.
std::span<const int16_t> Mixer::effect(std::string_view name) {
    auto found = m_effects.find(name);
    if (found == m_effects.end()) {
        const TimedWork decoding(Work::Sound, name);
        found = m_effects.emplace(name, decodeToMono(assetPath(name))).first;
        if (found->second.empty()) reportMissing("sound", name);
    }
    return found->second;
}

Mix_Music* Mixer::music(std::string_view name) {
    auto found = m_tracks.find(name);
    if (found == m_tracks.end()) {
        const TimedWork opening(Work::Music, name);
        found = m_tracks.emplace(name, Mix_LoadMUS(assetPath(name).c_str())).first;
        if (!found->second) reportMissing("music", name);
    }
    return found->second.get();
}

} // namespace mv::sdl
