/*
 * Does the arithmetic on buffers of samples: mixing, trimming, levelling, fading, looping,
 * changing speed and making noise. The functions keep no state between calls. trimToPeak and level
 * both measure with peakOf, which throws on near silence, so neither divides by zero. glide and
 * wind follow curves of evenly spaced points, read through along.
 */
#include "Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace mv::sound {

namespace {

constexpr float kCeiling = -3;     // dBFS; the mp3 encoder overshoots by up to 2 dB
constexpr float kInaudible = -46;  // dB below a sound's own peak
constexpr float kSilence = -90;    // dBFS
constexpr float kAttack = 0.0005f; // seconds
constexpr float kRelease = 0.01f;
constexpr float kLowestHertz = 35;
constexpr float kWindDamping = 0.45f;

float gainOf(float decibels) {
    return std::pow(10.f, decibels / 20);
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    if (peak < gainOf(kSilence)) throw std::runtime_error("makes no sound");
    return peak;
}

void scale(Samples& samples, float gain) {
    for (float& sample : samples) sample *= gain;
}

// Interpolates between neighbouring points and holds the last one. There must be at least one
// point, and position must stay below their number. Through along, {0, 12} at progress 0.25 gives
// 3.
float valueAt(std::span<const float> points, double position) {
    const auto index = static_cast<std::size_t>(position);
    const float next = points[std::min(index + 1, points.size() - 1)];
    return std::lerp(points[index], next, static_cast<float>(position - index));
}

float along(std::span<const float> points, double progress) {
    return valueAt(points, progress * (points.size() - 1));
}

} // namespace

std::size_t framesIn(double seconds) {
    return std::lround(seconds * kRate);
}

void mixInto(Samples& mix, const Samples& layer, std::size_t offset) {
    mix.resize(std::max(mix.size(), offset + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i) mix[offset + i] += layer[i];
}

void trimToPeak(Samples& samples, float decibels) {
    const float peak = peakOf(samples);
    // The floor is about 1/200 of the peak: a peak of 0.5 drops ends below 0.0025. The peak itself
    // lies above it, so something remains.
    const auto audible = [floor = peak * gainOf(kInaudible)](float sample) { return std::abs(sample) > floor; };
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
    scale(samples, gainOf(decibels) / peak);
}

void level(Samples& samples, float decibels, std::size_t window) {
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    const float headroom = gainOf(kCeiling) / peakOf(samples);
    // A sound shorter than the window is still averaged over all of it, as if silence followed.
    // The lower gain wins: with a peak of 0.5 it stays under 1.42.
    scale(samples, std::min<float>(gainOf(decibels) / std::sqrt(loudest / window), headroom));
}

void removeRumble(Samples& samples) {
    float rumble = 0;
    for (float& sample : samples) {
        // A low-pass follows the slow part, moving by about 0.005 of the difference each step. It
        // has one state, so interleaved channels would leak into each other.
        rumble += 2 * std::numbers::pi_v<float> * kLowestHertz / kRate * (sample - rumble);
        sample -= rumble;
    }
}

void shape(Samples& samples, Envelope envelope) {
    const auto length = static_cast<float>(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The fade in takes about 22 samples and the fade out 441, so the first sample becomes 0.
        const float edge = std::min({1.f, i / (kAttack * kRate), (length - i) / (kRelease * kRate)});
        samples[i] *= edge * envelope(i / length);
    }
}

void wrapRound(Samples& samples, std::size_t length) {
    // The length must not be 0, and for interleaved stereo it must be even, or left would land on
    // right.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

Samples glide(const Samples& samples, std::span<const float> semitones) {
    Samples played;
    // Twelve semitones double the step and so halve the length; negative ones lengthen it.
    // Progress is measured in the source, not in the output.
    for (double head = 0; head < samples.size(); head += std::exp2(along(semitones, head / samples.size()) / 12))
        played.push_back(valueAt(samples, head));
    return played;
}

Samples wind(double seconds, std::span<const float> hertz) {
    Samples samples(framesIn(seconds));
    // Seeded by the length, so the same duration gives the same noise.
    std::minstd_rand noise(samples.size());
    float low = 0;
    float band = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A state-variable filter, which is stable up to a sixth of the sample rate.
        const float centre = std::min(along(hertz, static_cast<double>(i) / samples.size()), kRate / 6.f);
        const float tuning = 2 * std::sin(std::numbers::pi_v<float> * centre / kRate);
        const float white = 2.f * noise() / static_cast<float>(std::minstd_rand::max()) - 1;
        low += tuning * band;
        band += tuning * (white - low - kWindDamping * band);
        samples[i] = band / 4;
    }
    return samples;
}

} // namespace mv::sound
