// APPRECIATION: the words that pop up as a chore progresses, by value.
#pragma once

#include <cstdint>

enum class APPRECIATION : int32_t {
    AMAZING = 0,
    AWESOME = 1,
    CLEAN = 2,
    EXCELLENT = 3,
    GLOSSY = 4,
    PERFECT = 5,
    POLISHED = 6,
    PRECISE = 7,
    PRISTINE = 8,
    SHINY = 9,
    SMOOTH = 10,
    SPOTLESS = 11,
    TASTY = 12,
    DELICIOUS = 13,
};
