// FontLibrary: fontconfig look-ups, stb_truetype metrics and rasterising, and the atlas packer
// (shelves: glyphs of similar height share a row).
#include "engine/ui/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Side of a square atlas page in pixels, and the divisor that turns pixel positions into UVs.
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // empty pixels around each glyph, so filtering never bleeds in a neighbour

using FontRequest = FontLibrary::FontRequest;

struct FontMatch {
    std::string file, family;
    int index = 0;
};

// Fontconfig answers with its nearest match, so true does not mean the requested family was found.
// The caller compares the returned family with the one it asked for.
bool MatchFont(const FontRequest& request, FontMatch& out) {
    // Our own configuration rather than fontconfig's global one, so that it is freed at exit.
    static const std::unique_ptr<FcConfig, void (*)(FcConfig*)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    if (!config) return false;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.family.c_str()));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(request.language.c_str()));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    // The pattern keeps its own copy of the language set, so this one can go at once.
    FcLangSetDestroy(langs);
    // Both substitutions have to run before the match: they apply the configuration's rules and
    // fill in the properties the request leaves unset.
    FcConfigSubstitute(config.get(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config.get(), pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (found) {
        out.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            out.family = reinterpret_cast<const char*>(family);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.index = index;
    }
    // The strings read above point into the match, so they are copied into `out` before it is
    // destroyed.
    FcPatternDestroy(match);
    return found;
}

// Opens at the end so that the first position read is the file's size. A missing, empty or partly
// read file gives null.
std::shared_ptr<const std::vector<unsigned char>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (size <= 0) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes->data()), size)) return nullptr;
    return bytes;
}

// "zh-CN" -> "zh", lower case.
std::string PrimaryLanguage(std::string_view tag) {
    std::string out;
    for (const char c : tag) {
        if (c == '-' || c == '_') break;
        out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return out;
}

// Packs the font from bit 48 up, the size in bits 32 to 47 and the glyph index below. Font 1, size
// 32, glyph 5 gives 0x0001002000000005. Raster clamps the size to 256 first, so it cannot spill
// into the font's bits.
uint64_t AtlasKey(FontLibrary::Glyph g, int pixelSize) {
    return (static_cast<uint64_t>(g.font) << 48) | (static_cast<uint64_t>(pixelSize) << 32) |
           static_cast<uint32_t>(g.index);
}

}  // namespace

// A face that failed has `tried` set and `loaded` clear, which keeps it from being attempted
// again. `info` points into `bytes`, so the face holds a share of them for as long as it lives.
struct FontLibrary::Face {
    FontRequest request;
    bool tried = false;
    bool loaded = false;
    std::string family;
    std::shared_ptr<const std::vector<unsigned char>> bytes;  // stb reads the font from here
    stbtt_fontinfo info{};
    float perEm = 0.0f;  // font units to ems
};

FontLibrary& FontLibrary::Get() {
    static FontLibrary library({{"DejaVu Sans", "en"}, {"Noto Sans CJK SC", "zh-cn"}, {"Noto Sans CJK JP", "ja"}});
    return library;
}

// Only records the requests; no font is looked up or read here. The fallback order starts as the
// order given: 0, 1, 2 and so on.
FontLibrary::FontLibrary(std::vector<FontRequest> fonts) {
    for (FontRequest& r : fonts) {
        faces_.push_back(std::make_unique<Face>());
        faces_.back()->request = std::move(r);
        order_.push_back(static_cast<int>(order_.size()));
    }
}

// Defined here because destroying the faces needs the complete Face type, which the header only
// declares.
FontLibrary::~FontLibrary() = default;

