#include "game/chores/dragged/DishWashSystem.h"

#include <algorithm>

#include "engine/core/World.h"

void DishWashSystem::OnEnable() {
    const eng::Input& in = world().input;
    screenHW = {static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
    if (moveBounds) {
        const eng::Bounds box = moveBounds->worldBounds();
        MinMove = box.min;
        MaxMove = box.max;
    }
    DragPaintChore::OnEnable();
}

void DishWashSystem::OnCopyMade(eng::SceneObject* copy, eng::MeshRenderer* painted) {
    handle = copy;
    dish = painted;
    if (copy) inPos = copy->transform().position();
}

void DishWashSystem::SetUpgradedItem() {
    DragPaintChore::SetUpgradedItem();
    if (!myDefaultItem || !myUpgradedItem) return;
    const bool upgraded = myUpgradedItem->activeSelf();
    eng::ParticleSystem* next = waters[upgraded ? 1 : 0].Get();
    if (water && water.Get() != next) water->Stop();
    water = next;
}

void DishWashSystem::Update() {
    DragPaintChore::Update();
    // No stream runs while the dish cannot be moved.
    if (!InputActive && water && water->isPlaying()) water->Stop();
}

void DishWashSystem::EndGame() {
    if (water) water->Stop();  // a finger still down at the end never lifts for the chore
    DragPaintChore::EndGame();
}

glm::vec3 DishWashSystem::PointerToBox(glm::vec2 pointer) const {
    // The screen's share across and up, each through its own side: a tall screen's upper
    // part reaches the far side of the box, not past it.
    const glm::vec2 size = glm::max(screenHW, glm::vec2(1.0f));
    float u = std::clamp(pointer.x / size.x, 0.0f, 1.0f);
    float v = std::clamp(pointer.y / size.y, 0.0f, 1.0f);
    // The box's sides as the camera shows them: the finger moving right moves the dish right.
    if (const eng::Camera* c = camera()) {
        const glm::vec3 lo = c->WorldToScreenPoint(MinMove);
        const glm::vec3 across = c->WorldToScreenPoint({MaxMove.x, MinMove.y, MinMove.z});
        const glm::vec3 away = c->WorldToScreenPoint({MinMove.x, MinMove.y, MaxMove.z});
        if (across.x < lo.x) u = 1.0f - u;
        if (away.y < lo.y) v = 1.0f - v;
    }
    return {MinMove.x + (MaxMove.x - MinMove.x) * u, inPos.y, MinMove.z + (MaxMove.z - MinMove.z) * v};
}

void DishWashSystem::OnPress(glm::vec2 pointer) {
    if (water) water->Play();
    FPos = PointerToBox(pointer);
    if (!handle) return;
    const glm::vec3 at = handle->transform().position();
    Offset = {at.x - std::clamp(FPos.x, MinMove.x, MaxMove.x), 0.0f, at.z - std::clamp(FPos.z, MinMove.z, MaxMove.z)};
}

void DishWashSystem::WhileDragging(glm::vec2 pointer) {
    if (!handle || !dish) return;  // the copy is gone: nothing moves or paints
    FPos = PointerToBox(pointer);
    handle->transform().SetPosition({std::clamp(FPos.x + Offset.x, MinMove.x, MaxMove.x), inPos.y,
                                     std::clamp(FPos.z + Offset.z, MinMove.z, MaxMove.z)});
    PaintAndCount();
}

void DishWashSystem::OnRelease() {
    if (water) water->Stop();
}
