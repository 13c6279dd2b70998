/*
 * Lets a food bit go when the touching floss tip comes near, and reports it once to the running
 * chore.
 */
#include "game/chores/floss/teethDirt.h"

#include "engine/core/SceneObject.h"
#include "game/chores/floss/TeethFloss.h"

void teethDirt::OnEnable() {
    if (rb) myPos = rb->transform().position();
}

void teethDirt::Update() {
    const eng::SceneObject* tip = floss.Get();
    eng::Rigidbody* body = rb.Get();
    if (!tip || !body) return;
    dist = glm::distance(tip->transform().position(), body->transform().position());
    // The clean flag is what makes a bit count once, however long the tip stays near.
    if (dist >= kReach || clean) return;
    TeethFloss* chore = TeethFloss::INSTANCE.Get();
    if (!chore || !chore->InputActive || !chore->IsTouching()) return;
    // No longer kinematic, the body is now moved by physics.
    body->isKinematic = false;
    clean = true;
    chore->Cleaned();
}

void teethDirt::OnCollisionEnter(eng::Collider&) {
    if (eng::Rigidbody* body = rb.Get()) body->AddForce(kKnock, eng::ForceMode::Impulse);
}

void teethDirt::Reset() {
    clean = false;
    if (eng::Rigidbody* body = rb.Get()) {
        // Physics is switched off and the speed cleared so the bit stays in its gap once put back.
        body->isKinematic = true;
        body->velocity = glm::vec3(0.0f);
        body->transform().SetPosition(myPos);
    }
    sceneObject().SetActive(false);
}
