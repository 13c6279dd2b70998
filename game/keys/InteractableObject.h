// InteractableObject: a scene object of a chore that may hide a key. The first such object
// the player touches in a chore (by a tap or tool whose ray hits it: OnHit; or by a contact
// with an Interactee) makes the chore's one key roll; each object takes part once per chore.
// A lucky roll shows the hidden "Key" child rising out of the object and opens the keys
// screen (KeysManager).
//
// A chore template hides a key with one call, see content/keys/KeyHider.h.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InteractableObject : public eng::Component {
public:
    static constexpr float kRiseSeconds = 3.0f;
    static constexpr float kRise = 2.0f;  // units up in the chore object's space

    eng::Ref<eng::SceneObject> MyKey;  // the child "Key", hidden from the start
    bool IsAlreadyInteracted = false;
    // The one roll of the chore being played is spent; cleared when a chore starts or restarts.
    static inline bool IsKeyFoundForThisLevel = false;

    void Awake() override;

    // The player's tap or tool hit this object.
    void OnHit();

    void OnTriggerEnter(eng::Collider& other) override { OnContact(other); }
    void OnCollisionEnter(eng::Collider& other) override { OnContact(other); }

private:
    void OnContact(eng::Collider& other);
    void TryForKey();
    void RevealKey();
};
