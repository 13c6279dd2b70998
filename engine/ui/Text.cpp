// Text: keeping the layout and the glyph quads current, and handing the quads to the draw list.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace eng {
namespace {

// The em size in pixels to rasterise at. Small sizes are exact, for crisp labels; larger ones
// snap to steps of an eighth, so text scaled by an animation reuses a handful of sizes instead
// of filling the atlas with one per frame.
int GlyphPixelSize(float pixels) {
    if (pixels <= 24.0f) return std::max(1, static_cast<int>(std::lround(pixels)));
    const float step = std::log(1.125f);
    const float snapped = 24.0f * std::exp(std::round(std::log(pixels / 24.0f) / step) * step);
    return std::min(static_cast<int>(std::lround(snapped)), FontLibrary::kMaxPixelSize);
}

bool SameRect(const UiRect& a, const UiRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

bool Text::LayoutIsCurrent(const UiRect& rect, uint64_t fonts) const {
    const LayoutKey& k = key_;
    return laidOut_ && k.text == text && k.fontSize == fontSize && k.lineSpacing == lineSpacing && k.wrap == wrap &&
           k.alignment == alignment && k.bestFit == bestFit && k.bestFitMinSize == bestFitMinSize &&
           SameRect(k.rect, rect) && k.fonts == fonts;
}

float Text::preferredWidth() const {
    TextStyle oneLine = style(fontSize);
    oneLine.wrap = false;
    return TextLayout::Measure(text, oneLine, 0.0f).x;
}

float Text::preferredHeight() const {
    const RectTransform* rt = GetComponent<RectTransform>();
    return TextLayout::Measure(text, style(fontSize), rt ? rt->size().x : 0.0f).y;
}

bool Text::Fits(float size, const UiRect& rect) {
    layout_.Build(text, style(size), rect);
    return layout_.size().y <= rect.height && (wrap || layout_.size().x <= rect.width);
}

void Text::Relayout(const UiRect& rect) {
    appliedSize_ = fontSize;
    if (bestFit && !Fits(fontSize, rect)) {
        // The largest size that fits, to within a hundredth of the range.
        float lo = std::min(bestFitMinSize, fontSize), hi = fontSize;
        for (int i = 0; i < 7; ++i) {
            const float mid = (lo + hi) * 0.5f;
            (Fits(mid, rect) ? lo : hi) = mid;
        }
        appliedSize_ = lo;
    }
    layout_.Build(text, style(appliedSize_), rect);
    quadPixelSize_ = 0;
}

void Text::BuildQuads(int pixelSize) {
    FontLibrary& fonts = FontLibrary::Get();
    quads_.clear();
    const float unitsPerPixel = appliedSize_ / static_cast<float>(pixelSize);
    for (const TextLayout::PlacedGlyph& g : layout_.glyphs()) {
        const FontLibrary::AtlasGlyph& a = fonts.Raster(g.glyph, pixelSize);
        if (a.page < 0) continue;
        const UiRect box{g.pen.x + a.box.x * unitsPerPixel, g.pen.y + a.box.y * unitsPerPixel,
                         a.box.width * unitsPerPixel, a.box.height * unitsPerPixel};
        quads_.push_back({box, a.uvMin, a.uvMax, a.page});
    }
    quadPixelSize_ = pixelSize;
}

void Text::BuildGeometry(UiGeometry& out, const UiRect& rect) {
    FontLibrary& fonts = FontLibrary::Get();
    if (!LayoutIsCurrent(rect, fonts.generation())) {
        key_ = {text, fontSize, lineSpacing, wrap, alignment, bestFit, bestFitMinSize, rect, fonts.generation()};
        laidOut_ = true;
        Relayout(rect);
    }
    const float pixelsPerUnit = std::sqrt(std::abs(out.toScreen().Determinant()));
    const float pixels = appliedSize_ * pixelsPerUnit;
    if (pixels < 0.5f) return;  // too small to see
    const int pixelSize = GlyphPixelSize(pixels);
    if (pixelSize != quadPixelSize_) BuildQuads(pixelSize);

    const glm::vec4 c = drawColor();
    int page = -1;
    for (const Quad& q : quads_) {
        if (q.page != page) {
            page = q.page;
            out.SetTexture(fonts.page(page));
        }
        out.AddQuad(q.rect, q.uvMin, q.uvMax, c);
    }
}

}  // namespace eng
