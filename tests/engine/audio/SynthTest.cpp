// Synth: pitch, noise colour, envelope ends, filter responses, mixing and seamless loops,
// plus two small recipes that show the toolkit composes into game sounds.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>

#include "engine/audio/Synth.h"

namespace {

using namespace eng::synth;

// Root mean square, the loudness measure of these tests. The sum is kept in double so that tens of
// thousands of small squares do not lose precision, and an empty span gives 0 instead of dividing
// by zero.
float Rms(std::span<const float> s) {
    double sum = 0.0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// Counts sign changes between neighbours, with an exact 0 counted as positive. A plain tone
// crosses twice per cycle, so callers expect 2 * seconds * Hz.
int ZeroCrossings(std::span<const float> s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n;
}

// The steepest jump between neighbouring samples. A click at a loop point shows up as a jump
// larger than this, so the loop tests use it as their yardstick.
float LargestStep(std::span<const float> s) {
    float most = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) most = std::max(most, std::abs(s[i] - s[i - 1]));
    return most;
}

// How much of a signal's power is in its sample-to-sample changes: 2 for white noise, and
// smaller the more the sound leans towards the bass.
float Roughness(std::span<const float> s) {
    // For independent samples centred on zero, the mean square of a difference is twice that of a
    // sample, hence 2 for white noise. A silent span has no power to divide by, so callers pass
    // sounding signals.
    double change = 0.0, power = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        change += std::pow(s[i] - s[i - 1], 2.0);
        power += std::pow(s[i], 2.0);
    }
    return static_cast<float>(change / power);
}

// A view into the buffer, not a copy: it must not outlive b, and later edits to b show through it.
// The window has to lie inside the buffer, since subspan does not check.
std::span<const float> Seconds(const Buffer& b, float from, float to) {
    return std::span<const float>(b).subspan(Frames(from), Frames(to) - Frames(from));
}

}  // namespace

TEST(Synth, EveryWaveHoldsItsPitchAndSweepsFollowTheirCurve) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle}) {
        const Buffer tone = Oscillator(wave, 1.0f, 441.0f);
        ASSERT_EQ(tone.size(), 44100u);
        // At 44100 samples a second, 441 Hz is 100 samples per cycle: 441 cycles, two crossings
        // each, make 882. The slack of 2 allows for a crossing lost or gained at the ends.
        EXPECT_NEAR(ZeroCrossings(tone), 882, 2) << static_cast<int>(wave);
        EXPECT_LT(std::abs(tone[1] - tone[0]), 1.5f) << "no wild jump into the first sample";
        for (float s : tone) ASSERT_LE(std::abs(s), 1.1f) << static_cast<int>(wave);
    }
    // Two octaves up over a second: the last tenth crosses zero four times as often as the first.
    const Buffer sweep = Oscillator(Wave::Sine, 1.0f, Ramp(1.0f, 220.0f, 880.0f, Curve::Exponential));
    const float early = static_cast<float>(ZeroCrossings(Seconds(sweep, 0.0f, 0.1f)));
    const float late = static_cast<float>(ZeroCrossings(Seconds(sweep, 0.9f, 1.0f)));
    EXPECT_NEAR(early, 2 * 0.1f * 235.0f, 4.0f);  // the mean pitch of the first tenth
    // The windows start 0.9 s apart on a curve that rises fourfold per second, so the ratio is
    // 4^0.9, about 3.48, rather than the full 4.
    EXPECT_NEAR(late / early, 3.5f, 0.3f);
}

TEST(Synth, NoiseIsSeededAndItsColourTiltsItTowardsTheBass) {
    // Equal seeds must repeat sample for sample, so the buffers are compared exactly, without a
    // tolerance.
    EXPECT_EQ(Noise(NoiseColor::Pink, 0.1f, 7), Noise(NoiseColor::Pink, 0.1f, 7));
    EXPECT_NE(Noise(NoiseColor::Pink, 0.1f, 7), Noise(NoiseColor::Pink, 0.1f, 8));

    const Buffer white = Noise(NoiseColor::White, 1.0f, 1);
    const Buffer pink = Noise(NoiseColor::Pink, 1.0f, 1);
    const Buffer brown = Noise(NoiseColor::Brown, 1.0f, 1);
    EXPECT_NEAR(Roughness(white), 2.0f, 0.1f);
    EXPECT_LT(Roughness(pink), 0.5f * Roughness(white));
    EXPECT_LT(Roughness(brown), 0.2f * Roughness(pink));
    for (const Buffer* b : {&white, &pink, &brown}) {
        float peak = 0.0f, sum = 0.0f;
        for (float s : *b) {
            peak = std::max(peak, std::abs(s));
            sum += s;
        }
        EXPECT_NEAR(peak, 1.0f, 1e-5f);
        // Brown noise drifts slowly, so its mean over one second need not be near zero; the bound
        // is loose enough to allow that but still catches a lasting offset.
        EXPECT_LT(std::abs(sum / static_cast<float>(b->size())), 0.2f) << "stays centred on zero";
    }
}

