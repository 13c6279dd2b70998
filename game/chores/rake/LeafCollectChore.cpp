#include "game/chores/rake/LeafCollectChore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiRaycast.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/dragged/DragMath.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/keys/InteractableObject.h"

int LeafCollectChore::LeavesIn(const eng::SceneObject* copy) {
    if (!copy || copy->transform().childCount() == 0) return 0;
    return copy->transform().GetChild(0)->childCount();
}

void LeafCollectChore::BeginStrokes() {
    startFrame_ = world().time.frameCount;
    stroke_ = false;
    lastAim_.reset();
}

void LeafCollectChore::FrameTheSet() {
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
}

void LeafCollectChore::ShowHand() {
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, rayCamera());
}

void LeafCollectChore::EndStrokes() {
    if (hand.spot) HideHandHint(scene());
    if (stroke_) OnRelease();
    stroke_ = false;
    lastAim_.reset();
}

void LeafCollectChore::Update() {
    const eng::Input& in = world().input;
    if (in.pointerDown()) {
        stroke_ = InputActive && world().time.frameCount > startFrame_ &&
                  !eng::IsPointerOverUi(world(), in.pointerPosition());
        lastAim_.reset();
        if (stroke_) OnPress();
    }
    if (stroke_ && InputActive && in.pointerHeld()) {
        WhileHeld(world().time.deltaTime);
        if (eng::Camera* cam = rayCamera()) Sweep(*cam);
    }
    if (in.pointerUp() && stroke_) {
        stroke_ = false;
        lastAim_.reset();
        OnRelease();
    }
}

void LeafCollectChore::Sweep(eng::Camera& cam) {
    const glm::vec2 aim = world().input.pointerPosition() + glm::vec2(0.0f, kRayLift * cam.screenSize().y);
    const glm::vec2 from = lastAim_.value_or(aim);
    lastAim_ = aim;
    const int rays = std::max(1, static_cast<int>(std::ceil(glm::distance(from, aim) / kSweepPixels)));
    std::optional<glm::vec3> met;
    for (int i = 1; i <= rays; ++i) {
        const glm::vec2 at = glm::mix(from, aim, static_cast<float>(i) / static_cast<float>(rays));
        eng::RaycastHit hit;
        if (!eng::Physics::Raycast(cam.ScreenPointToRay(at), eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers,
                                   &hit))
            continue;
        met = hit.point;
        if (!hit.sceneObject) continue;
        // A finger over an object that may hide a key has touched it.
        if (auto* hider = hit.sceneObject->GetComponent<InteractableObject>()) hider->OnHit();
        if (hit.sceneObject->CompareTag(kLeafTag) && TakeLeaf(*hit.sceneObject)) CountLeaf();
        if (!InputActive) return;  // the last leaf finished the chore
    }
    // Rays that meet anything but a leaf only move the tool.
    if (eng::SceneObject* t = tool(); t && met) {
        eng::Transform& tr = t->transform();
        const glm::vec3 now = tr.position();
        const glm::vec3 target{met->x, now.y, met->z + toolReach()};
        tr.SetPosition(now + (target - now) * BlendFraction(world().time.deltaTime, kToolRate));
    }
}

void LeafCollectChore::CountLeaf() {
    HapticTouchManager::MediumHapticTouch();
    cleaned += 1;
    SetProgress(total == 0 ? 0.0f : std::clamp(static_cast<float>(cleaned) / static_cast<float>(total), 0.0f, 1.0f));
    if (AnimateRake* anim = myAnim.Get()) anim->AnimateMe();
}
