#include "game/economy/CoinAnim.h"

#include <array>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/sound/SoundManager.h"

namespace {

glm::vec2 CanvasCentre(const eng::RectTransform& rt) {
    std::array<glm::vec2, 4> corners{};
    rt.GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void CoinAnim::Start() { StartRoutine(Fly()); }

eng::Routine CoinAnim::Fly() {
    eng::Random& random = world().random;
    eng::RectTransform* rect = GetComponent<eng::RectTransform>();
    if (myAnim) myAnim->SetEnabled(false);
    if (rect) rect->anchoredPosition = {random.Range(-200.0f, 100.0f), random.Range(200.0f, 460.0f)};
    transform().SetLocalScale(glm::vec3(0.0f));
    glm::vec3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, 0.0f});

    co_await eng::WaitSeconds{random.Range(0.10f, 0.15f)};
    eng::ScaleTo(transform(), glm::vec3(1.0f), 0.3f);
    co_await eng::WaitSeconds{random.Range(0.3f, 0.5f)};

    const float flight = random.Range(0.5f, 0.7f);
    if (myAnim) myAnim->SetEnabled(true);
    const CoinTarget* target = FindTarget();
    const eng::RectTransform* piggy =
        target && target->tr_PiggyCollect ? target->tr_PiggyCollect->GetComponent<eng::RectTransform>() : nullptr;
    if (rect && piggy) {
        const glm::vec2 from = rect->anchoredPosition;
        const glm::vec2 to = from + CanvasCentre(*piggy) - CanvasCentre(*rect);
        const eng::Ref<eng::RectTransform> moving(rect);
        world().tweens.To(from, to, flight, [moving](glm::vec2 p) { moving->anchoredPosition = p; }).SetTarget(rect->Id());
    }
    eng::ScaleTo(transform(), {0.3f, 0.3f, 1.0f}, flight);
    co_await eng::WaitSeconds{flight};

    SoundManager::Instance()->PlaySFX(SFXSounds::collectCoin);
    if (target && target->EnablePiggyAnim) target->EnablePiggyAnim();
    co_await eng::WaitSeconds{0.1f};
    scene().Destroy(sceneObject());
}
