/*
 * Moves a tool after the finger within a surface's box and paints from wherever the tool has got
 * to. The press fixes the offset between tool and finger; each drag frame projects the finger onto
 * the tool's plane, clamps the goal, takes a capped step and then paints. The box and rest
 * position read when the copy is made serve all of these steps.
 */
#include "game/chores/dragged/DraggedToolChore.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/dragged/DragMath.h"

void DraggedToolChore::OnCopyMade(eng::SceneObject*, eng::MeshRenderer* painted) {
    // On teardown this is called with nulls just before ResetPose, which still needs the stored
    // rest position.
    if (!painted) return;
    if (spr) quad = &spr->sceneObject();
    if (quad) initBrushPos = quad->transform().position();
    if (eng::MeshRenderer* box = boxSurface(painted)) boundry = box->worldBounds();
}

bool DraggedToolChore::PointerOnPlane(glm::vec2 pointer, glm::vec3* point) const {
    const eng::Camera* c = camera();
    if (!c || !quad) return false;
    const eng::Ray ray = c->ScreenPointToRay(pointer);
    return RayOnPlane(ray.origin, ray.direction, quad->transform().position(), motion_.plane == Plane::XZ ? 1 : 2, point);
}

void DraggedToolChore::OnPress(glm::vec2 pointer) {
    glm::vec3 w;
    if (!quad || !PointerOnPlane(pointer, &w)) {
        Offset = glm::vec3(0.0f);
        return;
    }
    const glm::vec3 tool = quad->transform().position();
    // With the tool at x 2 and the finger at 1.5 the offset is 0.5, so a finger at 3 sends the
    // tool toward 3.5 and it doesn't jump at the press.
    Offset = motion_.plane == Plane::XZ ? glm::vec3(tool.x - w.x, 0.0f, tool.z - w.z)
                                        : glm::vec3(tool.x - w.x, tool.y - w.y, 0.0f);
}

glm::vec3 DraggedToolChore::Target(const glm::vec3& w) const {
    glm::vec3 lo = boundry.min, hi = boundry.max;
    if (motion_.keepToolInside && spr) {
        // A box from 0 to 4 and a tool 1 wide leave 0.5 to 3.5. A tool 6 wide gets 2 for both
        // limits, which pins it to the middle and keeps the low limit from passing the high one,
        // as clamp requires.
        const float e = 0.5f * spr->worldBounds().size().x;
        lo.x = std::min(lo.x + e, 0.5f * (boundry.min.x + boundry.max.x));
        hi.x = std::max(hi.x - e, lo.x);
    }
    // The tool stays at the depth it was placed at over the surface.
    const glm::vec3 depth = initBrushPos;
    if (motion_.plane == Plane::XZ)
        return {std::clamp(w.x + Offset.x, lo.x, hi.x), depth.y, std::clamp(w.z + Offset.z, lo.z, hi.z)};
    return {std::clamp(w.x + Offset.x, lo.x, hi.x), std::clamp(w.y + Offset.y, lo.y, hi.y), depth.z};
}

void DraggedToolChore::WhileDragging(glm::vec2 pointer) {
    glm::vec3 w;
    if (!quad || !surface() || !PointerOnPlane(pointer, &w)) return;
    eng::Transform& tool = quad->transform();
    // The move comes before PaintAndCount so the passes use the tool's new place.
    tool.SetPosition(MoveTowards(tool.position(), Target(w), motion_.speed * world().time.deltaTime));
    if (motion_.sparkle)
        ChoreHost::Instance()->GenerateShinesBrush.Raise(tool.position(), view ? &view->transform() : nullptr,
                                                         kShineScale);
    PaintAndCount();
}

void DraggedToolChore::ResetPose() {
    if (quad) quad->transform().SetPosition(initBrushPos);
}
