/*
 * Sets up and toggles the one hand object held by the scene's HomeSceneRefs, so a new hint
 * replaces the settings of the last. Showing it hides the hand, copies the stroke settings, pins
 * its parent over the spot and then activates it.
 */
#include "game/tutorial/HandHint.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/home/HomeSceneRefs.h"
#include "game/tutorial/HandTutorial.h"
#include "game/tutorial/ScreenPin.h"

namespace {

eng::SceneObject* SharedHand(eng::Scene& scene) {
    HomeSceneRefs* home = scene.FindObjectOfType<HomeSceneRefs>(true);
    return home ? home->g_HandsLoopTutorialGamePlay.Get() : nullptr;
}

}  // namespace

void ShowHandHint(eng::Scene& scene, const HandHint& hint, CHORES_TASK task, eng::Camera* camera) {
    eng::SceneObject* hand = SharedHand(scene);
    // Without a spot this returns before the hand is hidden, so a hand already on screen stays as
    // it was.
    if (!hand || !hint.spot) return;
    // Hidden first, so that showing it again starts the new strokes from the spot.
    hand->SetActive(false);
    if (auto* tutorial = hand->GetComponent<HandTutorial>()) {
        tutorial->currTask = task;
        tutorial->MinusLimit = hint.MinusLimit;
        tutorial->MaxLimit = hint.MaxLimit;
        tutorial->IsPositionOnY = hint.IsPositionOnY;
        tutorial->IsStopMovement = hint.IsStopMovement;
        tutorial->IsScaleOne = hint.IsScaleOne;
        // The pin works on the parent, so an offset left on the hand itself would shift it off the
        // spot.
        if (auto* rect = hand->GetComponent<eng::RectTransform>()) rect->anchoredPosition = {0.0f, 0.0f};
    }
    if (eng::Transform* anchor = hand->transform().parent())
        if (auto* pin = anchor->sceneObject().GetComponent<ScreenPin>()) {
            pin->target = hint.spot;
            pin->camera = camera;
            pin->LateUpdate();  // over the spot from its first drawn frame
        }
    hand->SetActive(true);
}

void HideHandHint(eng::Scene& scene) {
    if (eng::SceneObject* hand = SharedHand(scene)) hand->SetActive(false);
}
