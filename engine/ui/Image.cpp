// Image: the triangles of simple, sliced and filled images.
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace eng {

// Does nothing without a RectTransform or when the sprite has no size, so a plain colour image
// keeps the size it was given.
void Image::SetNativeSize() {
    if (RectTransform* rt = GetComponent<RectTransform>(); rt && sprite.size.x > 0 && sprite.size.y > 0)
        rt->SetSize(sprite.size);
}

UiRect Image::FittedRect(const UiRect& rect) const {
    if (!preserveAspect || sprite.size.x <= 0 || sprite.size.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The smaller ratio makes both sides fit. A 50x50 sprite in a 200x100 rectangle scales by 2 to
    // 100x100 and sits 50 in from the left.
    const float scale = std::min(rect.width / sprite.size.x, rect.height / sprite.size.y);
    const glm::vec2 size = sprite.size * scale;
    const glm::vec2 at = rect.center() - size * 0.5f;
    return {at.x, at.y, size.x, size.y};
}

void Image::BuildGeometry(UiGeometry& out, const UiRect& rect) {
    out.SetTexture(sprite.texture);
    const bool hasBorder = sprite.border != glm::vec4(0) && sprite.size.x > 0 && sprite.size.y > 0;
    switch (type) {
        case Type::Sliced:
            // Sliced images use the whole rectangle and ignore preserveAspect. Without a border
            // they fall through to the plain quad below, where it does apply.
            if (hasBorder) return BuildSliced(out, rect);
            break;
        case Type::Filled: return BuildFilled(out, FittedRect(rect));
        case Type::Simple: break;
    }
    out.AddQuad(FittedRect(rect), sprite.uvMin, sprite.uvMax, drawColor());
}

// A 4x4 grid of vertices: the border lines sit at the sprite's border in canvas units (one
// unit per pixel), squeezed in proportion when the rectangle is smaller than the two borders.
void Image::BuildSliced(UiGeometry& out, const UiRect& rect) const {
    const glm::vec4 b = sprite.border;  // left, bottom, right, top
    // Borders of 30 and 30 in a width of 40 scale by 2/3 to 20 each, leaving the middle column
    // with no width instead of letting the border lines cross.
    const float fitX = b.x + b.z > rect.width ? rect.width / (b.x + b.z) : 1.0f;
    const float fitY = b.y + b.w > rect.height ? rect.height / (b.y + b.w) : 1.0f;
    const float xs[4] = {rect.x, rect.x + b.x * fitX, rect.x + rect.width - b.z * fitX, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + b.y * fitY, rect.y + rect.height - b.w * fitY, rect.y + rect.height};
    // The same lines as fractions of the sprite, for its texture coordinates.
    const float us[4] = {0.0f, b.x / sprite.size.x, 1.0f - b.z / sprite.size.x, 1.0f};
    // The squeeze is left out here on purpose of the mapping: a narrowed border still shows its
    // full strip of the sprite.
    const float vs[4] = {0.0f, b.y / sprite.size.y, 1.0f - b.w / sprite.size.y, 1.0f};
    const glm::vec4 c = drawColor();
    // Neighbouring cells share these 16 vertices, so the nine cells add only indices.
    uint32_t index[4][4];
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            index[row][col] = out.AddVertex({xs[col], ys[row]}, sprite.UvAt({us[col], vs[row]}), c);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            out.AddTriangle(index[row][col], index[row + 1][col], index[row + 1][col + 1]);
            out.AddTriangle(index[row][col], index[row + 1][col + 1], index[row][col + 1]);
        }
}

void Image::BuildFilled(UiGeometry& out, const UiRect& rect) const {
    const FillFan fan = MakeFillFan(fillMethod, fillOrigin, fillClockwise, fillAmount);
    // A fill amount of zero gives an empty fan, so nothing is drawn.
    if (fan.count < 3) return;
    const glm::vec4 c = drawColor();
    const uint32_t apex = out.AddVertex(rect.At(fan.points[0]), sprite.UvAt(fan.points[0]), c);
    uint32_t previous = out.AddVertex(rect.At(fan.points[1]), sprite.UvAt(fan.points[1]), c);
    // Each new point closes a triangle with the apex and the point before it: (0, 1, 2), then (0,
    // 2, 3). Position and texture coordinate come from the same unit-square point, so a partial
    // fill cuts the sprite off and does not squash it.
    for (int i = 2; i < fan.count; ++i) {
        const glm::vec2 t = fan.points[static_cast<size_t>(i)];
        const uint32_t next = out.AddVertex(rect.At(t), sprite.UvAt(t), c);
        out.AddTriangle(apex, previous, next);
        previous = next;
    }
}

}  // namespace eng