void FontLibrary::Load(Face& face) {
    // Set before anything can fail, so each early return below leaves a face that is neither
    // retried nor logged again.
    face.tried = true;
    const std::string& wanted = face.request.family;
    FontMatch match;
    if (!MatchFont(face.request, match)) {
        Log(std::string("font \"") + wanted + "\" not found; characters only it has will show as boxes");
        return;
    }
    // Two faces from one file share its bytes (the Chinese and Japanese faces live in one collection).
    auto& bytes = files_[match.file];
    if (!bytes) bytes = ReadFile(match.file);
    // A collection file holds several fonts; the index from the match picks one and gives its
    // offset in the file. A negative offset means there is no such font.
    const int offset = bytes ? stbtt_GetFontOffsetForIndex(bytes->data(), match.index) : -1;
    if (offset < 0 || !stbtt_InitFont(&face.info, bytes->data(), offset)) {
        Log(std::string("font \"") + wanted + "\" could not be read from " + match.file +
            "; characters only it has will show as boxes");
        return;
    }
    if (match.family != wanted)
        Log(std::string("font \"") + wanted + "\" not found; using \"" + match.family + "\" in its place");
    face.bytes = bytes;
    face.family = match.family;
    // The scale for an em of one pixel, so multiplying font units by it gives ems. In a font of
    // 1000 units per em, an advance of 500 becomes 0.5.
    face.perEm = stbtt_ScaleForMappingEmToPixels(&face.info, 1.0f);
    face.loaded = true;
}

FontLibrary::Face* FontLibrary::Loaded(int font) {
    if (font < 0 || font >= static_cast<int>(faces_.size())) return nullptr;
    Face& face = *faces_[static_cast<size_t>(font)];
    if (!face.tried) Load(face);
    return face.loaded ? &face : nullptr;
}

// Stops at the first font that has the code point, so later fonts stay unread until something gets
// past the earlier ones. If none has it, the result is glyph 0 of the first font that loaded, or
// font -1 when none did.
FontLibrary::Glyph FontLibrary::Find(char32_t codePoint) {
    int fallback = -1;
    for (int font : order_) {
        Face* face = Loaded(font);
        if (!face) continue;
        if (fallback < 0) fallback = font;
        if (const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codePoint)); index != 0)
            return {font, index};
    }
    return {fallback, 0};
}

// Does not trigger a load, so the name is also empty for a font that has not been needed yet or
// could not be read.
const std::string& FontLibrary::FamilyName(int font) const {
    static const std::string none;
    if (font < 0 || font >= static_cast<int>(faces_.size())) return none;
    return faces_[static_cast<size_t>(font)]->family;
}

float FontLibrary::Advance(Glyph glyph) {
    const Face* face = Loaded(glyph.font);
    if (!face) return 0.0f;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, glyph.index, &advance, &bearing);
    return static_cast<float>(advance) * face->perEm;
}

float FontLibrary::Kerning(Glyph left, Glyph right) {
    // Glyph indices and kerning pairs mean something only within one font.
    if (left.font != right.font) return 0.0f;
    const Face* face = Loaded(left.font);
    if (!face) return 0.0f;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&face->info, left.index, right.index)) * face->perEm;
}

FontLibrary::LineMetrics FontLibrary::lineMetrics() {
    // The main font is first in the order; a fallback supplies the metrics only if the main one
    // cannot load, and the struct's defaults apply if none can.
    for (int font : order_)
        if (const Face* face = Loaded(font)) {
            int ascent = 0, descent = 0, gap = 0;
            stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
            return {static_cast<float>(ascent) * face->perEm, static_cast<float>(descent) * face->perEm,
                    static_cast<float>(gap) * face->perEm};
        }
    return {};
}

