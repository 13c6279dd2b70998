// Texture: an RGBA8 image made in code (sprites, dirt masks, glyph atlases, screenshots).
// The renderer uploads it when `version` changes and samples it the way the screen is laid
// out: uv (0, 0) is the bottom-left corner of the image, that is the start of its last row.
#pragma once

#include <cstdint>
#include <memory>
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
    bool repeat = false;
    uint64_t version = 1;         // bump after changing pixels

    static std::shared_ptr<Texture> Make(std::string name, int width, int height, glm::vec4 fill = {1, 1, 1, 1});
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 rgba);

    // Writes the image as a PNG; false (and a log line) when the file cannot be written.
    bool SavePng(const std::string& path) const;
};

}  // namespace eng
