/*
 * Start launches the fades, the rise and the removal timer together, and nothing waits for a tween
 * to finish. The object's life outlasts the rise by 0.02 s but ends the text fade about halfway,
 * at 0.77 of 1.5 s.
 */
#include "game/effects/MoveAndDestroyParticle.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

template <class T>
void TweenColor(eng::Tweens& tweens, T& graphic, glm::vec4 to, float seconds) {
    // The setter holds a reference rather than a pointer, so a step that comes after the graphic
    // is gone writes nothing.
    const eng::Ref<T> ref(&graphic);
    tweens.To(graphic.color, to, seconds, [ref](glm::vec4 c) {
              if (T* g = ref.Get()) g->color = c;
          }).SetTarget(graphic.Id());
}

}  // namespace

void MoveAndDestroyParticle::Start() {
    eng::Tweens& tweens = world().tweens;
    // Pictures head for transparent white, so a tinted one also loses its tint, while texts keep
    // their own colour.
    for (eng::Image* image : sceneObject().GetComponentsInChildren<eng::Image>())
        TweenColor(tweens, *image, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f), kImageFadeSeconds);
    for (eng::Text* text : sceneObject().GetComponentsInChildren<eng::Text>())
        TweenColor(tweens, *text, glm::vec4(glm::vec3(text->color), 0.0f), kTextFadeSeconds);
    if (eng::RectTransform* rt = GetComponent<eng::RectTransform>()) {
        const eng::Ref<eng::RectTransform> ref(rt);
        tweens.To(rt->anchoredPosition.y, rt->anchoredPosition.y + kRise, kRiseSeconds, [ref](float y) {
                  if (eng::RectTransform* r = ref.Get()) r->anchoredPosition.y = y;
              }).SetTarget(rt->Id());
    }
    StartRoutine(DestroyLater());
}

eng::Routine MoveAndDestroyParticle::DestroyLater() {
    co_await eng::WaitSeconds{kLifeSeconds};
    scene().Destroy(sceneObject());
}
