// Synth: oscillators, noise, envelopes, mixing helpers and filters on mono float buffers.
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace eng::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Smooths the jump of a saw or square over one sample either side of it (polyBLEP), which
// removes most of the aliasing a naive jump makes. `t` is the phase in [0, 1), `dt` the phase
// step per sample.
double Blep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

// Each wave starts at zero where it can (the square cannot), so a sound does not begin with a click.
double WaveAt(Wave wave, double t, double dt) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * t);
        case Wave::Square:
            return (t < 0.5 ? 1.0 : -1.0) + Blep(t, dt) - Blep(Wrap(t + 0.5), dt);
        case Wave::Saw: {
            const double s = Wrap(t + 0.5);
            return 2.0 * s - 1.0 - Blep(s, dt);
        }
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(Wrap(t + 0.25) - 0.5);
    }
    return 0.0;
}

// Keeps a filter frequency where the maths holds.
double ClampHz(float hz) { return std::clamp(static_cast<double>(hz), 1.0, 0.49 * kSampleRate); }

enum class FilterKind { LowPass, HighPass, BandPass };

// First-order low- or high-pass made with the bilinear transform, so the cutoff lands where it
// is asked for even close to the highest frequency a clip can hold.
void FirstOrder(Buffer& signal, FilterKind kind, Control hz) {
    double b0 = 0, b1 = 0, a1 = 0;
    double lastHz = -1.0;
    double x1 = 0.0, y1 = 0.0;
    for (size_t i = 0; i < signal.size(); ++i) {
        const double f = ClampHz(hz[i]);
        if (f != lastHz) {
            lastHz = f;
            const double k = std::tan(std::numbers::pi * f / kSampleRate);
            const double norm = 1.0 / (1.0 + k);
            b0 = kind == FilterKind::LowPass ? k * norm : norm;
            b1 = kind == FilterKind::LowPass ? k * norm : -norm;
            a1 = (k - 1.0) * norm;
        }
        const double x = signal[i];
        const double y = b0 * x + b1 * x1 - a1 * y1;
        x1 = x;
        y1 = y;
        signal[i] = static_cast<float>(y);
    }
}

// Second-order band-pass or low-pass sections, from the well-known audio-EQ cookbook formulas.
void Biquad(Buffer& signal, FilterKind kind, Control hz, float q) {
    const double alphaScale = 1.0 / (2.0 * std::max(0.1, static_cast<double>(q)));
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double lastHz = -1.0;
    double z1 = 0.0, z2 = 0.0;  // transposed direct form II state
    for (size_t i = 0; i < signal.size(); ++i) {
        const double f = ClampHz(hz[i]);
        if (f != lastHz) {  // a fixed frequency computes its coefficients once
            lastHz = f;
            const double w = kTwoPi * f / kSampleRate;
            const double cosW = std::cos(w);
            const double alpha = std::sin(w) * alphaScale;
            const double a0 = 1.0 + alpha;
            if (kind == FilterKind::BandPass) {
                b0 = alpha / a0;
                b1 = 0.0;
                b2 = -alpha / a0;
            } else {
                b0 = (1.0 - cosW) / 2.0 / a0;
                b1 = (1.0 - cosW) / a0;
                b2 = b0;
            }
            a1 = -2.0 * cosW / a0;
            a2 = (1.0 - alpha) / a0;
        }
        const double x = signal[i];
        const double y = b0 * x + z1;
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        signal[i] = static_cast<float>(y);
    }
}

}  // namespace

size_t Frames(float seconds) {
    if (!(seconds > 0.0f)) return 0;
    return static_cast<size_t>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

Buffer Oscillator(Wave wave, float seconds, Control hz) {
    Buffer out(Frames(seconds));
    double phase = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double dt = std::max(0.0, static_cast<double>(hz[i])) / kSampleRate;
        out[i] = static_cast<float>(WaveAt(wave, phase, dt));
        phase = Wrap(phase + dt);
    }
    return out;
}

Buffer Noise(NoiseColor color, float seconds, uint64_t seed) {
    Random random(seed);
    Buffer out(Frames(seconds));
    switch (color) {
        case NoiseColor::White:
            for (float& s : out) s = random.Range(-1.0f, 1.0f);
            return out;
        case NoiseColor::Pink: {
            // White noise through a bank of leaky integrators whose sum falls 3 dB per octave
            // (Paul Kellet's well-known weights, made for 44.1 kHz).
            double b0 = 0, b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0, b6 = 0;
            for (float& s : out) {
                const double w = random.Range(-1.0f, 1.0f);
                b0 = 0.99886 * b0 + w * 0.0555179;
                b1 = 0.99332 * b1 + w * 0.0750759;
                b2 = 0.96900 * b2 + w * 0.1538520;
                b3 = 0.86650 * b3 + w * 0.3104856;
                b4 = 0.55000 * b4 + w * 0.5329522;
                b5 = -0.7616 * b5 - w * 0.0168980;
                s = static_cast<float>(b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362);
                b6 = w * 0.115926;
            }
            break;
        }
        case NoiseColor::Brown: {
            // Integrated white noise; the small leak keeps it from wandering off zero.
            double b = 0.0;
            for (float& s : out) {
                b = (b + 0.02 * random.Range(-1.0f, 1.0f)) / 1.02;
                s = static_cast<float>(b);
            }
            break;
        }
    }
    Normalize(out);
    return out;
}

