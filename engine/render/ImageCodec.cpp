#include "engine/render/ImageCodec.h"

#include <cstring>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace eng {
namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> EncodePng(const Texture& texture) {
    std::vector<uint8_t> out;
    if (texture.width <= 0 || texture.height <= 0) return out;
    stbi_write_png_to_func(AppendBytes, &out, texture.width, texture.height, 4, texture.pixels.data(), texture.width * 4);
    return out;
}

std::shared_ptr<Texture> DecodeImage(const uint8_t* data, size_t size) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    auto t = Texture::Make("decoded", w, h);
    std::memcpy(t->pixels.data(), pixels, t->pixels.size());
    stbi_image_free(pixels);
    return t;
}

}  // namespace eng
