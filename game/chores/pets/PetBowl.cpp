/*
 * Offers each piece whose name contains "Food" to DogFoodManager::AddFood, and starts RideAlong
 * only for one that counted, so a bounce back into the trigger does not start a second ride.
 */
#include "game/chores/pets/PetBowl.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/chores/pets/DogFoodManager.h"

void PetBowl::OnTriggerEnter(eng::Collider& other) {
    eng::SceneObject& piece = other.sceneObject();
    if (piece.name().find("Food") == std::string::npos || !foodManager) return;
    if (foodManager->AddFood(piece)) StartRoutine(RideAlong(&piece));
}

eng::Routine PetBowl::RideAlong(eng::Ref<eng::SceneObject> piece) {
    co_await eng::WaitSeconds{kSettleSeconds};
    eng::SceneObject* p = piece.Get();
    // The piece may have been destroyed during the wait, for example by PouredPieces::Clear.
    if (!p) co_return;
    p->transform().SetParent(bowl ? &bowl->transform() : &transform());
    // PouredPieces::Watch leaves kinematic landed pieces alone.
    if (auto* body = p->GetComponent<eng::Rigidbody>()) body->isKinematic = true;
}
