#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace mv {

/// Names a playing effect; 0 names none.
using SoundId = uint32_t;

/// Effects, and one channel of music, by file name: `audio().playEffect("button.mp3")`.
class Audio {
public:
    enum class Repeat { Once, Loop };

    virtual ~Audio() = default;

    /// Spares the first `playEffect` the decoding. Harmless to repeat.
    virtual void preloadEffect(std::string_view name) = 0;
    /// Effects overlap, also with themselves. One is dropped when no channel is free.
    virtual SoundId playEffect(std::string_view name) = 0;
    /// Harmless for 0 and for an effect that has ended.
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;

    virtual void preloadMusic(std::string_view name) = 0;
    /// Replaces what is playing or paused.
    virtual void playMusic(std::string_view name, Repeat repeat) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
};

/// Plays nothing, but still reports missing files and shows what would be heard.
class SilentAudio : public Audio {
public:
    std::function<void(std::string_view name)> onEffect;
    std::string music; ///< empty when stopped
    bool musicPaused = false;

    void preloadEffect(std::string_view name) override { check(name); }
    SoundId playEffect(std::string_view name) override;
    void stopEffect(SoundId) override {}
    void stopAllEffects() override {}

    void preloadMusic(std::string_view name) override { check(name); }
    void playMusic(std::string_view name, Repeat repeat) override;
    void stopMusic() override { music.clear(); }
    void pauseMusic() override { musicPaused = true; }
    void resumeMusic() override { musicPaused = false; }

private:
    void check(std::string_view name);

    std::set<std::string, std::less<>> m_found;
    SoundId m_lastId = 0;
};

/// Silent until something else is installed.
Audio& audio();
void installAudio(Audio* audio);

} // namespace mv
