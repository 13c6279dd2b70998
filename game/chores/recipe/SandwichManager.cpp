/*
 * Runs one sandwich from an empty board to a settled stack. StartMyGame clears the last play and
 * draws the recipe, then SetPosition lays each accepted part one step higher and advances
 * totalPart. The tenth layer, or SetEndCam before that, starts IeGameComplete, which closes, turns
 * and drops the stack. sandwichRigid gathers the bodies along the way so that Settle can switch
 * them all together.
 */
#include "game/chores/recipe/SandwichManager.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/SavedKeys.h"
#include "game/chores/recipe/DragObject.h"
#include "game/sound/SoundManager.h"

namespace {

constexpr float kCloseSeconds = 0.8f;
constexpr float kTurnAfter = 1.0f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kFallAfter = 0.5f;
constexpr float kSettleSeconds = 2.0f;
constexpr glm::vec3 kTopBreadWaits{0.0f, 1.5f, -3.0f};
constexpr glm::vec3 kTopBreadCloses{0.0f, 0.6f, 0.0f};
// The finished sandwich is lifted this high to turn and then drops onto the board; higher,
// it would rise into the camera and behind the HUD.
constexpr float kLiftedY = 0.5f;

}  // namespace

void SandwichManager::StartGame() {
    ShowAndFrame();
    StartMyGame();
    // Input opens only after the reset, since SetPosition ignores parts while it is off.
    InputActive = true;
}

void SandwichManager::SetEndCam() {
    // isGameover keeps a sandwich that is already closing from being closed a second time.
    if (!isGameover) StartRoutine(IeGameComplete());
}

void SandwichManager::StartMyGame() {
    isGameover = false;
    totalPart = 0;
    ypos = kFirstLayer;
    for (const eng::Ref<eng::SceneObject>& copy : sandwichParts)
        if (copy) scene().Destroy(*copy);
    sandwichParts.clear();
    if (Game)
        for (const eng::Ref<DragObject>& part : mainparts)
            if (part && part->HasStartPos()) part->SetOriginPos(*Game);
    if (sandwichGO) {
        // Starts half a turn away; the closing routine turns it to the identity rotation.
        sandwichGO->transform().SetLocalEulerAngles({0, -180, 0});
        sandwichGO->transform().SetLocalPosition({0, 0, 0.3f});
    }
    if (topBread) {
        topBread->transform().SetLocalPosition(kTopBreadWaits);
        topBread->transform().SetLocalEulerAngles({0, 0, 0});
    }
    if (downBread) {
        downBread->transform().SetLocalPosition({0, 0, 0});
        downBread->transform().SetLocalEulerAngles({0, 0, 0});
    }
    // Starts again with the breads alone; SetPosition adds the body of each layer as it is laid.
    sandwichRigid.clear();
    for (eng::SceneObject* bread : {topBread.Get(), downBread.Get()})
        if (eng::Rigidbody* body = bread ? bread->GetComponent<eng::Rigidbody>() : nullptr) sandwichRigid.push_back(body);
    const bool tutorialDone = SavedKeys::IsTutorialCompleteSandwich.Get();
    HandHintUntil(tutorialDone);
    RecipeSetUp(tutorialDone, kTutorialPart);
}

void SandwichManager::SetPosition(DragObject& part) {
    if (!InputActive) return;
    part.transform().SetLocalPosition({0.0f, ypos, 0.1f});
    // Layers lie at 0.1, 0.15 and so on up to 0.55 for the tenth, which leaves ypos at 0.6, the
    // height where the top bread closes.
    ypos += kLayerStep;
    // Must run before totalPart goes up, because it takes the slot just filled, not the next one.
    MarkSlotFilled(totalPart);
    totalPart += 1;
    SetProgress(static_cast<float>(totalPart) / static_cast<float>(kLayers));
    if (eng::Rigidbody* body = part.GetComponent<eng::Rigidbody>()) sandwichRigid.push_back(body);
    // Testing for equality starts the ending on the tenth layer alone; three layers give a
    // progress of 0.3, ten give 1.
    if (totalPart == kLayers) StartRoutine(IeGameComplete());
    // The first accepted layer completes the tutorial, so the hand goes and later recipes start
    // with a random ingredient.
    if (!SavedKeys::IsTutorialCompleteSandwich.Get()) {
        HandHintUntil(true);
        SavedKeys::IsTutorialCompleteSandwich.Set(true);
    }
    SoundManager::Instance()->PlaySFX(world().random.Range(0, 2) == 0 ? SFXSounds::sandwich2 : SFXSounds::sandwich1);
}

eng::Routine SandwichManager::IeGameComplete() {
    isGameover = true;
    if (topBread) eng::LocalMoveTo(topBread->transform(), kTopBreadCloses, kCloseSeconds);
    // Waits longer than the 0.8 s closing move, so the bread is in place before the turn begins.
    co_await eng::WaitSeconds{kTurnAfter};
    if (sandwichGO) {
        eng::LocalRotateTo(sandwichGO->transform(), glm::quat(1, 0, 0, 0), kTurnSeconds);
        glm::vec3 up = sandwichGO->transform().localPosition();
        up.y = kLiftedY;
        eng::LocalMoveTo(sandwichGO->transform(), up, kTurnSeconds);
    }
    // Equals the turn's duration: physics takes over as the lift and turn end, not while they
    // still move the stack.
    co_await eng::WaitSeconds{kFallAfter};
    Settle(true);
    co_await eng::WaitSeconds{kSettleSeconds};
    Settle(false);
    sandwichRigid.clear();
}

// Under physics the stack falls onto the board and settles; afterwards it stays put.
void SandwichManager::Settle(bool underPhysics) {
    for (const eng::Ref<eng::Rigidbody>& ref : sandwichRigid) {
        eng::Rigidbody* body = ref.Get();
        if (!body) continue;
        if (auto* box = body->GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
        body->isKinematic = !underPhysics;
        body->useGravity = underPhysics;
        // Clears leftover motion, so none is carried over if the body is later put back under
        // physics.
        if (!underPhysics) body->velocity = body->angularVelocity = glm::vec3(0.0f);
    }
}
