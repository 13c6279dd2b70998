/*
 * Fits the shared scrubbing to a floor, noting where the brush volume and handle rest before the
 * base's OnEnable makes the surface copy.
 */
#include "game/chores/roomscrub/FloorSystem.h"

#include "game/chores/roaming/CollideIntractable.h"

void FloorSystem::OnEnable() {
    if (detect) OriginalPos = detect->transform().position();
    if (brushHandle) OriginalPosBrushHandle = brushHandle->transform().position();
    RoomScrubChore::OnEnable();
}

void FloorSystem::SetUpgradedItem() {
    if (eng::SceneObject* shown = ShowTool()) brushHandle = shown;
}


void FloorSystem::React(eng::SceneObject& prop) {
    if (auto* dog = prop.GetComponent<CollideIntractableDog>()) dog->OnHit(false);
}
