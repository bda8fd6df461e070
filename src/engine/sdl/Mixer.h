#pragma once

#include <array>
#include <map>

#include "engine/Audio.h"
#include "engine/Limiter.h"
#include "engine/sdl/Handles.h"

namespace mv::sdl {

/// The sound card. The constructor throws when there is none.
class Mixer final : public Audio {
public:
    Mixer();
    ~Mixer() override;

    void preloadEffect(std::string_view name) override { effect(name); }
    SoundId playEffect(std::string_view name) override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override { Mix_HaltChannel(-1); }

    void preloadMusic(std::string_view name) override { music(name); }
    void playMusic(std::string_view name, Repeat repeat) override;
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

private:
    static constexpr int kChannels = 32;

    template <typename T>
    using Library = std::map<std::string, Handle<T>, std::less<>>;

    Mix_Chunk* effect(std::string_view name);
    Mix_Music* music(std::string_view name);

    Subsystem m_subsystem{SDL_INIT_AUDIO, "no audio"};
    Library<Mix_Chunk> m_effects;
    Library<Mix_Music> m_tracks;
    std::array<SoundId, kChannels> m_lastOnChannel{};
    SoundId m_lastId = 0;
    Limiter m_limiter; // belongs to the audio thread
};

} // namespace mv::sdl
