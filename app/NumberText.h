// NumberText: numbers as text and back without the locale, exactly: the shortest text that
// reads back to the same bits, and a strict read of a whole field (no sign games, no tail).
#pragma once

#include <array>
#include <charconv>
#include <string>
#include <string_view>

template <class T>
std::string NumberText(T value) {
    std::array<char, 64> text{};
    const auto [end, ec] = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), ec == std::errc() ? end : text.data());
}

// True when all of `text` is one number of type T.
template <class T>
bool ReadNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
