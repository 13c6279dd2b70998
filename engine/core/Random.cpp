/*
 * Seed fills 128 bits of state, NextU32 advances it one step, and the float and integer helpers
 * scale one such draw. Results therefore depend on the seed and on how many draws came before.
 */
#include "engine/core/Random.h"

namespace eng {
namespace {

uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(uint64_t seed) {
    const uint64_t a = SplitMix(seed);
    const uint64_t b = SplitMix(seed);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextU32() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

// Dropping 8 bits leaves 24, which a float holds exactly, so the largest result is
// 16777215/16777216, still below 1.
float Random::Value() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Computed in 64 bits because the span can exceed an int. For Range(0, 10), a draw of
    // 0x80000000 picks 5.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the bias below 2^-32 of a span, plenty for a game.
    const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
    return static_cast<int>(minInclusive + static_cast<int64_t>(pick));
}

float Random::Range(float min, float max) {
    const float u = static_cast<float>(NextU32()) * (1.0f / 4294967295.0f);
    return min + (max - min) * u;
}

}  // namespace eng
