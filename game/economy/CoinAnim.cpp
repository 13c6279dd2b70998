/*
 * Runs a reward coin's flight as one routine and starts the piggy bank's animators. The tweens run
 * beside the routine, so each wait must last at least as long as the tween started before it: 0.3
 * s or more for the pop-up, and exactly the flight time for the flight.
 */
#include "game/economy/CoinAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/sound/SoundManager.h"
#include "game/utility/UiFlight.h"

void PlayPiggyBank(eng::Animator* piggy, eng::Animator* rays) {
    if (piggy) {
        piggy->SetEnabled(true);
        piggy->Play("PiggyAnim");
    }
    if (rays) {
        rays->SetEnabled(true);
        rays->Play("Rays");
    }
}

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
    // This pointer is used again after the flight, so what FindTarget returns must outlive the
    // wait.
    const CoinTarget* target = FindTarget();
    const eng::RectTransform* piggy =
        target && target->tr_PiggyCollect ? target->tr_PiggyCollect->GetComponent<eng::RectTransform>() : nullptr;
    if (rect && piggy) FlyOnto(*rect, *piggy, flight);
    eng::ScaleTo(transform(), {0.3f, 0.3f, 1.0f}, flight);
    co_await eng::WaitSeconds{flight};

    SoundManager::Instance()->PlaySFX(SFXSounds::collectCoin);
    if (target && target->EnablePiggyAnim) target->EnablePiggyAnim();
    co_await eng::WaitSeconds{0.1f};
    // Comes last, since it removes the object this routine runs for.
    scene().Destroy(sceneObject());
}
