// FuzzSupport: what the fuzz targets share. Each target is a libFuzzer program that hands one
// parser of outside input arbitrary bytes; a crash, a sanitizer report or a broken promise
// (checked with FUZZ_CHECK) is a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

// The bytes libFuzzer hands over, as text.
inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Keeps the parsers' log lines out of the fuzzer's output (and out of memory: cleared per input).
inline void QuietLog() {
    static eng::LogCapture capture;
    capture.Clear();
}

// A promise the parser makes about every input; aborting shows libFuzzer the input that broke it.
#define FUZZ_CHECK(condition)                                                             \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (false)
