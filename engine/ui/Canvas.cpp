// Canvas: the fit-to-window scale, the registry of enabled canvases, and the layout pass.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"

namespace eng {
namespace {

// Every enabled canvas of every world, in the order they were enabled.
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

}  // namespace

float Canvas::scaleFactor() const {
    const Input& in = world().input;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f) return 1.0f;
    const float s = std::min(static_cast<float>(in.screenWidth) / referenceResolution.x,
                             static_cast<float>(in.screenHeight) / referenceResolution.y);
    return s > 0.0f ? s : 1.0f;  // a minimised window must not turn the canvas infinite
}

glm::vec2 Canvas::size() const {
    const Input& in = world().input;
    return glm::vec2(static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)) / scaleFactor();
}

UiPlacement Canvas::rootPlacement() const {
    const glm::vec2 s = size();
    return {{0, 0, s.x, s.y}, {}};
}

void Canvas::CollectSorted(const World& world, std::vector<Canvas*>& out) {
    out.clear();
    for (Canvas* c : Enabled()) {
        if (&c->world() != &world) continue;
        const Transform* parent = c->transform().parent();
        if (parent && parent->sceneObject().GetComponentInParent<Canvas>()) continue;
        out.push_back(c);
    }
    // Insertion sort: stable, allocation-free, and there are only ever a few canvases.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortOrder > out[j]->sortOrder; --j) std::swap(out[j - 1], out[j]);
}

void Canvas::OnEnable() { Enabled().push_back(this); }

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::LateUpdate() { ApplyLayouts(sceneObject()); }

}  // namespace eng
