#include "engine/backend/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

GlTextureCache::GlTextureCache() {
    const uint8_t pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [texture, e] : entries_) glDeleteTextures(1, &e.id);
    glDeleteTextures(1, &white_);
}

void GlTextureCache::ReleaseDead() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.texture.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = entries_.erase(it);
    }
}

void GlTextureCache::UploadMipmaps(int width, int height) {
    // Each level averages 2 x 2 texels of the one above (the last row or column of an odd
    // size is repeated), as glGenerateMipmap does; made here because some drivers (the
    // software rasterizer) build a drawing program for it the first time, which costs more
    // than the whole chain of a sprite.
    std::vector<uint8_t>& above = flipped_;
    for (int level = 1; width > 1 || height > 1; ++level) {
        const int w = std::max(width / 2, 1), h = std::max(height / 2, 1);
        mip_.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        const auto texel = [&](int x, int y, int c) {
            x = std::min(x, width - 1);
            y = std::min(y, height - 1);
            return static_cast<unsigned>(above[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
                                               static_cast<size_t>(c)]);
        };
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 4; ++c) {
                    const unsigned sum = texel(2 * x, 2 * y, c) + texel(2 * x + 1, 2 * y, c) + texel(2 * x, 2 * y + 1, c) +
                                         texel(2 * x + 1, 2 * y + 1, c);
                    mip_[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] =
                        static_cast<uint8_t>((sum + 2) / 4);
                }
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, mip_.data());
        above.swap(mip_);
        width = w;
        height = h;
    }
}

unsigned GlTextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture) return white_;
    auto it = entries_.find(texture.get());
    if (it != entries_.end() && it->second.texture.expired()) {
        glDeleteTextures(1, &it->second.id);  // a new texture took a dead one's address
        entries_.erase(it);
        it = entries_.end();
    }
    if (it == entries_.end()) {
        it = entries_.emplace(texture.get(), Entry{texture}).first;
    }
    Entry& e = it->second;
    texture->EnsurePainted();  // a picture drawn in code on first use is drawn now, if no worker has yet
    if (e.version != texture->version) Upload(*texture, e);
    return e.id ? e.id : white_;
}

void GlTextureCache::Upload(const Texture& t, Entry& e) {
    e.version = t.version;
    const size_t rowBytes = static_cast<size_t>(std::max(t.width, 0)) * 4;
    if (t.width <= 0 || t.height <= 0 || t.pixels.size() != rowBytes * static_cast<size_t>(t.height)) {
        Log("renderer: texture \"" + t.name + "\" has no pixels or the wrong number; drawn white");
        glDeleteTextures(1, &e.id);
        e.id = 0;
        return;
    }
    if (!e.id) glGenTextures(1, &e.id);
    // The texture's rows run from the top; GL's from the bottom. Flip so uv (0, 0) is the
    // bottom-left corner, the same way up as the screen.
    flipped_.resize(t.pixels.size());
    for (int y = 0; y < t.height; ++y)
        std::copy_n(t.pixels.begin() + static_cast<ptrdiff_t>(rowBytes * static_cast<size_t>(y)), rowBytes,
                    flipped_.begin() + static_cast<ptrdiff_t>(rowBytes * static_cast<size_t>(t.height - 1 - y)));
    glBindTexture(GL_TEXTURE_2D, e.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped_.data());
    const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (t.smooth && t.mipmaps) {
        UploadMipmaps(t.width, t.height);  // sprites are drawn smaller than they are made
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else if (t.smooth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

}  // namespace eng
