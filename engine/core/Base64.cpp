/*
 * Turns bytes into Base64 text and back, both directions driven by one alphabet string. Encoding
 * packs three bytes into 24 bits and cuts them into four symbols of six bits. Decoding looks each
 * symbol up in a table built from the alphabet at compile time, and gives out a byte whenever
 * eight bits have gathered.
 */
#include "engine/core/Base64.h"

#include <array>

namespace eng {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> r{};
    // -1 marks bytes outside the alphabet, since 0 is already the value of 'A'.
    for (auto& v : r) v = -1;
    for (int i = 0; i < 64; ++i) r[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return r;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64Encode(const uint8_t* data, size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (size_t i = 0; i < size; i += 3) {
        const size_t n = size - i < 3 ? size - i : 3;
        // Missing bytes stay zero: "Ma" gives 0x4D6100, so the symbols are T, W, E and one '='.
        uint32_t chunk = static_cast<uint32_t>(data[i]) << 16;
        if (n > 1) chunk |= static_cast<uint32_t>(data[i + 1]) << 8;
        if (n > 2) chunk |= data[i + 2];
        out.push_back(kAlphabet[(chunk >> 18) & 63]);
        out.push_back(kAlphabet[(chunk >> 12) & 63]);
        out.push_back(n > 1 ? kAlphabet[(chunk >> 6) & 63] : '=');
        out.push_back(n > 2 ? kAlphabet[chunk & 63] : '=');
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t chunk = 0;
    int bits = 0;
    int padding = 0;
    size_t symbols = 0;
    for (char ch : text) {
        if (ch == '\n' || ch == '\r' || ch == ' ' || ch == '\t') continue;
        ++symbols;
        if (ch == '=') {
            ++padding;
            continue;
        }
        const int8_t v = kReverse[static_cast<uint8_t>(ch)];
        if (v < 0 || padding > 0) return std::nullopt;  // junk, or data after the padding
        // Bits already given out move up and off the top; the 0xFF mask below hides them until
        // then.
        chunk = (chunk << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((chunk >> bits) & 0xFF));
        }
    }
    if (symbols % 4 != 0 || padding > 2) return std::nullopt;
    return out;
}

}  // namespace eng
