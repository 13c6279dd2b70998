#include "game/chores/roomscrub/FloorSystem.h"

void FloorSystem::OnEnable() {
    if (detect) OriginalPos = detect->transform().position();
    if (brushHandle) OriginalPosBrushHandle = brushHandle->transform().position();
    RoomScrubChore::OnEnable();
}

void FloorSystem::SetUpgradedItem() {
    if (eng::SceneObject* shown = ShowTool()) brushHandle = shown;
}

