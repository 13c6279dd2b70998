// Random: the game's one seeded random source. The same seed gives the same game, which is
// what tests and replays rely on. (xoshiro128** seeded through splitmix64.)
#pragma once

#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // [0, 1)
    float Value();
    // [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // [min, max]
    float Range(float min, float max);

private:
    uint32_t s_[4];
};

}  // namespace eng
