// QualityTier: how much the device is asked to draw, 0 (low) to 2 (high). Chosen at start from
// a setting or from the hardware, and changeable later from the game's settings.
#pragma once

#include <cstdint>

namespace eng {

class QualityTier {
public:
    static constexpr int kLow = 0;
    static constexpr int kMedium = 1;
    static constexpr int kHigh = 2;

    explicit QualityTier(int tier = kHigh) { Set(tier); }
    int Get() const { return tier_; }
    void Set(int tier) { tier_ = tier < kLow ? kLow : tier > kHigh ? kHigh : tier; }

    // The rule for a device nobody configured. A count of 0 means "unknown".
    static int ForHardware(unsigned cpuCores, uint64_t memoryMegabytes);
    static int ForThisDevice();

private:
    int tier_ = kHigh;
};

}  // namespace eng
