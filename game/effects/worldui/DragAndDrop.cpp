/*
 * Reads the target's current camera depth and projects the pointer back at that depth, so only its
 * place on the screen changes.
 */
#include "game/effects/worldui/DragAndDrop.h"

#include "engine/core/World.h"

namespace WorldUI {

void DragAndDrop::WhileTouched() {
    eng::Transform& moved = target().transform();
    const float depth = cam->WorldToScreenPoint(moved.position()).z;
    moved.SetPosition(cam->ScreenToWorldPoint(glm::vec3(world().input.pointerPosition(), depth)));
}

}  // namespace WorldUI
