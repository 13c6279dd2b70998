/*
 * Runs one round of feeding the dog. StartGame resets the round and starts a coroutine that swings
 * the bowl, and AddFood, called by PetBowl as kibble enters its trigger, moves the round on.
 * Pieces are counted through copies_, which FoodPacketController fills. At kWalkAt the swing gives
 * way to IeGameover, which ends by starting RemoveFood. Two flags split the ending: isDogWalk
 * stops the bowl, isGameover stops the pouring, so with needFood at 200 another 20 pieces can
 * still count after the dog sets off.
 */
#include "game/chores/pets/DogFoodManager.h"

#include "engine/core/Scene.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "game/cameras/CamSpot.h"
#include "game/chores/pets/FoodPacketController.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr glm::vec3 kDogSits{0.05f, 0.0f, 1.5f};
constexpr float kDogEatsAtZ = -0.1f;
constexpr float kFade = 0.2f;

}  // namespace

void DogFoodManager::StartGame() {
    sceneObject().SetActive(true);
    if (Game) Game->SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), kCamFOV);
    LoadAndSetCam();
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, eng::Camera::main());
    StartMyGame();
    // Set last: FoodPacketController refuses touches until this is true.
    InputActive = true;
}

void DogFoodManager::StartMyGame() {
    copies_.Clear();
    foodCount = 0;
    isGameover = false;
    isDogWalk = false;
    if (dog) {
        dog->transform().SetLocalPosition(kDogSits);
        dog->Play("idlesit");
    }
    if (petBowl && petBowl->transform().childCount() > 0) petBowl->transform().GetChild(0)->sceneObject().SetActive(false);
    SoundManager::Instance()->PlaySFX(SFXSounds::dog);
    StartRoutine(IeMovePetBowl());
}

void DogFoodManager::EndGame() {
    InputActive = false;
    // The tween is run by the world, not by this object, so it is stopped by hand here.
    bowlTween_.Kill();
    copies_.Clear();
    if (hand.spot) HideHandHint(scene());
    if (Game) Game->SetActive(false);
    sceneObject().SetActive(false);
}

void DogFoodManager::TweenBowlX(float to, float seconds) {
    if (!petBowl) return;
    eng::Transform& bowl = petBowl->transform();
    // The tween keeps a Ref and looks the bowl up at each step, so a bowl destroyed midway is
    // skipped. Only x is written; y and z are read afresh.
    const eng::Ref<eng::SceneObject> held(petBowl.Get());
    bowlTween_ = world().tweens.To(bowl.localPosition().x, to, seconds, [held](float x) {
        if (eng::SceneObject* b = held.Get()) {
            glm::vec3 p = b->transform().localPosition();
            p.x = x;
            b->transform().SetLocalPosition(p);
        }
    });
    bowlTween_.SetTarget(petBowl->Id());
}

eng::Routine DogFoodManager::IeMovePetBowl() {
    float target = kBowlReach;
    // The flags are tested only between legs, so a stop during the wait ends the loop once that
    // wait is over. The wait matches the tween's length, so each leg starts where the last one
    // ended: to 0.4, then -0.4, and so on.
    while (!isGameover && !isDogWalk) {
        const int seconds = world().random.Range(4, 6);
        TweenBowlX(target, static_cast<float>(seconds));
        co_await eng::WaitSeconds{static_cast<float>(seconds)};
        target = -target;
    }
}

void DogFoodManager::DogState(const char* state, float fadeSeconds) {
    if (dog) dog->CrossFade(state, fadeSeconds);
}

bool DogFoodManager::AddFood(const eng::SceneObject& piece) {
    // The count is tested first, so a piece arriving after needFood is reached is not marked as
    // landed.
    if (foodCount >= needFood || !copies_.Land(piece)) return false;
    ++foodCount;
    HapticTouchManager::MediumHapticTouch();
    SetProgress(static_cast<float>(foodCount) / static_cast<float>(needFood));
    // The count rises by one per call, so each equality holds for exactly one piece in a round.
    if (foodCount == kWalkAt) {
        isDogWalk = true;
        // The swing must end before IeGameover tweens the bowl to the middle, or two tweens would
        // both write x.
        bowlTween_.Kill();
        StartRoutine(IeGameover());
    } else if (foodCount == kExcitedAt) {
        DogState("excited", kFade);
        SoundManager::Instance()->PlaySFX(SFXSounds::dog);
    } else if (foodCount == kSitAt) {
        DogState("sit", kFade);
        SoundManager::Instance()->PlaySFX(SFXSounds::dog);
    }
    // Kept apart from the chain above, so a needFood equal to a stage count still ends the round.
    if (foodCount == needFood) {
        isGameover = true;
        if (go_FoodPacket) go_FoodPacket->sceneObject().SetActive(false);
    }
    return true;
}

eng::Routine DogFoodManager::IeGameover() {
    TweenBowlX(0.0f, 2.0f);
    SoundManager::Instance()->PlaySFX(SFXSounds::dog);
    DogState("Walk", kFade);
    co_await eng::WaitSeconds{0.2f};
    if (dog) {
        glm::vec3 to = dog->transform().localPosition();
        to.z = kDogEatsAtZ;
        eng::LocalMoveTo(dog->transform(), to, 2.0f);
    }
    // The dog sets off at 0.2 s and arrives at 2.2 s, just after the bowl has reached x = 0 at 2
    // s.
    co_await eng::WaitSeconds{2.0f};
    DogState("eat", kFade);
    StartRoutine(RemoveFood());
}

eng::Routine DogFoodManager::RemoveFood() {
    if (!petBowl || petBowl->transform().childCount() == 0) co_return;
    eng::SceneObject& heap = petBowl->transform().GetChild(0)->sceneObject();
    heap.SetActive(true);
    copies_.Clear();  // the heap stands for what landed
    // Hides the heap from its last child down to index 1, leaving child 0 showing: 11 children
    // take about one second.
    for (int i = heap.transform().childCount() - 1; i >= 1; --i) {
        co_await eng::WaitSeconds{0.1f};
        // The child count is read again because it may have changed during the wait.
        if (i < heap.transform().childCount()) heap.transform().GetChild(i)->sceneObject().SetActive(false);
    }
}
