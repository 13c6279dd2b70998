/*
 * Slides a UI element between its starting x and kSlideToX for as long as one stored flag is
 * unset. Awake records the starting x, OnEnable starts the endless tween, OnDisable ends it and
 * puts x back, and the first press seen by Update sets the flag and deactivates the object.
 */
#include "game/tutorial/roomTut.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/SavedKeys.h"

bool roomTut::IsTutorialComplete() { return SavedKeys::IsTutorialCompleteRoom.Get(); }
void roomTut::IsTutorialComplete(bool done) { SavedKeys::IsTutorialCompleteRoom.Set(done); }

void roomTut::Awake() {
    if (const auto* rect = sceneObject().GetComponent<eng::RectTransform>()) homeX_ = rect->anchoredPosition.x;
}

void roomTut::OnEnable() {
    if (IsTutorialComplete()) {
        sceneObject().SetActive(false);
        return;
    }
    eng::RectTransform* rect = sceneObject().GetComponent<eng::RectTransform>();
    if (!rect) return;
    // The tween outlives this call, so its setter holds a Ref and does nothing once the element is
    // gone.
    const eng::Ref<eng::RectTransform> ref(rect);
    world()
        .tweens.To(homeX_, kSlideToX, kSlideSeconds,
                   [ref](float x) {
                       if (eng::RectTransform* r = ref.Get()) r->anchoredPosition.x = x;
                   })
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetTarget(Id());
}

// A slide cut short would start the next showing from part way along.
void roomTut::OnDisable() {
    world().tweens.KillTarget(Id());
    if (auto* rect = sceneObject().GetComponent<eng::RectTransform>()) rect->anchoredPosition.x = homeX_;
}

void roomTut::Update() {
    if (IsTutorialComplete() || !world().input.pointerDown()) return;
    IsTutorialComplete(true);
    sceneObject().SetActive(false);
}