Buffer Ramp(float seconds, float from, float to, Curve curve) {
    Buffer out(Frames(seconds));
    const size_t n = out.size();
    if (curve == Curve::Exponential) {
        constexpr double kFloor = 1e-5;  // -100 dB
        const double a = std::max(kFloor, static_cast<double>(from));
        const double b = std::max(kFloor, static_cast<double>(to));
        for (size_t i = 0; i < n; ++i) {
            const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
            out[i] = static_cast<float>(a * std::pow(b / a, t));
        }
    } else {
        for (size_t i = 0; i < n; ++i) {
            const double t = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
            out[i] = static_cast<float>(from + (to - from) * t);
        }
    }
    if (n > 1) out.back() = to;  // exactly, whatever the rounding
    return out;
}

Buffer Adsr(float attack, float decay, float sustainLevel, float sustainSeconds, float release) {
    Buffer out;
    out.reserve(Frames(attack) + Frames(decay) + Frames(sustainSeconds) + Frames(release));
    // Each segment starts at its own first value and stops one step short of the next's.
    const auto segment = [&out](size_t n, float from, float to) {
        for (size_t j = 0; j < n; ++j) out.push_back(from + (to - from) * static_cast<float>(j) / static_cast<float>(n));
    };
    segment(Frames(attack), 0.0f, 1.0f);
    segment(Frames(decay), 1.0f, sustainLevel);
    segment(Frames(sustainSeconds), sustainLevel, sustainLevel);
    const size_t r = Frames(release);
    if (r > 0) {
        segment(r - 1, sustainLevel, 0.0f);
        out.push_back(0.0f);
    }
    return out;
}

void Multiply(Buffer& signal, std::span<const float> by) {
    for (size_t i = 0; i < signal.size(); ++i) signal[i] = i < by.size() ? signal[i] * by[i] : 0.0f;
}

void Gain(Buffer& signal, float gain) {
    for (float& s : signal) s *= gain;
}

void Normalize(Buffer& signal, float peak) {
    float loudest = 0.0f;
    for (float s : signal) loudest = std::max(loudest, std::abs(s));
    if (loudest > 0.0f) Gain(signal, peak / loudest);
}

void FadeIn(Buffer& signal, float seconds) {
    const size_t n = std::min(Frames(seconds), signal.size());
    for (size_t i = 0; i < n; ++i) signal[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void FadeOut(Buffer& signal, float seconds) {
    const size_t n = std::min(Frames(seconds), signal.size());
    for (size_t i = 0; i < n; ++i) signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void Add(Buffer& into, std::span<const float> sound, float atSeconds, float gain) {
    const size_t start = Frames(atSeconds);
    if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
    for (size_t i = 0; i < sound.size(); ++i) into[start + i] += sound[i] * gain;
}

void LoopCrossfade(Buffer& signal, float seconds) {
    // The overlap leaves at least one untouched sample before the tail, so the seam joins two
    // samples that were neighbours in the original.
    const size_t length = signal.size();
    const size_t n = std::min(Frames(seconds), length > 0 ? (length - 1) / 2 : 0);
    if (n == 0) return;
    const size_t tail = length - n;
    for (size_t i = 0; i < n; ++i) {
        const double angle = std::numbers::pi / 2.0 * static_cast<double>(i) / static_cast<double>(n);
        signal[i] = static_cast<float>(signal[i] * std::sin(angle) + signal[tail + i] * std::cos(angle));
    }
    signal.resize(tail);
}

void LowPass(Buffer& signal, Control cutoffHz) { FirstOrder(signal, FilterKind::LowPass, cutoffHz); }

void HighPass(Buffer& signal, Control cutoffHz) { FirstOrder(signal, FilterKind::HighPass, cutoffHz); }

void BandPass(Buffer& signal, Control centreHz, float q) { Biquad(signal, FilterKind::BandPass, centreHz, q); }

void ResonantLowPass(Buffer& signal, Control cutoffHz, float q) { Biquad(signal, FilterKind::LowPass, cutoffHz, q); }

}  // namespace eng::synth
