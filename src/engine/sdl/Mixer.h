#pragma once

#include <map>
#include <vector>

#include "engine/Audio.h"
#include "engine/EffectMixer.h"
#include "engine/sdl/Handles.h"

namespace mv::sdl {

/// The sound card. The constructor throws when there is none.
class Mixer final : public Audio {
public:
    Mixer();
    ~Mixer() override;

    void preloadEffect(std::string_view name) override { effect(name); }
    SoundId playEffect(std::string_view name) override { return m_effectMixer.play(effect(name)); }
    void stopEffect(SoundId id) override { m_effectMixer.stop(id); }
    void stopAllEffects() override { m_effectMixer.stopAll(); }

    void preloadMusic(std::string_view name) override { music(name); }
    void playMusic(std::string_view name, Repeat repeat) override;
    void stopMusic() override { Mix_HaltMusic(); }
    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }

private:
    // A file that fails to load is remembered as empty, so that it is tried only once.
    std::span<const int16_t> effect(std::string_view name);
    Mix_Music* music(std::string_view name);

    Subsystem m_subsystem{SDL_INIT_AUDIO, "no audio"};
    std::map<std::string, std::vector<int16_t>, std::less<>> m_effects;
    std::map<std::string, Handle<Mix_Music>, std::less<>> m_tracks;
    EffectMixer m_effectMixer;
};

} // namespace mv::sdl
