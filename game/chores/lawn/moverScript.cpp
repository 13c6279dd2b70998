/*
 * Cuts the lawn under the deck on each physics step and passes contacts with tagged dogs on to the
 * dog.
 */
#include "game/chores/lawn/moverScript.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/chores/lawn/GrassGen.h"
#include "game/chores/roaming/CollideIntractable.h"

void moverScript::FixedUpdate() {
    GrassGen* chore = grassGen.Get();
    const eng::BoxCollider* deck = GetComponent<eng::BoxCollider>();
    if (!chore || !deck || !chore->bush) return;
    // The box's full size is halved into half extents: a deck 2 units wide reaches 1 either side
    // of its centre.
    chore->field().CutUnder(transform(), deck->center(), 0.5f * deck->size(), [chore](int) { chore->TriggerMessage(); });
}

void moverScript::OnTriggerEnter(eng::Collider& other) {
    const eng::SceneObject& o = other.sceneObject();
    if (!o.CompareTag(CollideIntractable::kTag)) return;
    if (auto* dog = o.GetComponent<CollideIntractableDog>()) dog->OnHit(false);
}
