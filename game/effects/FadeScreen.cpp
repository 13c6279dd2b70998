#include "game/effects/FadeScreen.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Image.h"

void FadeScreen::DisplayFade(float time, std::function<void()> action) { Fade(0.0f, 1.1f, time, std::move(action)); }

void FadeScreen::HideFade(float time, std::function<void()> action) { Fade(1.0f, -0.1f, time, std::move(action)); }

void FadeScreen::SetActiveFadeObject(bool active) {
    if (image) image->sceneObject().SetActive(active);
}

void FadeScreen::Fade(float from, float to, float time, std::function<void()> action) {
    eng::Image* fade = image.Get();
    if (!fade) {  // nothing to fade: the cut the caller waits for still happens
        if (action) action();
        return;
    }
    const eng::Ref<eng::Image> ref(fade);
    const glm::vec3 rgb = color;
    world()
        .tweens.To(from, to, time,
                   [ref, rgb](float alpha) {
                       // The overshoot only stretches the fade's ends: a colour stays within 0..1.
                       if (eng::Image* i = ref.Get()) i->color = glm::vec4(rgb, std::clamp(alpha, 0.0f, 1.0f));
                   })
        .SetTarget(fade->Id())
        .OnComplete(std::move(action));
}
