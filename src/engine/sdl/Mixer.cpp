#include "engine/sdl/Mixer.h"

#include "engine/Assets.h"

namespace mv::sdl {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;

/// A file that fails to load is remembered as null, so that it is tried only once.
template <typename Library, typename Load>
auto* findOrLoad(Library& library, std::string_view name, Load load) {
    auto found = library.find(name);
    if (found == library.end()) {
        found = library.emplace(name, load(assetPath(name).c_str())).first;
        if (!found->second) reportMissing("sound", name);
    }
    return found->second.get();
}

void limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

} // namespace

Mixer::Mixer() {
    // Floats add up without clipping, which leaves a loud brawl to the limiter.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) != 0) fail("no audio device");
    Mix_AllocateChannels(kChannels);
    Mix_SetPostMix(limit, &m_limiter);
    installAudio(this);
}

Mixer::~Mixer() {
    installAudio(nullptr);
    m_effects.clear();
    m_tracks.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

SoundId Mixer::playEffect(std::string_view name) {
    Mix_Chunk* chunk = effect(name);
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
    if (channel < 0) return 0;
    return m_lastOnChannel[channel] = ++m_lastId;
}

void Mixer::stopEffect(SoundId id) {
    for (int channel = 0; id != 0 && channel < kChannels; ++channel) {
        if (m_lastOnChannel[channel] == id) Mix_HaltChannel(channel);
    }
}

void Mixer::playMusic(std::string_view name, Repeat repeat) {
    Mix_HaltMusic();
    Mix_ResumeMusic();
    if (Mix_Music* track = music(name)) Mix_PlayMusic(track, repeat == Repeat::Loop ? -1 : 0);
}

Mix_Chunk* Mixer::effect(std::string_view name) {
    return findOrLoad(m_effects, name, [](const char* path) { return Mix_LoadWAV(path); });
}

Mix_Music* Mixer::music(std::string_view name) {
    return findOrLoad(m_tracks, name, Mix_LoadMUS);
}

} // namespace mv::sdl
