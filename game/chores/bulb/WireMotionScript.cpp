/*
 * StartMotion stores the moving part and the callbacks, then Update waits for a press whose ray
 * lands on the wire. That press sets IsFinished, which shuts out further input and hints, and the
 * stage's finish callback follows when the pull tween completes. A press that misses the wire
 * still counts as touching and restarts the idle time.
 */
#include "game/chores/bulb/WireMotionScript.h"

#include <utility>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/sound/SFXSounds.h"
#include "game/sound/SoundManager.h"

void WireMotionScript::StartMotion(eng::SceneObject* wiremove, std::function<void()> Callback,
                                   std::function<void()> HandAnimationCall) {
    g_WireMoveObj = wiremove;
    FinishAction = std::move(Callback);
    HandAnimAction = std::move(HandAnimationCall);
    IsFinished = false;
    stillTimer = 0.0f;
    IsTouching = false;
    IsGameStarted = true;
}

void WireMotionScript::Update() {
    if (!IsGameStarted || IsFinished) return;
    const eng::Input& in = world().input;
    if (in.pointerDown() && !eng::IsPointerOverUi(world(), in.pointerPosition())) {
        IsTouching = true;
        stillTimer = 0.0f;
        if (TouchesTheWire(in.pointerPosition())) {
            // Set before the pull starts, so a second tap during its 1.5 s cannot start another
            // tween or finish the stage twice.
            IsFinished = true;
            SoundManager::Instance()->PlaySFX(SFXSounds::button);
            // With no moving part there is no tween to wait for, so the stage finishes at once.
            if (!g_WireMoveObj) {
                if (FinishAction) FinishAction();
                return;
            }
            // The tween may outlast this component, so its end looks the component up again before
            // using the callback.
            const eng::Ref<WireMotionScript> self(this);
            eng::LocalMoveTo(g_WireMoveObj->transform(), kPulled, kPullSeconds).OnComplete([self] {
                if (WireMotionScript* wire = self.Get(); wire && wire->FinishAction) wire->FinishAction();
            });
            return;
        }
    }
    if (in.pointerUp()) IsTouching = false;
    if (!IsTouching) {
        stillTimer += world().time.deltaTime;
        if (stillTimer > kHintAfter) {
            if (HandAnimAction) HandAnimAction();
            IsTouching = true;  // one hint per idle spell
            stillTimer = 0.0f;
        }
    }
}

// The wire is this object and everything under it (the cord, its knob).
bool WireMotionScript::TouchesTheWire(glm::vec2 screen) const {
    const eng::Camera* cam = eng::Camera::main();
    eng::RaycastHit hit;
    if (!cam || !eng::Physics::Raycast(cam->ScreenPointToRay(screen), eng::Physics::kMaxRayDistance,
                                       eng::Physics::kAllLayers, &hit) || !hit.sceneObject)
        return false;
    // Climbs from the object hit towards the root: a hit on a child passes this transform on the
    // way up, while a hit elsewhere runs out of parents.
    for (const eng::Transform* t = &hit.sceneObject->transform(); t; t = t->parent())
        if (t == &transform()) return true;
    return false;
}
