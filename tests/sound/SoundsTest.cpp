/*
 * Checks the baked mp3 files as the game's mixer decodes them: loudness, length, uniqueness and,
 * for music, the seam where it loops. The decoded samples are shared by all tests through
 * allSounds, and only the loop test plays anything.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "engine/Files.h"
#include "sound/Mixer.h"

namespace mv::sound {

namespace {

namespace fs = std::filesystem;
using Sound = std::span<const float>;

// 44 frames, rounded down from 44.1.
constexpr std::size_t kMillisecond = Mixer::kRate / 1000;

// Decodes on the first call and keeps the result. A file that cannot be decoded stays in as an
// empty entry, which the length checks then catch.
const std::map<std::string, std::vector<float>>& allSounds() {
    static const auto sounds = [] {
        const Mixer mixer;
        std::map<std::string, std::vector<float>> decoded;
        for (const auto& file : fs::directory_iterator(BAKED_ASSETS))
            if (file.path().extension() == ".mp3") decoded[file.path().stem()] = mixer.decode(file);
        return decoded;
    }();
    return sounds;
}

double seconds(Sound sound) {
    return static_cast<double>(sound.size()) / Mixer::kRate;
}

// Relative to a full scale of 1.0, so 0.5 gives about -6. The sound must not be empty.
double peakDecibels(Sound sound) {
    const auto [low, high] = std::ranges::minmax(sound);
    return 20 * std::log10(std::max(-low, high));
}

/// The sharpest bend of the wave, which is where a click shows.
float sharpestBend(Sound sound) {
    float sharpest = 0;
    for (std::size_t i = 2; i < sound.size(); ++i)
        sharpest = std::max(sharpest, std::abs(sound[i] - 2 * sound[i - 1] + sound[i - 2]));
    return sharpest;
}

TEST(Sounds, EachIsAudibleAtOnceUnclippedAndItsOwn) {
    ASSERT_GT(allSounds().size(), 100u);
    std::map<std::vector<float>, std::string> seen;
    for (const auto& [name, samples] : allSounds()) {
        SCOPED_TRACE(name);
        // Must stop the test here, since taking the first 20 ms of a shorter sound would run past
        // its end.
        ASSERT_GT(samples.size(), 25 * kMillisecond);
        const double peak = peakDecibels(samples);
        EXPECT_LT(peak, -1);
        EXPECT_GT(peak, -20);
        EXPECT_GT(peakDecibels(Sound(samples).first(20 * kMillisecond)), peak - 40) << "starts late";
        // When the same samples are already there, emplace gives back the earlier entry, and the
        // names differ.
        EXPECT_EQ(seen.emplace(samples, name).first->second, name);
    }
}

TEST(Sounds, EachFitsTheTimeThatItHas) {
    struct Limit {
        const char* prefix;
        double shortest;
        double longest;
    };
    // The first row that matches holds.
    constexpr Limit kLimits[] = {
        {"bgm-win", 8, 18.8},                      // the story plays it as an effect, then as music
        {"bgm-", 30, 90},     {"mini-", 0.2, 0.8}, // the colour game's next call
        {"tu-", 0.4, 3},                           // the guide's next line
        {"hit", 0.05, 0.5},                        // a brawl's blows must not use up the channels
        {"punch", 0.05, 0.5}, {"", 0.02, 3.5},
    };
    for (const auto& sound : allSounds()) {
        // The empty prefix in the last row matches every name, so a row is always found. Narrower
        // prefixes must stand above wider ones, as "bgm-win" does above "bgm-".
        const auto* limit =
            std::ranges::find_if(kLimits, [&](Limit row) { return sound.first.starts_with(row.prefix); });
        EXPECT_GE(seconds(sound.second), limit->shortest) << sound.first;
        EXPECT_LT(seconds(sound.second), limit->longest) << sound.first;
    }
}

TEST(Sounds, MusicLoopsOnTheBarLineWithoutGapOrClick) {
    constexpr std::size_t kAround = 100 * kMillisecond;
    // Has to come before the mixer below: a first call makes a Mixer of its own, whose destructor
    // shuts SDL down.
    const auto& sounds = allSounds();
    const Mixer mixer;
    for (const auto& file : fs::directory_iterator(SOUND_SOURCES "/music")) {
        const std::string name = file.path().stem();
        SCOPED_TRACE(name);
        const Sound once = sounds.at(name);

        // The encoder's padding, left in, would add 25 ms or more.
        const std::string score = readFile(file).value();
        // Four beats to the bar: a tempo of 120 gives 2 seconds. std::remainder measures to the
        // nearest bar line, so ending early and ending late both count.
        const double bar = 4 * 60 / std::stod(score.substr(score.find("Q:1/4=") + 6));
        EXPECT_NEAR(std::remainder(seconds(once), bar), 0, 0.001);

        const auto heard = mixer.loop(fs::path(BAKED_ASSETS) / (name + ".mp3"), once.size() + kAround);
        const Sound secondTurn = Sound(heard).last(kAround);
        const auto alike = [](float a, float b) { return std::abs(a - b) < 0.001f; };
        EXPECT_TRUE(std::ranges::equal(secondTurn, once.first(kAround), alike));
        // The last two samples of the first turn and the first two of the second, so both bends
        // reach across the seam. They are measured against the sharpest bend in the music itself.
        EXPECT_LT(sharpestBend(Sound(heard).subspan(once.size() - 2, 4)), sharpestBend(secondTurn) / 4);
    }
}

} // namespace

} // namespace mv::sound
