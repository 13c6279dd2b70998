// GlTextureCache: the GPU copy of each texture in use, uploaded again when the texture's
// version changes. Missing textures read as one white pixel, so "no texture" multiplies by 1.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture's GL name, uploading it first if it changed; the white pixel for null.
    unsigned Get(const std::shared_ptr<const Texture>& texture);
    unsigned white() const { return white_; }
    void ReleaseDead();

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        unsigned id = 0;
        uint64_t version = 0;
    };

    void Upload(const Texture& t, Entry& e);
    // Levels 1 and on of the texture bound now, from the level 0 pixels in flipped_.
    void UploadMipmaps(int width, int height);

    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
    std::vector<uint8_t> flipped_;  // upload scratch, kept to avoid allocating per upload
    std::vector<uint8_t> mip_;
};

}  // namespace eng
