/*
 * Turns a tap into a swing and the swing's trigger contacts into kills. Update casts a ray, places
 * the racket and calls AnimateMe, which raises isAnimating and CanKill and starts Swing;
 * OnTriggerEnter kills only while CanKill holds, and Park lowers both flags. Update returns early
 * during a swing, so the kills made in it show in the chore's progress once the racket is parked.
 */
#include "game/chores/mosquito/RacketLogic.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/chores/mosquito/Mosquito.h"
#include "game/chores/mosquito/MosquitoHitChore.h"
#include "game/sound/SoundManager.h"

namespace {
constexpr float kSparkSeconds = 0.7f;
constexpr float kShortSparkSeconds = 0.4f;  // the third effect is a quick flash
}  // namespace

void RacketLogic::Update() {
    MosquitoHitChore* chore = myChore.Get();
    if (isAnimating || !chore || !chore->InputActive) return;
    const eng::Input& input = world().input;
    eng::Camera* view = cam ? cam.Get() : eng::Camera::main();
    if (input.pointerDown() && view) {
        eng::Physics::RaycastAll(view->ScreenPointToRay(input.pointerPosition()), view->farClipPlane,
                                 eng::Physics::kAllLayers, hits_);
        const eng::Transform* space = transform().parent();
        for (const eng::RaycastHit& hit : hits_) {
            if (!hit.sceneObject || !(hit.sceneObject->CompareTag("MosquitoHitZone") || hit.sceneObject->CompareTag("Mosquito")))
                continue;
            // The hit point is in world space but the racket is placed by its local position, so
            // the point is taken into the parent's space first.
            const glm::vec3 at = space ? space->InverseTransformPoint(hit.point) : hit.point;
            // Subtracting the offset puts the head, not the pivot, at the point: a hit at (0.3,
            // 1.5) places the pivot at (0.203, 1.26). Depth is kept.
            transform().SetLocalPosition({at.x - kHeadOffset.x, at.y - kHeadOffset.y, transform().localPosition().z});
            transform().SetLocalEulerAngles({0.0f, 0.0f, kTilt});
            AnimateMe();
        }
    }
    const int total = chore->MosquitosToKill;
    // With 40 to kill and 30 still needed this sends 10 / 40 = 0.25; a total of zero would divide
    // by zero.
    if (total > 0)
        chore->SetProgress(static_cast<float>(total - MosquitoHitChore::NumberOfMosquitosToKill) / static_cast<float>(total));
}

void RacketLogic::AnimateMe() {
    if (isAnimating) return;
    isAnimating = true;
    CanKill = true;
    transform().SetLocalEulerAngles({kSwingFrom, 0.0f, kTilt});
    StartRoutine(Swing());
}

// Kills count during the 0.3 s forward swing only; CanKill drops before the 0.15 s return, and
// Park then frees the racket for the next tap.
eng::Routine RacketLogic::Swing() {
    eng::LocalRotateTo(transform(), eng::Transform::EulerToQuat({kSwingTo, 0.0f, kTilt}), kSwingSeconds);
    co_await eng::WaitSeconds{kSwingSeconds};
    CanKill = false;
    eng::LocalRotateTo(transform(), eng::Transform::EulerToQuat({0.0f, 0.0f, kTilt}), kBackSeconds);
    co_await eng::WaitSeconds{kBackSeconds};
    Park();
}

void RacketLogic::Park() {
    // A swing tween still running would turn the racket again after the pose is reset.
    world().tweens.KillTarget(sceneObject().Id());
    isAnimating = false;
    CanKill = false;
    transform().SetLocalPosition({kParked.x, kParked.y, transform().localPosition().z});
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

// If the racket is disabled mid-swing and Swing never reaches its end, isAnimating would stay set
// and Update would ignore every later tap.
void RacketLogic::OnDisable() { Park(); }

void RacketLogic::OnTriggerEnter(eng::Collider& other) {
    if (!CanKill || !other.sceneObject().CompareTag("Mosquito")) return;
    Mosquito* mosquito = other.GetComponent<Mosquito>();
    if (!mosquito || mosquito->AlreadyHit) return;
    Spark(other.transform().position());
    // Set before HitMe, which may clear it through RePositionMe; set afterwards, it would leave a
    // returning mosquito unhittable.
    mosquito->AlreadyHit = true;
    mosquito->HitMe(MosquitoHitChore::NumberOfMosquitosToKill);
    MosquitoHitChore::NumberOfMosquitosToKill -= 1;
    SoundManager::Instance()->PlaySFX(world().random.Range(0, 2) == 0 ? SFXSounds::MosquitoHit2 : SFXSounds::MosquitoHit1);
}

void RacketLogic::Spark(const glm::vec3& at) {
    MosquitoHitChore* chore = myChore.Get();
    if (KillEffectTemplates.empty() || !chore || !chore->view) return;
    const int which = world().random.Range(0, static_cast<int>(KillEffectTemplates.size()));
    eng::SceneObject& spark = KillEffectTemplates[static_cast<size_t>(which)](*chore->view);
    spark.transform().SetPosition(at);
    const eng::Ref<eng::SceneObject> ref(&spark);
    // This tween changes nothing and serves as a timer: its completion destroys the spark, if it
    // still exists.
    world().tweens.To(0.0f, 1.0f, which == 2 ? kShortSparkSeconds : kSparkSeconds, [](float) {}).OnComplete([ref] {
        if (eng::SceneObject* s = ref.Get()) s->scene().Destroy(*s);
    }).SetTarget(spark.Id());
}
