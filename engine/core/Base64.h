// Base64 (RFC 4648, with padding) for turning bytes into text and back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

std::string Base64Encode(const uint8_t* data, size_t size);
inline std::string Base64Encode(std::string_view bytes) {
    return Base64Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}
// Null when the text is not valid Base64. Line breaks and spaces are skipped.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace eng
