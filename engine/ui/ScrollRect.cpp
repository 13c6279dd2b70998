// ScrollRect: dragging, gliding and keeping the content over the viewport, all in canvas units.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace eng {
namespace {

UiRect CanvasBounds(const RectTransform& rt) {
    std::array<glm::vec2, 4> c;
    rt.GetWorldCorners(c);
    return UiRect::FromMinMax(glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3])),
                              glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3])));
}

// How far the content must move along one axis to cover the view (or, when it is smaller,
// to rest at the view's start: its left, or its top).
float Correction(float contentMin, float contentSize, float viewMin, float viewSize, bool startAtMax) {
    if (contentSize <= viewSize)
        return startAtMax ? (viewMin + viewSize) - (contentMin + contentSize) : viewMin - contentMin;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMin + contentSize < viewMin + viewSize) return (viewMin + viewSize) - (contentMin + contentSize);
    return 0.0f;
}

}  // namespace

bool ScrollRect::GetExtents(Extents& out) const {
    const RectTransform* c = content.Get();
    const RectTransform* v = viewport ? viewport.Get() : GetComponent<RectTransform>();
    if (!c || !v) return false;
    out = {CanvasBounds(*c), CanvasBounds(*v)};
    return true;
}

void ScrollRect::Start() {
    if (!viewport) viewport = GetComponent<RectTransform>();
    if (RectTransform* v = viewport.Get(); v && !v->GetComponent<RectMask>()) v->sceneObject().AddComponent<RectMask>();
}

glm::bvec2 ScrollRect::Move(glm::vec2 delta) {
    RectTransform* c = content.Get();
    Extents e;
    if (!c || !GetExtents(e)) return {false, false};
    if (!horizontal) delta.x = 0.0f;
    if (!vertical) delta.y = 0.0f;
    const glm::vec2 moved{e.content.x + delta.x, e.content.y + delta.y};
    glm::vec2 fix{0.0f, 0.0f};
    if (horizontal) fix.x = Correction(moved.x, e.content.width, e.view.x, e.view.width, false);
    if (vertical) fix.y = Correction(moved.y, e.content.height, e.view.y, e.view.height, true);
    // Canvas units into the units of the content's parent, where anchoredPosition lives.
    const Affine2 toParent = c->parentPlacement().toCanvas.Inverse();
    c->anchoredPosition += toParent.ApplyVector(delta + fix);
    return {fix.x != 0.0f, fix.y != 0.0f};
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Extents e;
    if (!GetExtents(e)) return {0.0f, 1.0f};
    const glm::vec2 range = e.content.size() - e.view.size();
    const float x = range.x > 0.0f ? (e.view.x - e.content.x) / range.x : 0.0f;
    const float y = range.y > 0.0f ? 1.0f - (e.content.max().y - e.view.max().y) / range.y : 1.0f;
    return glm::clamp(glm::vec2(x, y), 0.0f, 1.0f);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    Extents e;
    if (!GetExtents(e)) return;
    const glm::vec2 range = glm::max(e.content.size() - e.view.size(), glm::vec2(0.0f));
    const glm::vec2 p = glm::clamp(position, 0.0f, 1.0f);
    const float wantX = e.view.x - p.x * range.x;                                // content's left edge
    const float wantTop = e.view.max().y + (1.0f - p.y) * range.y;               // content's top edge
    Move({wantX - e.content.x, wantTop - e.content.max().y});
    StopMovement();
}

void ScrollRect::OnPointerDown(const PointerEvent&) {
    dragging_ = true;
    draggedThisFrame_ = {0.0f, 0.0f};
    StopMovement();
}

void ScrollRect::OnPointerDrag(const PointerEvent& e) {
    const Canvas* canvas = sceneObject().GetComponentInParent<Canvas>();
    const glm::vec2 delta = canvas ? canvas->ScreenToCanvas(e.delta) : e.delta;
    Move(delta);
    draggedThisFrame_ += delta;
}

void ScrollRect::OnPointerUp(const PointerEvent&) {
    dragging_ = false;
    if (!inertia) StopMovement();
}

void ScrollRect::Update() {
    const float dt = world().time.unscaledDeltaTime;
    if (dt <= 0.0f) return;
    if (dragging_) {
        // Smoothed, so one jittery frame at the end of a fling does not decide its speed.
        const glm::vec2 now = draggedThisFrame_ / dt;
        velocity_ += (now - velocity_) * std::min(1.0f, dt * 10.0f);
        draggedThisFrame_ = {0.0f, 0.0f};
        return;
    }
    if (!inertia || glm::length(velocity_) < 1.0f) {
        velocity_ = {0.0f, 0.0f};
        Move({0.0f, 0.0f});  // the content may have changed size
        return;
    }
    velocity_ *= std::pow(decelerationRate, dt);
    const glm::bvec2 hitEnd = Move(velocity_ * dt);
    if (hitEnd.x) velocity_.x = 0.0f;
    if (hitEnd.y) velocity_.y = 0.0f;
}

}  // namespace eng
