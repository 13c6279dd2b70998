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

}  // namespace

UiHit RaycastUi(const World& world, glm::vec2 screenPoint) {
    thread_local std::vector<Canvas*> canvases;
    Graphic* top = nullptr;
    WalkUi(world, canvases, [&](const UiNode& node) {
        if (!node.blocksRaycasts || (node.clipped && !node.clip.Contains(screenPoint))) return;
        if (node.toScreen.Determinant() == 0.0f) return;  // scaled to nothing
        if (!node.placement.rect.Contains(node.toScreen.Inverse().Apply(screenPoint))) return;
        for (const auto& c : node.object->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->isActiveAndEnabled() && g->IsAlive())
                top = g;
    });
    if (!top) return {};
    return {top, FindReceiver(top->sceneObject())};
}

bool IsPointerOverUi(const World& world, glm::vec2 screenPoint) { return RaycastUi(world, screenPoint).graphic != nullptr; }

}  // namespace eng
