// SaturatingAdd: a + b held at the 32-bit limits. Every saved count and balance grows through
// it, so a value near the limit stays there instead of wrapping round to a negative one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
