#include "game/keys/InteractableObject.h"

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/keys/Interactee.h"
#include "game/keys/KeysManager.h"
#include "game/sound/SoundManager.h"

void InteractableObject::Awake() {
    if (eng::SceneObject* key = sceneObject().FindChild("Key")) {
        MyKey = key;
        key->SetActive(false);
    }
}

void InteractableObject::OnHit() { TryForKey(); }

// The marker may sit on the toucher's object or on one it belongs to (a tool's tip).
void InteractableObject::OnContact(eng::Collider& other) {
    for (const eng::Transform* t = &other.transform(); t; t = t->parent())
        if (t->sceneObject().GetComponent<Interactee>()) {
            TryForKey();
            return;
        }
}

void InteractableObject::TryForKey() {
    if (IsAlreadyInteracted || IsKeyFoundForThisLevel) return;
    IsAlreadyInteracted = true;
    KeysManager& keys = *KeysManager::Instance();
    if (!keys.CanGetKey()) return;
    RevealKey();
    keys.OpenScreen();
}

// The key rises out of the object and grows, under the chore's own object so that it stays
// in the picture whatever the object does meanwhile, then goes.
void InteractableObject::RevealKey() {
    SoundManager::Instance()->PlaySFX(SFXSounds::key);
    HapticTouchManager::HapticSuccess();
    eng::SceneObject* key = MyKey.Get();
    if (!key) return;
    key->SetActive(true);
    if (ChoreAbstractClass* chore = KeysManager::Instance()->PlayingChore()) key->transform().SetParent(&chore->transform());
    eng::Transform& t = key->transform();
    eng::LocalMoveTo(t, t.localPosition() + glm::vec3(0.0f, kRise, 0.0f), kRiseSeconds);
    const eng::Ref<eng::SceneObject> rising(key);
    eng::ScaleTo(t, t.localScale() * 2.0f, kRiseSeconds).OnComplete([rising] {
        if (eng::SceneObject* k = rising.Get()) k->SetActive(false);
    });
}
