// The one-shot effects. Notes are in Hz; a few handy ones by name.
#include "content/sounds/Recipes.h"

namespace sounds {

namespace synth = eng::synth;
using synth::Add;

namespace {
constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, B5 = 987.77f;
constexpr float C6 = 1046.5f, E6 = 1318.5f, G6 = 1568.0f, C7 = 2093.0f;

// A splash: a wet plop under a spray that darkens as it falls back.
Buffer Splash(uint64_t seed, float pitch) {
    Buffer out = Burst(NoiseColor::Pink, 0.7f, seed, 3000.0f * pitch, 400.0f * pitch, 0.8f);
    Add(out, Note(Wave::Sine, 0.12f, 500.0f * pitch, 150.0f * pitch), 0.0f, 0.6f);
    return out;
}
// A knife through a vegetable onto the board: a crisp cut and a wooden knock.
Buffer Chop(uint64_t seed, float pitch) {
    Buffer out = Burst(NoiseColor::White, 0.06f, seed, 5000.0f * pitch, 2500.0f * pitch, 1.0f);
    Add(out, Note(Wave::Sine, 0.09f, 320.0f * pitch, 180.0f * pitch), 0.02f, 0.8f);
    return out;
}
// A soft layer landing on bread: a squashy low thump with a little rustle.
Buffer Squish(uint64_t seed, float pitch) {
    Buffer out = Note(Wave::Sine, 0.18f, 220.0f * pitch, 90.0f * pitch);
    Add(out, Burst(NoiseColor::Brown, 0.15f, seed, 900.0f * pitch, 300.0f * pitch, 0.7f), 0.0f, 0.5f);
    return out;
}
// A racket meeting a mosquito: a whoosh, a sharp crack and a tiny electric fizz.
Buffer Swat(uint64_t seed, float pitch) {
    Buffer out = Burst(NoiseColor::Pink, 0.12f, seed, 600.0f * pitch, 2000.0f * pitch, 0.7f);
    Add(out, Burst(NoiseColor::White, 0.05f, seed + 1, 3000.0f * pitch, 1500.0f * pitch, 1.2f), 0.1f);
    Add(out, Burst(NoiseColor::White, 0.2f, seed + 2, 7000.0f, 6000.0f, 4.0f), 0.12f, 0.3f);
    return out;
}

Buffer Button() {
    Buffer out = Note(Wave::Sine, 0.06f, 1800.0f, 1100.0f);
    Add(out, Burst(NoiseColor::White, 0.01f, 11, 4000.0f, 3000.0f, 1.0f), 0.0f, 0.4f);
    return out;
}
Buffer CollectCoin() { return Arpeggio(Wave::Square, {B5, E6}, 0.07f, 0.35f); }
Buffer Confetti() {
    // The party popper's crack, then paper glitter raining down.
    Buffer out = Burst(NoiseColor::White, 0.08f, 21, 2500.0f, 800.0f, 0.7f);
    Add(out, Note(Wave::Sine, 0.1f, 180.0f, 60.0f), 0.0f, 0.8f);
    Add(out, Arpeggio(Wave::Sine, {C7, G6, E6 * 2.0f, C7 * 1.2f, G6 * 1.1f}, 0.05f, 0.2f), 0.06f, 0.3f);
    Add(out, Burst(NoiseColor::White, 0.6f, 22, 9000.0f, 5000.0f, 2.0f), 0.05f, 0.25f);
    return out;
}
Buffer CoinOnBar() { return Arpeggio(Wave::Triangle, {E6, G6, C7}, 0.06f, 0.4f); }
Buffer Buzz(float hz, int times) {
    // A game-show "no": a low square buzz, dull and rough.
    Buffer out;
    for (int i = 0; i < times; ++i) {
        Buffer tone = synth::Oscillator(Wave::Square, 0.22f, hz);
        synth::ResonantLowPass(tone, 900.0f, 1.0f);
        synth::Multiply(tone, synth::Adsr(0.005f, 0.02f, 0.8f, 0.17f, 0.025f));
        Add(out, tone, 0.26f * static_cast<float>(i));
    }
    return out;
}
Buffer MatchSockError() { return Buzz(140.0f, 1); }
Buffer GiftReward() {
    Buffer out = Arpeggio(Wave::Triangle, {C6, E6, G6, C7}, 0.08f, 0.5f);
    Add(out, Burst(NoiseColor::White, 0.6f, 51, 8000.0f, 10000.0f, 3.0f), 0.1f, 0.2f);
    return out;
}
Buffer HalfShoe() { return Arpeggio(Wave::Triangle, {G5, C6}, 0.12f, 0.4f); }
Buffer PoolWater() { return Splash(71, 1.0f); }
Buffer PoolWater1() { return Splash(81, 0.8f); }
Buffer PoolWater2() { return Splash(91, 1.25f); }
Buffer Xp() {
    // A rising shimmer: experience pouring in.
    Buffer out = Note(Wave::Sine, 0.5f, 400.0f, 1600.0f);
    Add(out, Note(Wave::Triangle, 0.5f, 800.0f, 3200.0f), 0.0f, 0.3f);
    synth::Multiply(out, synth::Ramp(0.5f, 0.3f, 1.0f));
    synth::FadeOut(out, 0.1f);
    return out;
}
Buffer Veg1() { return Chop(111, 1.0f); }
Buffer Veg2() { return Chop(121, 0.85f); }
Buffer Sandwich1() { return Squish(131, 1.0f); }
Buffer Sandwich2() { return Squish(141, 0.8f); }
Buffer Yay() {
    // A small crowd cheering: a few voices shouting "yay" at slightly different pitches over
    // clapping and a breathy roar.
    constexpr float kPitches[] = {260.0f, 310.0f, 220.0f, 380.0f};
    Buffer out;
    for (size_t i = 0; i < std::size(kPitches); ++i) {
        const float hz = kPitches[i];
        Add(out, Voice(0.7f, hz, hz * 1.3f, 750.0f + 100.0f * static_cast<float>(i)), 0.03f * static_cast<float>(i), 0.5f);
    }
    Buffer roar = synth::Noise(NoiseColor::Pink, 1.1f, 151);
    synth::BandPass(roar, 1200.0f, 0.6f);
    synth::Multiply(roar, synth::Adsr(0.1f, 0.2f, 0.6f, 0.5f, 0.3f));
    Add(out, roar, 0.0f, 0.35f);
    for (int clap = 0; clap < 10; ++clap)
        Add(out, Burst(NoiseColor::White, 0.03f, 160 + static_cast<uint64_t>(clap), 2200.0f, 1500.0f, 1.5f),
            0.05f + 0.09f * static_cast<float>(clap) + 0.02f * static_cast<float>(clap % 3), 0.3f);
    return out;
}
Buffer Dog() {
    // Two barks: a throaty voice dropping in pitch with a rough breath on top.
    Buffer out;
    for (int bark = 0; bark < 2; ++bark) {
        const float at = 0.22f * static_cast<float>(bark);
        Add(out, Voice(0.13f, 480.0f, 280.0f, 900.0f), at);
        Add(out, Burst(NoiseColor::Pink, 0.1f, 171 + static_cast<uint64_t>(bark), 1500.0f, 700.0f, 1.0f), at, 0.4f);
    }
    return out;
}
Buffer Key() {
    // Keys jingling on their ring: a few light metal hits.
    Buffer out = Bell(2400.0f, 0.4f);
    Add(out, Bell(3100.0f, 0.35f), 0.07f, 0.7f);
    Add(out, Bell(2750.0f, 0.4f), 0.15f, 0.6f);
    return out;
}
Buffer Wrong() { return Buzz(110.0f, 2); }
Buffer MissionComplete() {
    Buffer out = Arpeggio(Wave::Triangle, {C5, E5, G5}, 0.1f, 0.3f);
    Add(out, Arpeggio(Wave::Triangle, {C6, E6, G6}, 0.0f, 0.8f), 0.3f, 0.6f);
    return out;
}
Buffer MissionClaimed() {
    Buffer out = CollectCoin();
    Add(out, Bell(1800.0f, 0.6f), 0.12f, 0.5f);
    Add(out, CollectCoin(), 0.2f, 0.6f);
    return out;
}
Buffer ElfSound() {
    // A little magic pop and a rising giggle-boing.
    Buffer wobble = synth::Oscillator(Wave::Sine, 0.45f, 9.0f);
    Buffer hz = synth::Ramp(0.45f, 600.0f, 1400.0f, synth::Curve::Exponential);
    for (size_t i = 0; i < hz.size(); ++i) hz[i] *= 1.0f + 0.12f * wobble[i];
    Buffer out = synth::Oscillator(Wave::Triangle, 0.45f, hz);
    synth::Multiply(out, synth::Adsr(0.01f, 0.1f, 0.7f, 0.25f, 0.09f));
    Add(out, Burst(NoiseColor::White, 0.05f, 211, 5000.0f, 2000.0f, 1.0f), 0.0f, 0.5f);
    return out;
}
Buffer MosquitoHit1() { return Swat(221, 1.0f); }
Buffer MosquitoHit2() { return Swat(231, 0.8f); }
Buffer TimeTravel() {
    // A rising whoosh: air swept up through a band of pitch over a climbing tone, swelling
    // in and falling away.
    constexpr float kSeconds = 0.9f;
    Buffer out = synth::Noise(NoiseColor::Pink, kSeconds, 241);
    synth::BandPass(out, synth::Ramp(kSeconds, 300.0f, 4000.0f, synth::Curve::Exponential), 1.5f);
    synth::Normalize(out);
    Add(out, Note(Wave::Sine, kSeconds, 220.0f, 880.0f), 0.0f, 0.3f);
    synth::Multiply(out, synth::Adsr(0.45f, 0.15f, 0.7f, 0.05f, 0.25f));
    return out;
}
Buffer SockMatch() { return Arpeggio(Wave::Sine, {E6, G6, C7}, 0.05f, 0.45f); }

// Every one-shot is normalised the same way, so no recipe has to think about loudness.
template <Buffer (*Make)()>
Buffer Finished() {
    Buffer out = Make();
    synth::FadeOut(out, 0.01f);
    synth::Normalize(out, 0.8f);
    return out;
}

constexpr OneShotRecipe kRecipes[] = {
    {"button", Finished<Button>},
    {"collectCoin", Finished<CollectCoin>},
    {"confette", Finished<Confetti>},
    {"coinactivatedonbar", Finished<CoinOnBar>},
    {"matchsockError", Finished<MatchSockError>},
    {"giftReward", Finished<GiftReward>},
    {"halfshoe", Finished<HalfShoe>},
    {"poolWater", Finished<PoolWater>},
    {"poolWater1", Finished<PoolWater1>},
    {"poolWater2", Finished<PoolWater2>},
    {"xp", Finished<Xp>},
    {"veg1", Finished<Veg1>},
    {"veg2", Finished<Veg2>},
    {"sandwich1", Finished<Sandwich1>},
    {"sandwich2", Finished<Sandwich2>},
    {"yay", Finished<Yay>},
    {"dog", Finished<Dog>},
    {"key", Finished<Key>},
    {"wrong", Finished<Wrong>},
    {"MissionComplete", Finished<MissionComplete>},
    {"MissionClaimed", Finished<MissionClaimed>},
    {"ElfSound", Finished<ElfSound>},
    {"MosquitoHit1", Finished<MosquitoHit1>},
    {"MosquitoHit2", Finished<MosquitoHit2>},
    {"sockMatch", Finished<SockMatch>},
    {"TimeTravel", Finished<TimeTravel>},
};
}  // namespace

std::span<const OneShotRecipe> OneShotRecipes() { return kRecipes; }

}  // namespace sounds
