/*
 * Forwards a touch, whether called directly or raised by a tagged trigger, first to the roaming
 * prop above the part and then to any key on the part itself.
 */
#include "game/chores/roaming/CollideIntractable.h"

#include "engine/physics/Collider.h"
#include "game/chores/roaming/MovingObject.h"
#include "game/chores/roaming/MovingObjectDog.h"
#include "game/keys/InteractableObject.h"

namespace {

void PassOnToKey(const eng::SceneObject& part) {
    if (InteractableObject* key = part.GetComponent<InteractableObject>()) key->OnHit();
}

bool IsIntractable(const eng::Collider& other) { return other.sceneObject().CompareTag(CollideIntractable::kTag); }

}  // namespace

// Each receiver is looked up on its own, so a part without a prop above it still passes the hit to
// its key.
void CollideIntractable::OnHit(bool IsForceMove) {
    if (MovingObject* prop = sceneObject().GetComponentInParent<MovingObject>()) prop->CallMoveObject(IsForceMove);
    PassOnToKey(sceneObject());
}

void CollideIntractable::OnTriggerEnter(eng::Collider& other) {
    // A tagged collider always counts as a forced hit, so the prop dashes.
    if (IsIntractable(other)) OnHit(true);
}

// The flag is dropped because the dog's CallMoveObject takes none.
void CollideIntractableDog::OnHit(bool /*IsForceMove*/) {
    if (MovingObjectDog* dog = sceneObject().GetComponentInParent<MovingObjectDog>()) dog->CallMoveObject();
    PassOnToKey(sceneObject());
}

void CollideIntractableDog::OnTriggerEnter(eng::Collider& other) {
    if (IsIntractable(other)) OnHit();
}
