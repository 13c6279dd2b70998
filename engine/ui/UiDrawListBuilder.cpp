// UiDrawListBuilder: the walk that asks every visible graphic for its triangles.
#include "engine/ui/UiDrawListBuilder.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiWalk.h"

namespace eng {

void BuildUiDrawList(World& world, UiDrawList& list) {
    thread_local std::vector<Canvas*> canvases;
    list.Clear();
    UiGeometry out(list);
    WalkUi(world, canvases, [&](const UiNode& node) {
        if (node.alpha <= 0.0f) return;
        // Wholly outside its clip: nothing of it would show. (Text spilling out of its own
        // rectangle is judged by the rectangle.)
        if (node.clipped && !node.clip.Overlaps(node.toScreen.Bounds(node.placement.rect))) return;
        for (const auto& c : node.object->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->isActiveAndEnabled() || !g->IsAlive() || g->drawColor().a <= 0.0f) continue;
            out.BeginElement(node);
            g->BuildGeometry(out, node.placement.rect);
        }
    });
}

}  // namespace eng
