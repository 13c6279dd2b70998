/*
 * Runs the flash as one tween on the image's alpha, with raycastTarget as a separate switch, so
 * touches can be released before the fade ends.
 */
#include "game/ui/UI_panelEffect.h"

#include "engine/core/World.h"

void UI_panelEffect::FadeIn() {
    eng::Image* panel = FadePanel.Get();
    if (!panel) return;
    panel->sceneObject().SetActive(true);
    panel->color = {1.0f, 1.0f, 1.0f, 1.0f};
    panel->raycastTarget = true;
    // A flash still running would fight the new one over the alpha and release touches too early.
    world().tweens.KillTarget(panel->Id());
    const eng::Ref<eng::Image> ref(panel);
    world().tweens.To(1.0f, 0.0f, kFadeSeconds, [ref](float a) {
                   if (eng::Image* p = ref.Get()) p->color.a = a;
               })
        .SetTarget(panel->Id())
        .OnComplete([ref] {
            if (eng::Image* p = ref.Get()) p->raycastTarget = false;
        });
}

void UI_panelEffect::ReleaseTouches() {
    if (eng::Image* panel = FadePanel.Get()) panel->raycastTarget = false;
}
