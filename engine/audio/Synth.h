// Synth: a small toolkit for making every sound of the game in code. A sound is a mono float
// buffer at the clip sample rate: start from oscillators and noise, shape it with envelopes
// and filters, lay the parts out with the mixing helpers, then make a clip of it with
// AudioClip::Mono. Everything is deterministic (noise takes a seed), so a recipe always makes
// the same clip.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace eng::synth {

using Buffer = std::vector<float>;

inline constexpr int kSampleRate = AudioClip::kSampleRate;

// How many samples `seconds` take (rounded; never negative).
size_t Frames(float seconds);

// A parameter that is either fixed or follows a curve, one value per sample (a Ramp, an
// envelope, an oscillator used as a modulator). Past the end of a curve its last value holds.
// It only borrows the curve: pass it straight into the call that uses it.
class Control {
public:
    Control(float value) : value_(value) {}
    Control(std::span<const float> curve) : curve_(curve), value_(curve.empty() ? 0.0f : curve.back()) {}
    Control(const Buffer& curve) : Control(std::span<const float>(curve)) {}
    float operator[](size_t i) const { return i < curve_.size() ? curve_[i] : value_; }

private:
    std::span<const float> curve_;
    float value_;
};

// ---- Sources -------------------------------------------------------------------------------

enum class Wave { Sine, Square, Saw, Triangle };

// A tone of `seconds` at `hz` (fixed, or a curve for sweeps and vibrato), peak 1, starting at
// phase 0. Square and saw are band-limited so high sweeps do not alias into whistles.
Buffer Oscillator(Wave wave, float seconds, Control hz);

enum class NoiseColor {
    White,  // flat: hiss, sprays, pops
    Pink,   // equal power per octave: running water, rain, crowds
    Brown,  // deep rumble: motors, scraping
};

// Noise of peak 1. The same seed gives the same samples.
Buffer Noise(NoiseColor color, float seconds, uint64_t seed);

// ---- Curves and envelopes (values to multiply by, or to steer a Control) --------------------

enum class Curve {
    Linear,
    Exponential,  // even steps in pitch or loudness; an end at or below zero counts as -100 dB
};

// From `from` at the first sample to exactly `to` at the last.
Buffer Ramp(float seconds, float from, float to, Curve curve = Curve::Linear);

// Rises from 0 to 1, falls to `sustainLevel`, holds it, then falls to exactly 0 at the end.
Buffer Adsr(float attack, float decay, float sustainLevel, float sustainSeconds, float release);

// ---- Shaping and mixing ---------------------------------------------------------------------

// Multiplies sample by sample (an envelope, a tremolo); past the end of `by` the signal is
// silenced, as an envelope that has ended.
void Multiply(Buffer& signal, std::span<const float> by);
void Gain(Buffer& signal, float gain);
// Scales so the loudest sample reaches `peak`; silence stays silent.
void Normalize(Buffer& signal, float peak = 1.0f);
void FadeIn(Buffer& signal, float seconds);
void FadeOut(Buffer& signal, float seconds);

// Mixes `sound` into `into` starting `atSeconds` in, growing `into` as needed. This is how
// parts are layered and sequenced.
void Add(Buffer& into, std::span<const float> sound, float atSeconds = 0.0f, float gain = 1.0f);

// Makes the buffer loop without a click: its last `seconds` are crossfaded (at equal power,
// so noise keeps its loudness) into its start and then cut off, so the end runs straight on
// into the beginning. The buffer gets shorter by that much.
void LoopCrossfade(Buffer& signal, float seconds);

// ---- Filters (in place) ---------------------------------------------------------------------

// One-pole, 6 dB per octave: gentle darkening or thinning.
void LowPass(Buffer& signal, Control cutoffHz);
void HighPass(Buffer& signal, Control cutoffHz);
// Biquad band-pass with 0 dB at the centre; a higher q is a narrower band (whistles, formants).
void BandPass(Buffer& signal, Control centreHz, float q);
// Biquad low-pass, 12 dB per octave; q above 0.7 rings at the cutoff (sweeps, wah, motors).
void ResonantLowPass(Buffer& signal, Control cutoffHz, float q);

}  // namespace eng::synth