TEST(Synth, EnvelopesStartAndEndWhereTheySay) {
    const Buffer adsr = Adsr(0.01f, 0.02f, 0.5f, 0.1f, 0.05f);
    // The third argument is the sustain level, not a time, so it adds no frames. Each stage is
    // converted to frames on its own, because rounding the total once could differ by a frame.
    ASSERT_EQ(adsr.size(), Frames(0.01f) + Frames(0.02f) + Frames(0.1f) + Frames(0.05f));
    EXPECT_EQ(adsr.front(), 0.0f);
    EXPECT_EQ(adsr[Frames(0.01f)], 1.0f);
    EXPECT_EQ(*std::max_element(adsr.begin(), adsr.end()), 1.0f);
    EXPECT_FLOAT_EQ(adsr[Frames(0.03f) + Frames(0.05f)], 0.5f);
    EXPECT_EQ(adsr.back(), 0.0f);
    // Read backwards, the release must never fall, which means it never rises when played
    // forwards.
    EXPECT_TRUE(std::is_sorted(adsr.rbegin(), adsr.rbegin() + static_cast<long>(Frames(0.05f))));

    struct Case {
        float from, to;
        Curve curve;
        float middle;
    };
    // An exponential ramp passes through the geometric mean of its ends halfway: sqrt(220 * 880) =
    // 440, where a linear one would give 550.
    const Case cases[] = {
        {1.0f, 0.001f, Curve::Exponential, 0.0316228f},  // -30 dB halfway down to -60 dB
        {220.0f, 880.0f, Curve::Exponential, 440.0f},    // an octave halfway up two
        {0.0f, 1.0f, Curve::Linear, 0.5f},
    };
    for (const Case& c : cases) {
        const Buffer r = Ramp(0.5f, c.from, c.to, c.curve);
        EXPECT_EQ(r.front(), c.from);
        EXPECT_EQ(r.back(), c.to);
        // With 22050 samples the true middle falls between two of them, so this index is half a
        // sample early; the relative tolerance covers that for each row, however small its middle
        // value.
        EXPECT_NEAR(r[(r.size() - 1) / 2], c.middle, c.middle * 1e-3f);
    }
}

TEST(Synth, FiltersPassAndStopTheRightTones) {
    struct Case {
        const char* what;
        std::function<void(Buffer&)> filter;
        float toneHz;
        float minGain, maxGain;
    };
    // Gains are linear, output over input, so 0.1 means 20 dB down. The resonance row expects a
    // gain of about 4 at the cutoff, matching the resonance value passed in.
    const Case cases[] = {
        {"low-pass keeps the bass", [](Buffer& b) { LowPass(b, 200.0f); }, 50.0f, 0.9f, 1.0f},
        {"low-pass cuts the treble", [](Buffer& b) { LowPass(b, 200.0f); }, 5000.0f, 0.0f, 0.08f},
        {"high-pass cuts the bass", [](Buffer& b) { HighPass(b, 2000.0f); }, 100.0f, 0.0f, 0.1f},
        {"high-pass keeps the treble", [](Buffer& b) { HighPass(b, 2000.0f); }, 10000.0f, 0.9f, 1.0f},
        {"band-pass keeps its centre", [](Buffer& b) { BandPass(b, 1000.0f, 4.0f); }, 1000.0f, 0.95f, 1.05f},
        {"band-pass cuts below", [](Buffer& b) { BandPass(b, 1000.0f, 4.0f); }, 250.0f, 0.0f, 0.1f},
        {"band-pass cuts above", [](Buffer& b) { BandPass(b, 1000.0f, 4.0f); }, 4000.0f, 0.0f, 0.1f},
        {"resonance rings at the cutoff", [](Buffer& b) { ResonantLowPass(b, 1000.0f, 4.0f); }, 1000.0f, 3.5f, 4.5f},
        {"resonant low-pass cuts steeply", [](Buffer& b) { ResonantLowPass(b, 1000.0f, 4.0f); }, 8000.0f, 0.0f, 0.03f},
    };
    for (const Case& c : cases) {
        Buffer tone = Oscillator(Wave::Sine, 0.5f, c.toneHz);
        // The same window is measured before and after filtering, so the tone's own level cancels
        // out. Skipping the first 0.1 s leaves out the filter's start-up transient.
        const float before = Rms(Seconds(tone, 0.1f, 0.5f));
        c.filter(tone);
        const float gain = Rms(Seconds(tone, 0.1f, 0.5f)) / before;  // after the filter settles
        EXPECT_GE(gain, c.minGain) << c.what;
        EXPECT_LE(gain, c.maxGain) << c.what;
    }

    // A swept band-pass follows its curve: a tone at the end frequency only passes at the end.
    Buffer tone = Oscillator(Wave::Sine, 1.0f, 3000.0f);
    BandPass(tone, Ramp(1.0f, 300.0f, 3000.0f, Curve::Exponential), 4.0f);
    // From 0.1 to 0.2 s the centre is only about 378 to 475 Hz, far below the 3000 Hz tone; in the
    // last tenth it climbs from about 2380 Hz to 3000 Hz.
    EXPECT_LT(Rms(Seconds(tone, 0.1f, 0.2f)), 0.1f * Rms(Seconds(tone, 0.9f, 1.0f)));
}

