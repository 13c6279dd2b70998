// UiRaycast: the topmost raycast target under a point, and who receives its press.
#include "engine/ui/UiRaycast.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiWalk.h"

namespace eng {
namespace {

// The parts that only place or draw an element; a press passes through them to the parent.
bool IsDisplayOnly(const Component& c) {
    return dynamic_cast<const RectTransform*>(&c) || dynamic_cast<const Graphic*>(&c) ||
           dynamic_cast<const CanvasGroup*>(&c) || dynamic_cast<const RectMask*>(&c) ||
           dynamic_cast<const LayoutGroup*>(&c) || dynamic_cast<const Canvas*>(&c);
}

SceneObject* FindReceiver(SceneObject& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent()) {
        SceneObject& o = t->sceneObject();
        for (const auto& c : o.components())
            if (c->isActiveAndEnabled() && c->IsAlive() && !IsDisplayOnly(*c)) return &o;
        if (o.GetComponent<Canvas>()) break;  // the canvas is as far as a press travels
    }
    return nullptr;
}

// Presses can reach the element at all: no group above lets them through, and it has a size.
bool CanTakePresses(const UiNode& node) { return node.blocksRaycasts && node.toScreen.Determinant() != 0.0f; }

// The element's last live raycast target, or null.
Graphic* PressTarget(const UiNode& node) {
    Graphic* target = nullptr;
    for (const auto& c : node.object->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->isActiveAndEnabled() && g->IsAlive())
            target = g;
    return target;
}

bool AreaContains(const UiRect& rect, const Affine2& fromScreen, bool clipped, const UiRect& clip, glm::vec2 screenPoint) {
    return (!clipped || clip.Contains(screenPoint)) && rect.Contains(fromScreen.Apply(screenPoint));
}

}  // namespace

UiHit RaycastUi(const World& world, glm::vec2 screenPoint) {
    thread_local std::vector<Canvas*> canvases;
    Graphic* top = nullptr;
    WalkUi(world, canvases, [&](const UiNode& node) {
        if (!CanTakePresses(node) ||
            !AreaContains(node.placement.rect, node.toScreen.Inverse(), node.clipped, node.clip, screenPoint))
            return;
        if (Graphic* target = PressTarget(node)) top = target;
    });
    if (!top) return {};
    return {top, FindReceiver(top->sceneObject())};
}

bool IsPointerOverUi(const World& world, glm::vec2 screenPoint) { return RaycastUi(world, screenPoint).graphic != nullptr; }

void UiPressAreas::Gather(const World& world) {
    thread_local std::vector<Canvas*> canvases;
    areas_.clear();
    WalkUi(world, canvases, [&](const UiNode& node) {
        if (CanTakePresses(node) && PressTarget(node)) areas_.push_back({node.toScreen.Inverse(), node.placement.rect, node.clipped, node.clip});
    });
}

bool UiPressAreas::Contains(glm::vec2 screenPoint) const {
    for (const Area& a : areas_)
        if (AreaContains(a.rect, a.fromScreen, a.clipped, a.clip, screenPoint)) return true;
    return false;
}

}  // namespace eng