// Glyphs go left to right on a shelf as tall as its tallest glyph. On a new page a 20x30 glyph
// lands at (1, 1) and the next one at x = 22; if nothing taller joins them, the next shelf starts
// at y = 32. Raster passes only sizes that fit an empty page with padding on both sides.
void FontLibrary::Place(int width, int height, AtlasGlyph& glyph, int& x, int& y) {
    if (!pages_.empty() && shelfX_ + width + kPadding > kPageSize) {  // next shelf
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = kPadding;
        shelfHeight_ = 0;
    }
    // Tested after the shelf may have moved down, so it sees the final row. The shelf position
    // describes the last page only; earlier pages get no more glyphs.
    if (pages_.empty() || shelfY_ + height + kPadding > kPageSize) {  // next page
        pages_.push_back(Texture::Make("glyphs " + std::to_string(pages_.size()), kPageSize, kPageSize, {1, 1, 1, 0}));
        // Glyphs are rasterised at the size they are drawn, so the page needs no smaller
        // levels, and a page that gains a glyph mid-game uploads only itself again.
        pages_.back()->mipmaps = false;
        shelfX_ = shelfY_ = kPadding;
        shelfHeight_ = 0;
    }
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    glyph.page = static_cast<int>(pages_.size()) - 1;
    const float size = static_cast<float>(kPageSize);
    // The bitmap's top row is stored first, so uvMin is the glyph's top left corner although its
    // box has y up.
    glyph.uvMin = glm::vec2(static_cast<float>(x), static_cast<float>(y)) / size;
    glyph.uvMax = glm::vec2(static_cast<float>(x + width), static_cast<float>(y + height)) / size;
}

// The returned reference stays good as more glyphs are added: unordered_map does not move its
// elements when it grows, and entries are not removed.
const FontLibrary::AtlasGlyph& FontLibrary::Raster(Glyph glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const uint64_t key = AtlasKey(glyph, pixelSize);
    if (const auto it = atlas_.find(key); it != atlas_.end()) return it->second;

    AtlasGlyph placed;
    if (const Face* face = Loaded(glyph.font)) {
        const float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(pixelSize));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // stb measures y downwards
        stbtt_GetGlyphBitmapBox(&face->info, glyph.index, scale, scale, &x0, &y0, &x1, &y1);
        const int w = x1 - x0, h = y1 - y0;
        // Flips y: with y0 = -12 and y1 = 3 the box starts at -3 and is 15 high, reaching 12 above
        // the baseline.
        placed.box = {static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(w), static_cast<float>(h)};
        // Blank glyphs and ones too big for a page skip the atlas but are still cached, with their
        // box and page -1.
        if (w > 0 && h > 0 && w + 2 * kPadding <= kPageSize && h + 2 * kPadding <= kPageSize) {
            scratch_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
            stbtt_MakeGlyphBitmap(&face->info, scratch_.data(), w, h, w, scale, scale, glyph.index);
            int x = 0, y = 0;
            Place(w, h, placed, x, y);
            Texture& page = *pages_[static_cast<size_t>(placed.page)];
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col) {
                    const size_t at = (static_cast<size_t>(y + row) * kPageSize + static_cast<size_t>(x + col)) * 4;
                    // Only alpha is written; the colour channels keep the white the page was made
                    // with.
                    page.pixels[at + 3] = scratch_[static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)];
                }
            ++page.version;
        }
    }
    return atlas_.emplace(key, placed).first->second;
}

void FontLibrary::SetLanguage(std::string_view language) {
    const std::string wanted = PrimaryLanguage(language);
    std::vector<int> order;
    const int count = static_cast<int>(faces_.size());
    if (count > 0) order.push_back(0);
    // Two passes, matching fonts first, keep the given order within each group. With the shared
    // library's fonts, "ja" gives 0, 2, 1 and "zh-CN" gives 0, 1, 2.
    for (const bool matching : {true, false})
        for (int i = 1; i < count; ++i)
            if ((PrimaryLanguage(faces_[static_cast<size_t>(i)]->request.language) == wanted) == matching) order.push_back(i);
    // An unchanged order leaves the generation alone, which spares text a needless new layout.
    // Atlas entries survive a change too, as their keys name the font and not its place in the
    // order.
    if (order == order_) return;
    order_ = std::move(order);
    ++generation_;
}

}  // namespace eng