TEST(Synth, MixingLaysPartsOutInTime) {
    // A ramp with equal ends is a constant, which makes each sum below exact.
    Buffer mix = Ramp(0.01f, 1.0f, 1.0f);
    const Buffer part = Ramp(0.02f, 1.0f, 1.0f);
    Add(mix, part, 0.005f, 0.5f);
    ASSERT_EQ(mix.size(), Frames(0.005f) + part.size()) << "grows to hold the late part";
    EXPECT_EQ(mix[Frames(0.005f) - 1], 1.0f);
    // Where both parts sound, 1 + 0.5 * 1 = 1.5. The first part ends at 0.01 s, so the tail holds
    // only the scaled late part, 0.5.
    EXPECT_EQ(mix[Frames(0.005f)], 1.5f);
    EXPECT_EQ(mix.back(), 0.5f);

    // The mix lasts 0.025 s but this envelope only 0.02 s. Its last frame doubles the remaining
    // 0.5 to 1.0, and the frames after it become 0.
    Multiply(mix, Ramp(0.02f, 2.0f, 2.0f));
    EXPECT_EQ(mix[Frames(0.02f) - 1], 1.0f);
    EXPECT_EQ(mix[Frames(0.02f)], 0.0f) << "silent once the envelope has ended";

    Buffer tone = Oscillator(Wave::Square, 0.1f, 100.0f);
    Gain(tone, 3.0f);
    Normalize(tone, 0.5f);
    EXPECT_FLOAT_EQ(*std::max_element(tone.begin(), tone.end()), 0.5f);
    FadeIn(tone, 0.01f);
    FadeOut(tone, 0.01f);
    EXPECT_EQ(tone.front(), 0.0f);
    EXPECT_EQ(tone.back(), 0.0f);
    // At 100 Hz, 0.0525 s is 5.25 cycles in, the middle of a half-cycle, well away from the
    // square's edges and from both fades.
    EXPECT_NEAR(std::abs(tone[Frames(0.0525f)]), 0.5f, 0.01f) << "the middle is untouched";

    Buffer silence(100, 0.0f);
    // Silence has a peak of 0, so scaling by target over peak would fill the buffer with NaN; it
    // has to come back unchanged.
    Normalize(silence);
    EXPECT_EQ(silence, Buffer(100, 0.0f));
}

