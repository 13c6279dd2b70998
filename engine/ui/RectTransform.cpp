// RectTransform: from anchors, pivot and size to a placed rectangle and its corners.
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"

#include <cmath>

#include "engine/ui/Canvas.h"

namespace eng {

// Resolves an element's rectangle and its map to canvas units from its anchors, pivot, size and
// Transform. PlaceIn handles one level; placement() and parentPlacement() call each other up the
// hierarchy until a Canvas or a parent without a RectTransform ends the climb. Nothing is cached,
// so a changed field shows in the next query, and each query costs a walk up the parents. The
// corner getters build on the same result.
UiPlacement RectTransform::PlaceIn(const UiPlacement& parent) const {
    const UiRect& p = parent.rect;
    const glm::vec2 boxMin = p.At(anchorMin);
    const glm::vec2 boxMax = p.At(anchorMax);
    const glm::vec2 size = boxMax - boxMin + sizeDelta;
    const glm::vec2 pivotAt = boxMin + (boxMax - boxMin) * pivot + anchoredPosition;

    // Only the turn about z matters on a flat canvas; take it from where the x axis goes.
    const Transform& t = transform();
    const glm::vec3 xAxis = t.localRotation() * glm::vec3(1, 0, 0);
    const float angle = std::atan2(xAxis.y, xAxis.x);
    const glm::vec2 scale{t.localScale().x, t.localScale().y};
    const float c = std::cos(angle), s = std::sin(angle);
    const Affine2 local{glm::vec2(c, s) * scale.x, glm::vec2(-s, c) * scale.y, pivotAt};

    // Scale goes into the map and not into the rectangle, so size() is unaffected by localScale.
    return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, parent.toCanvas * local};
}

UiPlacement RectTransform::parentPlacement() const {
    const Transform* parent = transform().parent();
    if (!parent) return {};
    const SceneObject& above = parent->sceneObject();
    // The Canvas is tried first, so an object that also has a RectTransform still ends the climb
    // here.
    if (const Canvas* c = above.GetComponent<Canvas>()) return c->rootPlacement();
    if (const RectTransform* r = above.GetComponent<RectTransform>()) return r->placement();
    return {};
}

Canvas* RectTransform::canvas() const { return sceneObject().GetComponentInParent<Canvas>(); }

void RectTransform::GetWorldCorners(std::array<glm::vec2, 4>& corners) const {
    const UiPlacement p = placement();
    const UiRect& r = p.rect;
    corners = {p.toCanvas.Apply(r.min()), p.toCanvas.Apply({r.x, r.y + r.height}), p.toCanvas.Apply(r.max()),
               p.toCanvas.Apply({r.x + r.width, r.y})};
}

void RectTransform::GetScreenCorners(std::array<glm::vec2, 4>& corners) const {
    GetWorldCorners(corners);
    const Canvas* c = canvas();
    if (!c) return;
    for (glm::vec2& corner : corners) corner = c->CanvasToScreen(corner);
}

// The part of the size that comes from the anchors cancels out: in a stretched box of 200 with
// sizeDelta -20, asking for 150 adds 150 - 180 and leaves -50.
void RectTransform::SetSize(glm::vec2 size) { sizeDelta += size - this->size(); }

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

void RectTransform::AnchorAt(glm::vec2 point, glm::vec2 size) {
    anchorMin = anchorMax = pivot = point;
    anchoredPosition = {0, 0};
    sizeDelta = size;
}

RectTransform& CreateUiElement(Transform& parent, std::string name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    auto& rt = parent.sceneObject().scene().CreateObject(std::move(name), &parent).AddComponent<RectTransform>();
    rt.AnchorAt(anchor, size);
    // Must follow AnchorAt, which zeroes anchoredPosition.
    rt.anchoredPosition = at;
    return rt;
}

}  // namespace eng
