// Utf8: reading and writing text one code point at a time. Bytes that do not form a valid
// character (a stray continuation byte, a cut-off or overlong sequence, a surrogate, anything
// past U+10FFFF) each give one U+FFFD and reading carries on at the next byte that could start one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

constexpr char32_t kReplacementChar = 0xFFFD;

// The code point at `at`, moving `at` past it. `at` must be before the end.
char32_t DecodeUtf8(std::string_view text, size_t& at);

// Appends `cp` in UTF-8; a surrogate or a value past U+10FFFF appends U+FFFD instead.
void AppendUtf8(std::string& out, char32_t cp);

// How many characters the text holds, reading bad bytes as DecodeUtf8 does.
size_t CountCodePoints(std::string_view text);

}  // namespace eng