TEST(Synth, LoopCrossfadeJoinsTheEndToTheStart) {
    // 0.3037 s of 440 Hz stops mid-cycle: looped raw it would click.
    const Buffer raw = Oscillator(Wave::Sine, 0.3037f, 440.0f);
    const float step = LargestStep(raw);
    // Makes sure the raw ends really are far apart; otherwise the seam checks below could pass
    // with no crossfade at all.
    ASSERT_GT(std::abs(raw.back() - raw.front()), 10.0f * step);

    Buffer loop = raw;
    LoopCrossfade(loop, 0.05f);
    // The tail is blended into the head and then dropped, so the loop is shorter by the length of
    // the fade.
    ASSERT_EQ(loop.size(), raw.size() - Frames(0.05f));
    // The end runs into the start through two samples that were neighbours.
    EXPECT_EQ(loop.front(), raw[loop.size()]);
    EXPECT_EQ(loop.back(), raw[loop.size() - 1]);
    EXPECT_LE(std::abs(loop.front() - loop.back()), step);
    EXPECT_LE(LargestStep(loop), 1.5f * step) << "no kink inside the crossfade either";

    // Equal power: noise is as loud through the crossfade as elsewhere.
    Buffer water = Noise(NoiseColor::Pink, 1.0f, 3);
    LoopCrossfade(water, 0.2f);
    const float faded = Rms(Seconds(water, 0.0f, 0.2f));
    const float rest = Rms(Seconds(water, 0.3f, 0.8f));
    // The blended stretch lies at the start of the 0.8 s loop. Unrelated noise faded linearly
    // would dip to about 0.71 of its level midway, which an equal-power fade avoids.
    EXPECT_NEAR(faded / rest, 1.0f, 0.2f);
}

// Two tiny recipes in the way content/ will write the game's sounds.
TEST(SynthRecipes, CoinChimeIsTwoRingingPartials) {
    const auto partial = [](float hz, float seconds) {
        Buffer p = Oscillator(Wave::Sine, seconds, hz);
        Multiply(p, Ramp(seconds, 1.0f, 0.001f, Curve::Exponential));
        return p;
    };
    Buffer chime = partial(1568.0f, 0.5f);
    // The late note ends at 0.06 + 0.45 = 0.51 s, so the chime grows past its first 0.5 s, and the
    // clip length below depends on it.
    Add(chime, partial(2349.0f, 0.45f), 0.06f, 0.8f);  // the second, higher note answers the first
    Normalize(chime, 0.9f);
    const auto clip = eng::AudioClip::Mono("coin", std::move(chime));

    EXPECT_NEAR(clip->length(), 0.51, 1e-3);
    const std::span<const float> s = clip->samples();
    const auto at = [&](float from, float to) { return s.subspan(Frames(from), Frames(to) - Frames(from)); };
    EXPECT_NEAR(ZeroCrossings(at(0.0f, 0.05f)), 2 * 0.05f * 1568.0f, 3) << "only the first note before 60 ms";
    // The first note alone gives about 157 crossings in 50 ms. The second has decayed less and
    // dominates here, pushing the count towards 235.
    EXPECT_GT(ZeroCrossings(at(0.07f, 0.12f)), 2 * 0.05f * 1568.0f + 20) << "the higher note has joined";
    EXPECT_LT(Rms(at(0.45f, 0.51f)), 0.02f * Rms(at(0.0f, 0.06f))) << "rings out";
}

TEST(SynthRecipes, VacuumMotorLoopsSeamlessly) {
    constexpr float kSeconds = 1.0f;
    // A saw hum that wobbles a little around 110 Hz, with brown-noise rush, darkened.
    Buffer hz = Ramp(kSeconds, 110.0f, 110.0f);
    Buffer wobble = Oscillator(Wave::Sine, kSeconds, 5.0f);
    // Swings the pitch buffer 3 Hz either side of 110, five times a second; the oscillator below
    // reads its pitch from this buffer.
    Add(hz, wobble, 0.0f, 3.0f);
    Buffer motor = Oscillator(Wave::Saw, kSeconds, hz);
    Add(motor, Noise(NoiseColor::Brown, kSeconds, 11), 0.0f, 0.6f);
    ResonantLowPass(motor, 900.0f, 1.5f);
    // The crossfade comes after the filter, because a filter run later would start afresh at the
    // front and spoil the join. Normalizing afterwards is harmless: it scales both sides of the
    // seam alike.
    LoopCrossfade(motor, 0.1f);
    Normalize(motor, 0.8f);

    const float seam = std::abs(motor.front() - motor.back());
    EXPECT_LE(seam, LargestStep(motor)) << "the seam is no bigger than any step inside";
    Buffer hum = motor;
    // Filters a copy so that noise and upper harmonics add few extra crossings and the count
    // follows the 110 Hz fundamental.
    LowPass(hum, 150.0f);
    EXPECT_NEAR(ZeroCrossings(Seconds(hum, 0.2f, 0.7f)) / 0.5f, 2 * 110.0f, 20.0f) << "hums near 110 Hz";
}
