// SFXSounds: the one-shot sound effects, by clip index; and how many clips each list holds.
#pragma once

#include <cstddef>
#include <cstdint>

enum class SFXSounds : int32_t {
    button = 0,
    collectCoin = 1,
    confette = 2,
    coinactivatedonbar = 3,
    matchsockError = 4,
    giftReward = 5,
    halfshoe = 6,
    poolWater = 7,
    poolWater1 = 8,
    poolWater2 = 9,
    xp = 10,
    veg1 = 11,
    veg2 = 12,
    sandwich1 = 13,
    sandwich2 = 14,
    yay = 15,
    dog = 16,
    key = 17,
    wrong = 18,
    MissionComplete = 19,
    MissionClaimed = 20,
    ElfSound = 21,
    MosquitoHit1 = 22,
    MosquitoHit2 = 23,
};

inline constexpr size_t kSFXCount = 24;
// Loop slots 0..22: the chores name their loop by slot number.
inline constexpr size_t kLoopSlotCount = 23;
// The sock chore's success sound sits in the loop list but is only ever played once.
inline constexpr int kSockMatchSlot = 13;
