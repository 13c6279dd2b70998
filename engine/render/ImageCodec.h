// ImageCodec: PNG bytes to and from a Texture (screenshots, images stored as text).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

// PNG bytes in memory; Texture::SavePng writes a file.
std::vector<uint8_t> EncodePng(const Texture& texture);
// Null when the bytes are not an image stb can read (PNG, JPEG, BMP, TGA…).
std::shared_ptr<Texture> DecodeImage(const uint8_t* data, size_t size);

}  // namespace eng
