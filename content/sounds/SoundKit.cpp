#include "content/sounds/SoundKit.h"

#include <cmath>
#include <numbers>

namespace sounds {

namespace synth = eng::synth;

namespace {
// A quick rise (no click at the start) and an exponential fall to silence.
Buffer Strike(float seconds) {
    Buffer env = synth::Ramp(seconds, 1.0f, 0.0f, synth::Curve::Exponential);
    synth::FadeIn(env, 0.004f);
    return env;
}
}  // namespace

Buffer Note(Wave wave, float seconds, float fromHz, float toHz) {
    Buffer tone = synth::Oscillator(wave, seconds, synth::Ramp(seconds, fromHz, toHz, synth::Curve::Exponential));
    synth::Multiply(tone, Strike(seconds));
    return tone;
}

Buffer Arpeggio(Wave wave, std::initializer_list<float> hz, float step, float ring) {
    Buffer out;
    float at = 0.0f;
    for (float f : hz) {
        synth::Add(out, Note(wave, ring, f, f), at);
        at += step;
    }
    return out;
}

Buffer Bell(float hz, float seconds) {
    // Partial ratios of a small struck bar: not harmonic, which is what makes it sound metal.
    static constexpr float kRatios[] = {1.0f, 2.76f, 5.40f, 8.93f};
    Buffer out;
    float gain = 1.0f;
    for (float ratio : kRatios) {
        synth::Add(out, Note(Wave::Sine, seconds / ratio * 1.5f, hz * ratio, hz * ratio), 0.0f, gain);
        gain *= 0.5f;
    }
    return out;
}

Buffer Burst(NoiseColor color, float seconds, uint64_t seed, float fromHz, float toHz, float q) {
    Buffer noise = synth::Noise(color, seconds, seed);
    synth::BandPass(noise, synth::Ramp(seconds, fromHz, toHz, synth::Curve::Exponential), q);
    synth::Multiply(noise, Strike(seconds));
    synth::Normalize(noise);
    return noise;
}

Buffer Voice(float seconds, float fromHz, float toHz, float formantHz) {
    Buffer tone = synth::Oscillator(Wave::Saw, seconds, synth::Ramp(seconds, fromHz, toHz, synth::Curve::Exponential));
    synth::BandPass(tone, formantHz, 1.5f);
    synth::Multiply(tone, synth::Adsr(0.01f, 0.05f, 0.7f, seconds - 0.1f, 0.04f));
    synth::Normalize(tone);
    return tone;
}

Buffer LoopBed(const Bed& bed) {
    const float seconds = kLoopSeconds + kLoopCrossfade;
    // Whole cycles of the hum and the strokes over the loop, so the crossfaded stretch meets
    // itself in step instead of smearing a stroke or beating the motor.
    auto whole = [](float hz) { return std::round(hz * kLoopSeconds) / kLoopSeconds; };

    Buffer out = synth::Noise(bed.color, seconds, bed.seed);
    synth::BandPass(out, bed.bandHz, bed.q);
    synth::Normalize(out);
    if (bed.humHz > 0.0f) {
        Buffer hum = synth::Oscillator(bed.humWave, seconds, whole(bed.humHz));
        synth::LowPass(hum, bed.humHz * 6.0f);
        synth::Normalize(hum);
        synth::Add(out, hum, 0.0f, bed.hum);
    }
    if (bed.pulseHz > 0.0f) {
        const float hz = whole(bed.pulseHz);
        Buffer strokes(out.size());
        for (size_t i = 0; i < strokes.size(); ++i) {
            const float t = static_cast<float>(i) / synth::kSampleRate;
            const float shape = std::pow(0.5f + 0.5f * std::sin(2.0f * std::numbers::pi_v<float> * hz * t), bed.pulseSharp);
            strokes[i] = 1.0f - bed.pulseDepth + bed.pulseDepth * shape;
        }
        synth::Multiply(out, strokes);
    }
    synth::LoopCrossfade(out, kLoopCrossfade);
    synth::Normalize(out, 0.8f);
    return out;
}

}  // namespace sounds
