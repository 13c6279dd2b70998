/*
 * Creates RGBA8 images, filled at once or painted later, and reads, writes and exports their
 * pixels. Deferred keeps the paint function in a Pending record, and EnsurePainted runs it under a
 * once flag. Colours are floats from 0 to 1 at the interface and bytes in storage.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include <stb/stb_image_write.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Clamps, then rounds to nearest: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::shared_ptr<Texture> Texture::Make(std::string name, int width, int height, glm::vec4 fill) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    // A negative size becomes 0 and makes an empty image; cast to size_t unclamped, it would turn
    // into a huge count.
    t->width = std::max(width, 0);
    t->height = std::max(height, 0);
    t->pixels.resize(static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4);
    const uint8_t texel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < t->pixels.size(); i += 4) std::copy_n(texel, 4, t->pixels.begin() + static_cast<ptrdiff_t>(i));
    return t;
}

std::shared_ptr<Texture> Texture::Deferred(std::string name, int width, int height, std::function<void(Texture&)> paint) {
    auto t = std::make_shared<Texture>();
    t->name = std::move(name);
    t->width = std::max(width, 0);
    t->height = std::max(height, 0);
    t->pending_ = std::make_shared<Pending>();
    t->pending_->paint = std::move(paint);
    return t;
}

void Texture::EnsurePainted() const {
    // Textures from Make have nothing pending and leave here.
    if (!pending_) return;
    std::call_once(pending_->once, [this] {
        // Painting fills in what the texture always stood for, so it counts as reading it: the
        // object was made non-const by Deferred, which makes writing through this cast sound.
        Texture& self = const_cast<Texture&>(*this);
        self.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
        pending_->paint(self);
        // Frees whatever the paint function captured. Should paint throw, this is not reached and
        // call_once leaves the flag unset, so a later call starts over from a clear buffer.
        pending_->paint = nullptr;
        ++self.version;
    });
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    EnsurePainted();
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes a texel, row by row: in an image 4 wide, x = 2, y = 1 starts at (1 * 4 + 2) * 4 =
    // 24.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return glm::vec4(pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]) / 255.0f;
}

// Leaves `version` alone, so a caller can set many pixels and raise it once at the end. Positions
// outside the image are ignored.
void Texture::SetPixel(int x, int y, glm::vec4 rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    for (int c = 0; c < 4; ++c) pixels[at + static_cast<size_t>(c)] = ToByte(rgba[c]);
}

bool Texture::SavePng(const std::string& path) const {
    EnsurePainted();
    // The PNG writer gets a bare pointer and reads this many bytes from it, so a buffer of another
    // size is refused.
    const size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (width <= 0 || height <= 0 || pixels.size() != expected) {
        Log("texture \"" + name + "\": no pixels to write to " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log("texture \"" + name + "\": cannot write " + path);
        return false;
    }
    return true;
}

}  // namespace eng
