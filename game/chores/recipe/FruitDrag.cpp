#include "game/chores/recipe/FruitDrag.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/chores/recipe/JuicerManager.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"

namespace {

constexpr const char* kHitZoneTag = "HitZone";
constexpr float kResetSeconds = 1.0f;
constexpr float kShrinkSeconds = 0.2f;

}  // namespace

// Taken at the first update, once the flow has put the chore in its place.
void FruitDrag::Start() {
    TakeStartPos();
    if (eng::Transform* parent = transform().parent()) myStartparent = &parent->sceneObject();
    RandomYaw();
}

void FruitDrag::OnPointerDown(const eng::PointerEvent& e) {
    JuicerManager* juicer = manager.Get();
    const eng::Camera* cam = juicer ? juicer->camera() : nullptr;
    if (!juicer || juicer->IsGameOver || !juicer->InputActive || !cam || inJuicer_) return;
    PickUp(*cam, e.position, kHeldScale);
}

void FruitDrag::OnPointerDrag(const eng::PointerEvent& e) {
    JuicerManager* juicer = manager.Get();
    if (!IsHeld() || !juicer || !juicer->camera()) return;
    transform().SetPosition(Follow(*juicer->camera(), e.position));
}

void FruitDrag::OnPointerUp(const eng::PointerEvent&) {
    if (!Release()) return;
    JuicerManager* juicer = manager.Get();
    if (IsHitting && juicer && juicer->InputActive && myID == juicer->currentID()) {
        // It keeps its collider, so that it lands in the funnel rather than falling through
        // the juicer and the worktop, but cannot be taken out again until it is back.
        inJuicer_ = true;
        if (TargetTrans) transform().SetParent(&TargetTrans->transform());
        juicer->SetPosition(*this);
        HapticTouchManager::MediumHapticTouch();
    } else {
        SendBack(1.0f);
        if (IsHitting) FailManager::Instance()->MakeMistake();  // a wrong fruit in the juicer
    }
    IsHitting = false;
}

void FruitDrag::OnTriggerEnter(eng::Collider& other) {
    if (other.sceneObject().CompareTag(kHitZoneTag)) IsHitting = true;
}

void FruitDrag::OnTriggerStay(eng::Collider& other) { IsHitting = other.sceneObject().CompareTag(kHitZoneTag); }

void FruitDrag::OnTriggerExit(eng::Collider& other) {
    if (other.sceneObject().CompareTag(kHitZoneTag)) IsHitting = false;
}

void FruitDrag::DropIn() {
    glm::vec3 local = transform().localPosition();
    transform().SetLocalPosition({0.0f, local.y, 0.0f});
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        body->isKinematic = false;
        body->useGravity = true;
    }
    sceneObject().SetLayer(0);
    // Back to its shelf size as it goes in, so that two fruit in a row fit the funnel.
    eng::ScaleTo(transform(), glm::vec3(1.0f), kShrinkSeconds);
    StartRoutine(ResetPos());
}

eng::Routine FruitDrag::ResetPos() {
    co_await eng::WaitSeconds{kResetSeconds};
    SetOriginPos();
}

void FruitDrag::SetOriginPos() {
    world().tweens.KillTarget(sceneObject().Id());
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        body->isKinematic = true;
        body->useGravity = false;
        body->velocity = glm::vec3(0.0f);
        body->angularVelocity = glm::vec3(0.0f);
    }
    if (myStartparent) transform().SetParent(&myStartparent->transform());
    transform().SetPosition(startPos);
    transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
    inJuicer_ = false;
}
