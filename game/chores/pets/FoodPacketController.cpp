/*
 * Turns a finger on the packet into falling kibble. OnPointerDown tips the packet, records the
 * grip and starts IeDropFood; from then on Update slides the packet while the coroutine drops
 * batches and looks for misses, both going on only while IsFingerDown holds. Pieces are handed to
 * the manager's CreatedCopies, whose missed count decides when the wrong-zone gauge rises.
 */
#include "game/chores/pets/FoodPacketController.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/chores/pets/DogFoodManager.h"
#include "game/chores/pets/TouchDrag.h"
#include "game/fail/FailManager.h"

namespace {

const glm::vec3 kTipped{0, 0, 130};
const glm::vec3 kUpright{0, 0, 30};

}  // namespace

void FoodPacketController::Awake() {
    if (!myTrans) myTrans = &sceneObject();
}

// Null when the manager or its set is missing, so callers check before use.
eng::Transform* FoodPacketController::set() const {
    return foodManager && foodManager->Game ? &foodManager->Game->transform() : nullptr;
}

void FoodPacketController::OnPointerDown(const eng::PointerEvent& e) {
    if (!foodManager || foodManager->isGameover || !foodManager->InputActive) {
        IsFingerDown = false;
        return;
    }
    const eng::Camera* c = camera();
    if (!c || !myTrans) return;
    eng::Transform& packet = myTrans->transform();
    mZCoord = c->WorldToScreenPoint(packet.position()).z;
    mOffset = packet.position() - TouchWorldPoint(*c, e.position, mZCoord);
    packet.SetLocalEulerAngles(kTipped);
    IsFingerDown = true;
    // After a quick release and new touch the old routine may still be in its 0.1 s wait; it would
    // find IsFingerDown true again and pour alongside the new one.
    if (!dropping_.IsNull()) StopRoutine(dropping_);
    dropping_ = StartRoutine(IeDropFood());
}

void FoodPacketController::Update() {
    if (!IsFingerDown) return;
    const eng::Input& input = world().input;
    // Testing pointerHeld as well ends the pour even if the frame with the pointerUp was not seen.
    if (input.pointerUp() || !input.pointerHeld()) {
        Release();
        return;
    }
    if (foodManager && foodManager->isGameover) {
        sceneObject().SetActive(false);
        IsFingerDown = false;
        return;
    }
    const eng::Camera* c = camera();
    eng::Transform* s = set();
    if (!c || !s || !myTrans) return;
    eng::Transform& packet = myTrans->transform();
    // In the set's space: x and z follow the finger, the height stays, then the line.
    glm::vec3 to = s->InverseTransformPoint(TouchWorldPoint(*c, input.pointerPosition(), mZCoord) + mOffset);
    to.y = s->InverseTransformPoint(packet.position()).y;
    // A finger at x = 0.8 leaves the packet at 0.5.
    to.x = std::clamp(to.x, -kSlideLimit, kSlideLimit);
    to.z = kLineZ;
    packet.SetPosition(s->TransformPoint(to));
}

void FoodPacketController::Release() {
    IsFingerDown = false;
    if (myTrans) myTrans->transform().SetLocalEulerAngles(kUpright);
}

eng::Routine FoodPacketController::IeDropFood() {
    DropBatch();
    while (IsFingerDown) {
        co_await eng::WaitSeconds{kDropInterval};
        // Runs before the finger is tested, so there is one last check after a release. Pieces
        // that settle later are picked up by the next pour's first check.
        CheckForFail();
        if (IsFingerDown) DropBatch();
    }
}

void FoodPacketController::DropBatch() {
    if (!food || !foodManager) return;
    const size_t used = foodPoints.size() / 2;  // the first half; an odd middle one drops nothing
    for (size_t i = 0; i < used; ++i) {
        if (!foodPoints[i]) continue;
        eng::SceneObject& piece = scene().CreateObject("Food", &foodManager->sceneObject().transform());
        piece.transform().SetPosition(foodPoints[i]->transform().position());
        food(piece);
        // Must follow food(piece): Add looks up the Rigidbody once, and a piece without one is
        // taken to be at rest.
        foodManager->CreatedCopies().Add(piece);
        ++TotalFallenObjects;
    }
}

void FoodPacketController::CheckForFail() {
    eng::Transform* s = set();
    if (!foodManager || !s) return;
    PouredPieces& copies = foodManager->CreatedCopies();
    copies.Watch(s->position().y - kOffFloor);
    const int outside = copies.missed();
    // Three new misses in one check still add a single kMissStep.
    if (outside > prevOutObj) {
        FailManager& fail = *FailManager::Instance();
        fail.CurrentWrongZonePercent(fail.CurrentWrongZonePercent() + kMissStep);
    }
    // Stored even when the count has dropped, since PouredPieces::Clear puts it back to 0; keeping
    // an old 12 would hide the next 12 misses.
    prevOutObj = outside;
}
