/*
 * Provides the silent audio, which checks that the named files exist, and the switch to an
 * installed one.
 */
#include "engine/Audio.h"

#include <filesystem>

#include "engine/Assets.h"

namespace mv {

namespace {
Audio* installedAudio = nullptr;
}

SoundId SilentAudio::playEffect(std::string_view name) {
    check(name);
    if (onEffect) onEffect(name);
    return ++m_lastId;
}

void SilentAudio::playMusic(std::string_view name, Repeat) {
    check(name);
    music = name;
    musicPaused = false;
}

void SilentAudio::check(std::string_view name) {
    // Only files that were found are remembered, so a missing one is looked up again at each use.
    if (m_found.contains(name)) return;
    std::error_code error;
    if (std::filesystem::exists(assetPath(name), error)) {
        m_found.emplace(name);
    } else {
        reportMissing("sound", name);
    }
}

Audio& audio() {
    static SilentAudio silence;
    return installedAudio ? *installedAudio : silence;
}

void installAudio(Audio* audio) {
    // The pointer is kept without ownership, and null brings the silent audio back.
    installedAudio = audio;
}

} // namespace mv
