// UiGeometry: mapping to window pixels, fading, and merging runs into draw commands.
#include "engine/ui/UiGeometry.h"

#include "engine/ui/UiWalk.h"

namespace eng {
namespace {

// Maps each element's shapes to window pixels and appends them to a shared draw list as indexed
// triangles. BeginElement loads the transform, alpha and clip that later calls read, so it must
// come before an element's vertices. Each triangle then extends the last command or opens a new
// one.
bool SameClip(const UiDrawCommand& c, bool clipped, const ScreenRect& clip) {
    if (c.clipped != clipped) return false;
    return !clipped ||
           (c.clip.x == clip.x && c.clip.y == clip.y && c.clip.width == clip.width && c.clip.height == clip.height);
}

}  // namespace

void UiGeometry::BeginElement(const UiNode& node) {
    toScreen_ = node.toScreen;
    alpha_ = node.alpha;
    clipped_ = node.clipped;
    clip_ = {node.clip.x, node.clip.y, node.clip.width, node.clip.height};
    // Otherwise an element that sets no texture would draw with the previous element's.
    texture_ = nullptr;
}

uint32_t UiGeometry::AddVertex(glm::vec2 position, glm::vec2 uv, glm::vec4 color) {
    color.a *= alpha_;
    list_.vertices.push_back({toScreen_.Apply(position), uv, color});
    return static_cast<uint32_t>(list_.vertices.size() - 1);
}

// Compares only the last command: joining an earlier one would break back-to-front order.
UiDrawCommand& UiGeometry::CurrentCommand() {
    if (!list_.commands.empty()) {
        UiDrawCommand& last = list_.commands.back();
        if (last.texture == texture_ && SameClip(last, clipped_, clip_)) return last;
    }
    UiDrawCommand& c = list_.commands.emplace_back();
    c.texture = texture_;
    c.firstIndex = static_cast<uint32_t>(list_.indices.size());
    c.clipped = clipped_;
    c.clip = clip_;
    return c;
}

void UiGeometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Must precede the pushes, as a new command takes firstIndex from the index count: after 6
    // indices, it starts at 6.
    CurrentCommand().indexCount += 3;
    list_.indices.push_back(a);
    list_.indices.push_back(b);
    list_.indices.push_back(c);
}

void UiGeometry::AddQuad(const UiRect& rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    // The bottom edge takes uvMax.y, so uvMin lands on the top-left corner.
    const uint32_t bl = AddVertex(rect.min(), {uvMin.x, uvMax.y}, color);
    const uint32_t tl = AddVertex({rect.x, rect.y + rect.height}, uvMin, color);
    const uint32_t tr = AddVertex(rect.max(), {uvMax.x, uvMin.y}, color);
    const uint32_t br = AddVertex({rect.x + rect.width, rect.y}, {uvMax.x, uvMax.y}, color);
    AddTriangle(bl, tl, tr);
    AddTriangle(bl, tr, br);
}

}  // namespace eng
