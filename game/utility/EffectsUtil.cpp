#include "game/utility/EffectsUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kPop = 1.1f;

void PopScale(eng::Transform& target) {
    target.SetLocalScale(glm::vec3(1.0f));
    target.SetLocalScale(glm::vec3(kPop));
}

}  // namespace

void EffectsUtil::ButtonClickEffect(eng::Transform& target, std::function<void()> onAnimationDone, float duretion) {
    PopScale(target);
    eng::ScaleTo(target, glm::vec3(1.0f), duretion).SetEase(eng::Ease::InOutBack).OnComplete(std::move(onAnimationDone));
}

void EffectsUtil::ButtonClickShakeEffect(eng::Transform& target, std::function<void()> onAnimationDone, float duretion) {
    PopScale(target);
    // A shake that dies out: the wobble's size follows the eased curve down to nothing.
    eng::Transform* t = &target;
    target.sceneObject()
        .world()
        .tweens.To(0.0f, 1.0f, duretion,
                   [t](float p) {
                       const float wobble = (kPop - 1.0f) * (1.0f - p) * std::cos(p * 6.0f * 3.14159265f);
                       t->SetLocalScale(glm::vec3(1.0f + wobble));
                   })
        .SetEase(eng::Ease::InOutBack)
        .SetTarget(target.sceneObject().Id())
        .OnComplete(std::move(onAnimationDone));
}

uint64_t EffectsUtil::ButtonShineEffect(float startPosX, float endPosX, eng::RectTransform& imageEffect, float effectTime,
                                        std::function<void()> onAnimationDone) {
    imageEffect.anchoredPosition.x = startPosX;
    eng::RectTransform* shine = &imageEffect;
    return imageEffect.world()
        .tweens.To(startPosX, endPosX, effectTime, [shine](float x) { shine->anchoredPosition.x = x; })
        .SetLoops(-1, eng::LoopType::Restart)
        .SetTarget(imageEffect.Id())
        .OnComplete(std::move(onAnimationDone))
        .Id();
}

// The routine is a captureless lambda's: clang 14 cannot emit a coroutine that is a free or
// static function when calls through function pointers are checked (-fsanitize=function, on in
// the fuzz build); a lambda's call operator is a member function, which that check leaves alone.
// Everything the routine needs comes in as parameters, so it lives in the coroutine's frame.
eng::Routine EffectsUtil::ShakeOjectEffect(eng::Transform& t, float delay, float time, std::function<void()> onComplete) {
    const auto shake = [](eng::Transform& target, float wait, float seconds, std::function<void()> done) -> eng::Routine {
        const eng::Ref<eng::SceneObject> object(&target.sceneObject());
        co_await eng::WaitRealSeconds{wait};
        if (!object) co_return;
        const glm::quat saved = target.localRotation();
        const eng::Time& clock = object->world().time;
        for (float p = 0.0f; p < 1.0f;) {
            const float degrees = std::clamp(std::cos(20.0f * p) * (180.0f / 3.14159265f) * 0.5f, -15.0f, 15.0f);
            glm::vec3 euler = target.localEulerAngles();
            euler.z = degrees;
            target.SetLocalEulerAngles(euler);
            p += clock.deltaTime / seconds;
            co_await eng::NextFrame{};
            if (!object) co_return;
        }
        target.SetLocalRotation(saved);
        if (done) done();
    };
    return shake(t, delay, time, std::move(onComplete));
}
