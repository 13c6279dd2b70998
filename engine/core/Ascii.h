// Ascii: comparing names that are plain ASCII (URL schemes, language codes and subtags)
// without regard to case, and trimming the spaces round a number written as text. Bytes
// beyond ASCII compare as they are.
#pragma once

#include <string_view>

namespace eng {

inline constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    return true;
}

// `s` without the spaces before and after it.
inline constexpr std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace eng
