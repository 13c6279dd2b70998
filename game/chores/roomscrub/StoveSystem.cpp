/*
 * Supplies the scrubbing base class with what is particular to one stove: its single template as a
 * layout list, the roaming prop's dash and the sparkle of each pass.
 */
#include "game/chores/roomscrub/StoveSystem.h"

#include "engine/physics/RaycastHit.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/roaming/CollideIntractable.h"

void StoveSystem::OnEnable() {
    // Read before the base OnEnable, so a ToolHome call made from there already gets this
    // showing's point.
    if (brushHandle) restPoint_ = brushHandle->transform().position();
    RoomScrubChore::OnEnable();
}

const std::vector<SurfaceTemplate>& StoveSystem::templates() const {
    one_.clear();
    if (stove) one_.push_back(stove);
    return one_;
}

void StoveSystem::React(eng::SceneObject& prop) {
    if (auto* mouse = prop.GetComponent<CollideIntractable>()) mouse->OnHit(true);
}

// The sparkle rises at the handle's end rather than under the bristles, where the finger is.
void StoveSystem::OnPass(const PaintPass&, const eng::RaycastHit& hit) {
    ChoreHost::Instance()->GenerateShinesBrush.Raise(hit.point + kHandleLift * hit.normal,
                                                     view ? &view->transform() : nullptr, kSparkleScale);
}
