// Utf8: reading text one code point at a time. Bytes that do not form a valid character
// (a stray continuation byte, a cut-off or overlong sequence, a surrogate, anything past
// U+10FFFF) each give one U+FFFD and reading carries on at the next byte that could start one.
#pragma once

#include <cstddef>
#include <string_view>

namespace eng {

constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at `at`, moving `at` past it. `at` must be before the end.
char32_t DecodeUtf8(std::string_view text, size_t& at);

}  // namespace eng
