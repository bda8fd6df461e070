#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace mv::sound {

constexpr int kRate = 44100;

/// Full scale is 1. Effects are mono; music is stereo, interleaved.
using Samples = std::vector<float>;

/// How loud a sound is at a point of its length, 0 to 1.
using Envelope = float (*)(float progress);

std::size_t framesIn(double seconds);

/// Adds `layer` at `offset`, lengthening the mix where needed.
void mixInto(Samples& mix, const Samples& layer, std::size_t offset);

/// Scales to a peak of `decibels` and drops the silence at both ends. Throws when there is only silence.
void trimToPeak(Samples& samples, float decibels);

/// Scales the loudest stretch of `window` samples to `decibels` RMS, or as near as the headroom allows.
void level(Samples& samples, float decibels, std::size_t window);

/// Takes out what lies below hearing and would only use up headroom.
void removeRumble(Samples& samples);

/// Applies the envelope and rounds both ends off, so that neither clicks.
void shape(Samples& samples, Envelope envelope);

/// Lays whatever rings on after `length` over the beginning, where a loop would play it.
void wrapRound(Samples& samples, std::size_t length);

/// Plays like a tape whose speed moves evenly through the given transpositions.
Samples glide(const Samples& samples, std::span<const float> semitones);

/// Rushing air: noise through a resonance that moves evenly through the given frequencies.
Samples wind(double seconds, std::span<const float> hertz);

} // namespace mv::sound
