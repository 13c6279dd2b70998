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
    if (!lastAim_) {
        TakeAt(cam, aim);  // the press itself
        sinceRay_ = 0.0f;
    } else {
        // Rays at fixed steps along the way the aim came, counted from the press: the same
        // points whether the way took one frame or four.
        const glm::vec2 from = *lastAim_;
        const float length = glm::distance(from, aim);
        float along = kSweepPixels - sinceRay_;
        for (; along <= length && InputActive; along += kSweepPixels) TakeAt(cam, glm::mix(from, aim, along / length));
        sinceRay_ = length - (along - kSweepPixels);
    }
    lastAim_ = aim;
    // The tool goes where the finger's ray meets the set now; meeting anything but a leaf only
    // moves the tool.
    eng::SceneObject* t = tool();
    eng::RaycastHit hit;
    if (!t || !eng::Physics::Raycast(cam.ScreenPointToRay(aim), eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit))
        return;
    eng::Transform& tr = t->transform();
    const glm::vec3 now = tr.position();
    const glm::vec3 target{hit.point.x, now.y, hit.point.z + toolReach()};
    tr.SetPosition(now + (target - now) * BlendFraction(world().time.deltaTime, kToolRate));
}

void LeafCollectChore::TakeAt(eng::Camera& cam, glm::vec2 screenPoint) {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam.ScreenPointToRay(screenPoint), eng::Physics::kMaxRayDistance,
                               eng::Physics::kAllLayers, &hit) ||
        !hit.sceneObject)
        return;
    // A finger over an object that may hide a key has touched it.
    if (auto* hider = hit.sceneObject->GetComponent<InteractableObject>()) hider->OnHit();
    if (hit.sceneObject->CompareTag(kLeafTag) && TakeLeaf(*hit.sceneObject)) CountLeaf();
}

void LeafCollectChore::CountLeaf() {
    HapticTouchManager::MediumHapticTouch();
    cleaned += 1;
    SetProgress(total == 0 ? 0.0f : std::clamp(static_cast<float>(cleaned) / static_cast<float>(total), 0.0f, 1.0f));
    if (AnimateRake* anim = myAnim.Get()) anim->AnimateMe();
}
