#include "game/chores/roomscrub/StoveSystem.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "game/cameras/camEffect.h"
#include "game/CHORES_TASK.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/chores/roaming/CollideIntractable.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

void StoveSystem::Initialize() {
    if (stove && levelP && !spawn) {
        eng::SceneObject& copy = scene().CreateObject("Stove", &levelP->transform());
        MeshF = &stove(copy);
        spawn = &copy;
    }
    if (view) view->SetActive(true);
    camMoves.clear();
    if (view)
        for (camEffect* effect : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
}

void StoveSystem::OnDisable() {
    if (eng::SceneObject* copy = spawn.Get()) scene().Destroy(*copy);
    spawn = nullptr;
    MeshF = nullptr;
    mMesh = nullptr;
}

void StoveSystem::StartGame() {
    FingerPaintChore::StartGame();
    vCount = vertCount();
    if (brushHandle) handleHome_ = brushHandle->transform().position();
    brushSpeed_.Reset();
}

void StoveSystem::SetUpgradedItem() {
    IsUpgradeItemAvailable = ChoreTaskInfoOf(CurrentTask()).toolUpgrade;
    ShowUpgradedOrDefaultItem("StoveSystem");
}

bool StoveSystem::Paints(const eng::RaycastHit& hit) {
    if (!hit.sceneObject || !hit.sceneObject->CompareTag(kPropTag)) return true;
    // A room prop under the brush dashes off; it is never scrubbed through.
    if (auto* prop = hit.sceneObject->GetComponent<CollideIntractable>()) prop->OnHit(true);
    return false;
}

// A finger off the stove keeps the brush following it in the air, as far from the camera as
// the brush is now, so it slides across rather than flying at the player.
void StoveSystem::OnMiss(const eng::Ray& ray, float fraction) {
    if (!detect) return;
    const glm::vec3 air = ray.GetPoint(glm::distance(ray.origin, detect->transform().position()));
    const glm::vec3 handleOff = brushHandle ? brushHandle->transform().position() - detect->transform().position() : glm::vec3(0.0f);
    FollowToward(detect->transform(), air, fraction);
    if (brushHandle) FollowToward(brushHandle->transform(), air + handleOff, fraction);
}

void StoveSystem::OnPass(const PaintPass&, const eng::RaycastHit& hit) {
    ChoreHost::Instance()->GenerateShinesBrush.Raise(hit.point + kHandleLift * hit.normal,
                                                     view ? &view->transform() : nullptr, kShineScale);
    SoundManager::Instance()->playSound(kScrubClip, true, StrokeVolume(speed_, kLoudAt, kScrubVolume));
}

// Measured every frame of a stroke, also those that hold no pass, so the speed is per frame.
void StoveSystem::WhileHeld() {
    speed_ = detect ? brushSpeed_.Measure(detect->transform().position(), world().time.deltaTime) : 0.0f;
}

void StoveSystem::WhileIdle() {
    brushSpeed_.Reset();
    if (InputActive && brushHandle)
        FollowToward(brushHandle->transform(), handleHome_, FollowFraction(world().time.deltaTime, Smooth));
}

void StoveSystem::CleanAll() {
    if (!mMesh) return;
    std::fill(mMesh->colors.begin(), mMesh->colors.end(), glm::vec4(1.0f));
    mMesh->ColorsChanged();
}
