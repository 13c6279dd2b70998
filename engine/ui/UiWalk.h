// UiWalk: the one walk over the UI that drawing and hit testing share, so that what a press
// can reach is exactly what is drawn. It visits every active element of every enabled canvas,
// back to front, with its placement, its place on the screen, and what the canvas groups and
// masks above it say.
#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

struct UiNode {
    SceneObject* object = nullptr;
    UiPlacement placement;       // canvas units
    Affine2 toScreen;            // element space to window pixels
    float alpha = 1.0f;          // every canvas group above, multiplied
    bool blocksRaycasts = true;  // no group above lets presses through
    bool clipped = false;
    UiRect clip;                 // window pixels, when clipped
};

namespace detail {

template <class Visit>
void WalkUiNode(UiNode node, float scaleFactor, Visit& visit) {
    SceneObject& o = *node.object;
    if (const CanvasGroup* group = o.GetComponent<CanvasGroup>(); group && group->enabled()) {
        node.alpha *= group->alpha;
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
    }
    if (const RectMask* mask = o.GetComponent<RectMask>(); mask && mask->enabled()) {
        const UiRect bounds = node.toScreen.Bounds(node.placement.rect);
        node.clip = node.clipped ? UiRect::Intersect(node.clip, bounds) : bounds;
        node.clipped = true;
    }
    visit(static_cast<const UiNode&>(node));
    for (const Transform* child : o.transform().children()) {
        SceneObject& c = child->sceneObject();
        if (!c.activeInHierarchy() || !c.IsAlive()) continue;
        const RectTransform* rt = c.GetComponent<RectTransform>();
        if (!rt) continue;  // not a UI element
        UiNode next = node;
        next.object = &c;
        next.placement = rt->PlaceIn(node.placement);
        next.toScreen = Affine2::Scale({scaleFactor, scaleFactor}) * next.placement.toCanvas;
        WalkUiNode(next, scaleFactor, visit);
    }
}

}  // namespace detail

// Calls visit(const UiNode&) for each element, back to front. `canvases` is scratch space,
// kept by the caller so that walking every frame does not allocate.
template <class Visit>
void WalkUi(const World& world, std::vector<Canvas*>& canvases, Visit&& visit) {
    Canvas::CollectSorted(world, canvases);
    for (Canvas* canvas : canvases) {
        const float scale = canvas->scaleFactor();
        UiNode root;
        root.object = &canvas->sceneObject();
        root.placement = canvas->rootPlacement();
        root.toScreen = Affine2::Scale({scale, scale});
        detail::WalkUiNode(root, scale, visit);
    }
}

}  // namespace eng
