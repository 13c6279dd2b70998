// SoundKit: the few shapes every game sound is made of, built on the synth toolkit. A clip
// recipe is a handful of these laid out with synth::Add; loops are one Bed each.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/audio/Synth.h"

namespace sounds {

using eng::synth::Buffer;
using eng::synth::NoiseColor;
using eng::synth::Wave;

// A struck note gliding from `fromHz` to `toHz` and dying away over `seconds`.
Buffer Note(Wave wave, float seconds, float fromHz, float toHz);
// Struck notes one after another every `step` seconds, each ringing for `ring` (chimes, fanfares).
Buffer Arpeggio(Wave wave, std::initializer_list<float> hz, float step, float ring);
// A metal bell: inharmonic partials over `hz` that ring out (keys, coins).
Buffer Bell(float hz, float seconds);
// Noise through a band that sweeps from `fromHz` to `toHz`, struck and dying away
// (splashes, pops, swats, chops).
Buffer Burst(NoiseColor color, float seconds, uint64_t seed, float fromHz, float toHz, float q);
// A voiced sound: a buzzy tone gliding `fromHz` to `toHz` through a mouth-like band at
// `formantHz` (barks, cheers, giggles).
Buffer Voice(float seconds, float fromHz, float toHz, float formantHz);

// A steady working noise that loops without a seam: filtered noise, a motor tone under it
// and a stroke rhythm over both.
struct Bed {
    NoiseColor color = NoiseColor::Pink;
    uint64_t seed = 1;
    float bandHz = 1000.0f;  // centre of the noise band
    float q = 0.7f;
    float humHz = 0.0f;      // motor tone; 0 for none
    Wave humWave = Wave::Saw;
    float hum = 0.0f;        // its level against the noise
    float pulseHz = 0.0f;    // strokes a second; 0 for a steady sound
    float pulseDepth = 0.0f; // 0 steady .. 1 silent between strokes
    float pulseSharp = 1.0f; // higher makes shorter, harder strokes
};
inline constexpr float kLoopSeconds = 2.0f;
inline constexpr float kLoopCrossfade = 0.2f;
Buffer LoopBed(const Bed& bed);

}  // namespace sounds
