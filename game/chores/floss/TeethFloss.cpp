/*
 * Runs a flossing play: shows a random set of food bits, steers the floss tip and counts the bits
 * that pop. Update moves the tip and publishes whether the finger is on the teeth; each bit reads
 * that through INSTANCE, checks its own distance and reports back to Cleaned, which raises the
 * progress.
 */
#include "game/chores/floss/TeethFloss.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/floss/teethDirt.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"
#include "game/utility/Show.h"

void TeethFloss::StartGame() {
    INSTANCE = this;
    sceneObject().SetActive(true);
    Show(view, true);
    // Read before Update can move the tip, since this is where it glides back to when the finger
    // lifts.
    if (detect) defPos = detect->transform().position();
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), MyCamAndLightProperties.camFOV);
    LoadAndSetCam();
    InputActive = true;

    FlossElementsInGame.clear();
    FlossElementsUsedInGame.clear();
    // Every bit is hidden first, including those already hidden, so what is visible afterwards is
    // just this play's choice.
    if (eng::SceneObject* parent = DirtParent.Get())
        for (teethDirt* bit : parent->GetComponentsInChildren<teethDirt>(/*includeHidden=*/true)) {
            bit->sceneObject().SetActive(false);
            FlossElementsInGame.emplace_back(&bit->sceneObject());
        }
    // A template short of bits shows what it has, and the count follows, so it can finish.
    totalCount = std::min(kParticles, static_cast<int>(FlossElementsInGame.size()));
    eng::Random& random = world().random;
    // Each chosen bit leaves the pool, so none is drawn twice. From 30 bits 20 are shown and 10
    // stay in the pool; from 12 all are shown and the total is 12.
    for (int i = 0; i < totalCount; ++i) {
        const size_t pick = static_cast<size_t>(random.Range(0, static_cast<int>(FlossElementsInGame.size())));
        eng::Ref<eng::SceneObject> bit = FlossElementsInGame[pick];
        FlossElementsInGame.erase(FlossElementsInGame.begin() + static_cast<std::ptrdiff_t>(pick));
        Show(bit, true);
        FlossElementsUsedInGame.push_back(bit);
    }
    cleaned = 0;
    touching_ = false;
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, camera());
}

void TeethFloss::Update() {
    // Cleared first so that each early return below leaves it false; only a frame that gets
    // through to the end lets bits pop.
    touching_ = false;
    if (!InputActive || !detect) return;
    eng::Transform& tip = detect->transform();
    const float follow = FollowFraction(world().time.deltaTime, Smooth);
    const eng::Input& in = world().input;
    if (!in.pointerHeld()) {
        FollowToward(tip, defPos, follow);
        return;
    }
    eng::Camera* cam = camera();
    eng::RaycastHit hit;
    // When the ray misses, the tip waits where it is; it heads back to its rest only once the
    // finger is up.
    if (!cam || !eng::Physics::Raycast(cam->ScreenPointToRay(in.pointerPosition()), eng::Physics::kMaxRayDistance,
                                       eng::Physics::kAllLayers, &hit))
        return;
    // Hits on objects outside this chore's hierarchy don't draw the tip away.
    if (!hit.sceneObject || !hit.sceneObject->transform().IsChildOf(sceneObject().transform())) return;
    FollowToward(tip, hit.point, follow);
    touching_ = true;
}

void TeethFloss::Cleaned() {
    ++cleaned;
    // The fifth bit of 20 gives 0.25; a total of zero gives 0 instead of a division by zero.
    const float p = totalCount > 0 ? std::clamp(static_cast<float>(cleaned) / static_cast<float>(totalCount), 0.0f, 1.0f) : 0.0f;
    SetProgress(p);
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
    HapticTouchManager::LightHapticTouch();
}

void TeethFloss::EndGame() {
    // Bits test both flags before popping, so clearing them stops further counting.
    InputActive = false;
    touching_ = false;
    if (hand.spot) HideHandHint(scene());
    sceneObject().SetActive(false);
    Show(view, false);
}
