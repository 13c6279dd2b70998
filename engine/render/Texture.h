// Texture: an RGBA8 image made in code (sprites, dirt masks, glyph atlases, screenshots).
// The renderer uploads it when `version` changes and samples it the way the screen is laid
// out: uv (0, 0) is the bottom-left corner of the image, that is the start of its last row.
//
// A picture drawn in code may be painted when it is first needed rather than when it is
// made, so that start-up does not pay for pictures nobody has looked at yet: `Deferred`
// gives a texture of its size whose pixels are painted the first time EnsurePainted is
// called. The renderer, GetPixel and SavePng call it; code reading `pixels` directly calls it
// first. It may be called from any thread (a worker can paint ahead of the game), and the
// painting happens once: a second caller waits for the first.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace eng {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4, rows from the top
    bool smooth = true;           // linear filtering; false for pixel-exact sprites
    bool mipmaps = true;          // with smooth: for pictures drawn smaller than they are made
    bool repeat = false;
    uint64_t version = 1;         // bump after changing pixels

    static std::shared_ptr<Texture> Make(std::string name, int width, int height, glm::vec4 fill = {1, 1, 1, 1});
    // `paint` fills in `pixels` (already width * height * 4 bytes, all clear) of the texture it
    // is given, and changes nothing else of it.
    static std::shared_ptr<Texture> Deferred(std::string name, int width, int height, std::function<void(Texture&)> paint);

    void EnsurePainted() const;

    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 rgba);

    // Writes the image as a PNG; false (and a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    // Painting later, once: shared so that the texture stays a plain copyable value.
    struct Pending {
        std::once_flag once;
        std::function<void(Texture&)> paint;
    };
    std::shared_ptr<Pending> pending_;
};

}  // namespace eng
