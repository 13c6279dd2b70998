#include "game/chores/appliance/FridgeSystem.h"

#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/keys/InteractableObject.h"

void FridgeSystem::OnPass(const PaintPass& pass, const eng::RaycastHit& hit) {
    Push(hit);
    ApplianceWipeChore::OnPass(pass, hit);
}

void FridgeSystem::Push(const eng::RaycastHit& hit) {
    eng::SceneObject* pushed = hit.sceneObject;
    if (!pushed || !pushed->CompareTag(kPushTag)) return;
    auto* body = pushed->GetComponent<eng::Rigidbody>();
    if (!body) {
        eng::Transform* parent = pushed->transform().parent();
        pushed = parent ? &parent->sceneObject() : nullptr;
        body = pushed ? pushed->GetComponent<eng::Rigidbody>() : nullptr;
    }
    if (!body) return;
    const glm::vec3 from = detect ? detect->transform().position() : hit.point;
    const glm::vec3 gap = hit.point - from;
    const float length = glm::length(gap);
    const glm::vec3 way = length < 0.00001f ? glm::vec3(0.0f) : gap / length;
    // A steady force for this frame's share of the second, whatever the frame rate: one push
    // a frame adds the same speed each second at 30 and at 120 frames a second.
    body->AddForce(kPushForce * world().time.deltaTime * way, eng::ForceMode::Impulse);
    pushed->transform().SetParent(&transform(), true);
    // The finger's ray already touched the collider's own object; a body on the parent is
    // touched here.
    if (pushed != hit.sceneObject)
        if (auto* hider = pushed->GetComponent<InteractableObject>()) hider->OnHit();
}
