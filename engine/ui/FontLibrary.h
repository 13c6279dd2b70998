// FontLibrary: the fonts text is drawn with, and the glyph atlas they are rasterised into.
// Fonts are found through fontconfig by family and language: DejaVu Sans for Latin and
// Cyrillic, then Noto Sans CJK SC and JP for Chinese and Japanese. Each code point takes the
// first font in that order that has it, and a font is read from disk only when a code point
// first needs it. A font that cannot be found is said once in the log; fontconfig's nearest
// match stands in, and code points no font has draw as the main font's missing-glyph box.
// Glyphs are rasterised once per pixel size into atlas pages; when a page is full another is
// started, so the UVs of glyphs already placed never change.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/Texture.h"
#include "engine/ui/UiMath.h"

namespace eng {

class FontLibrary {
public:
    // Which font draws a code point, and its glyph there. Index 0 is the font's own "missing
    // glyph" box, used when no font has the code point; font -1 means no font could be loaded.
    struct Glyph {
        int font = -1;
        int index = 0;
    };
    // A rasterised glyph: where it is in the atlas and the box it covers, in pixels of its size,
    // around the pen on the baseline (y up). Blank glyphs (spaces) have no page.
    struct AtlasGlyph {
        int page = -1;
        glm::vec2 uvMin{0, 0}, uvMax{0, 0};
        UiRect box;
    };
    // Line metrics of the main font, in ems (multiply by the font size). Descent is negative.
    struct LineMetrics {
        float ascent = 0.8f, descent = -0.2f, lineGap = 0.0f;
    };

    struct FontRequest {
        std::string family;
        std::string language;  // the language it is wanted for, e.g. "ja"
    };

    // The one library every Text shares, with the fonts above.
    static FontLibrary& Get();

    // The first font is the main one: line heights come from it. The rest are fallbacks.
    explicit FontLibrary(std::vector<FontRequest> fonts);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    Glyph Find(char32_t codePoint);
    // The family fontconfig gave for a font ("" for -1).
    const std::string& FamilyName(int font) const;
    // In ems.
    float Advance(Glyph glyph);
    float Kerning(Glyph left, Glyph right);
    LineMetrics lineMetrics();

    // Rasterises on first use; `pixelSize` is the em size in pixels, up to kMaxPixelSize
    // (larger text scales up glyphs of that size rather than filling pages with huge ones).
    static constexpr int kMaxPixelSize = 256;
    const AtlasGlyph& Raster(Glyph glyph, int pixelSize);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::shared_ptr<Texture>& page(int index) const { return pages_[static_cast<size_t>(index)]; }

    // The player's language, as a tag such as "ja" or "zh-CN". Fallback fonts meant for it are
    // tried before the others, so Japanese gets the Japanese forms of the characters it shares
    // with Chinese. The main font stays first.
    void SetLanguage(std::string_view language);
    // Grows when the font chosen for a code point may have changed; text lays itself out again.
    uint64_t generation() const { return generation_; }

private:
    struct Face;  // one font: its file's bytes and stb_truetype's view of them

    Face* Loaded(int font);
    void Load(Face& face);
    void Place(int width, int height, AtlasGlyph& glyph, int& x, int& y);

    std::vector<std::unique_ptr<Face>> faces_;
    std::vector<int> order_;  // faces in fallback order
    std::unordered_map<std::string, std::shared_ptr<const std::vector<unsigned char>>> files_;
    std::unordered_map<uint64_t, AtlasGlyph> atlas_;
    std::vector<std::shared_ptr<Texture>> pages_;
    std::vector<unsigned char> scratch_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    uint64_t generation_ = 1;
};

}  // namespace eng
