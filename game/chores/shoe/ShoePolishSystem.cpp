/*
 * Runs the polishing of a pair of shoes with one brush. Initialize builds the copies and starts a
 * painter on each mesh, left_ and right_. Update drives left_, handing it this object for its
 * callbacks, and OnPass paints right_ with the same brush. PairCheck turns the two clean counts
 * into progress, the state and the swap of the shoes. The state moves only forward until
 * Initialize resets it, and DestroyShoes empties the copies so that the next Initialize builds a
 * new pair.
 */
#include "game/chores/shoe/ShoePolishSystem.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "game/cameras/CamSpot.h"
#include "game/cameras/camEffect.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/chores/shoe/rotate.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/localisation/LocalizationManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

namespace {

// Gives null and leaves painted alone when parent or template is missing; otherwise the template
// fills the new object and returns the renderer to paint.
eng::SceneObject* MakeCopy(eng::Scene& scene, eng::SceneObject* parent, SurfaceTemplate build,
                           eng::Ref<eng::MeshRenderer>& painted) {
    if (!parent || !build) return nullptr;
    eng::SceneObject& copy = scene.CreateObject("Shoe", &parent->transform());
    painted = &build(copy);
    return &copy;
}

}  // namespace

void ShoePolishSystem::OnEnable() {
    Initialize();
    if (view) view->SetActive(true);
    camMoves.clear();
    if (view)
        for (camEffect* move : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(move);
}

void ShoePolishSystem::Initialize() {
    IsSwitchedShoe = false;
    IsNextShoeButtonShown = false;
    prg = 0.0f;
    // The shorter list sets the count, so that one index fits both.
    const size_t pairs = std::min(allShoeL.size(), allShoeR.size());
    // Calling Initialize again while copies exist keeps those shoes instead of building a second
    // pair over them.
    if (pairs > 0 && !copyL_ && !copyR_) {
        const auto i = static_cast<size_t>(ChooseLayout(static_cast<int>(pairs)));
        copyL_ = MakeCopy(scene(), levelP_L.Get(), allShoeL[i], ShoeL);
        copyR_ = MakeCopy(scene(), levelP_R.Get(), allShoeR[i], ShoeR);
    }
    ShoeMeshL = ShoeL ? ShoeL->mesh : nullptr;
    ShoeMeshR = ShoeR ? ShoeR->mesh : nullptr;
    // Both colour lists are taken before input is on.
    left_.Begin(world(), ShoeMeshL);
    right_.Begin(world(), ShoeMeshR);
    vertCountL = left_.vertCount();
    vertCountR = right_.vertCount();
    total = vertCountL + vertCountR;
    state = SHOE_STATE::BOTH_DIRTY;
    if (levelP_R) levelP_R->transform().SetLocalPosition({0, kOutOfViewY, 0});
    InputActive = true;
    SetText("shoe1");
}

void ShoePolishSystem::StartGame() {
    // Enabling comes first, so that OnEnable has built the shoes before the camera and the hint
    // are set up.
    sceneObject().SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, camera());
}

void ShoePolishSystem::SetUpgradedItem() {
    IsUpgradeItemAvailable = ChoreTaskInfoOf(CurrentTask()).toolUpgrade;
    ShowUpgradedOrDefaultItem("ShoePolishSystem");
}

void ShoePolishSystem::Update() {
    // idlePos is in the view's space; without a view it is taken as a world position.
    const glm::vec3 home = view ? view->transform().TransformPoint(idlePos) : idlePos;
    left_.Update(world(), InputActive,
                 {.camera = camera(), .model = ShoeL.Get(), .detect = brush.Get(), .tool = brushHandle.Get(),
                  .home = home, .smooth = kSmooth},
                 *this);
}

void ShoePolishSystem::OnPass(const PaintPass&, const eng::RaycastHit& hit) {
    if (dust) dust->SetActive(true);
    ChoreHost::Instance()->GenerateShinesBrush.Raise(hit.point + kHandleLift * hit.normal,
                                                     view ? &view->transform() : nullptr, 1.0f);
    // The left shoe has had its pass; now the right.
    right_.PaintVerts({.model = ShoeR.Get(), .detect = brush.Get()});
    // The brushing follows the brush's speed over the leather.
    const glm::vec3 at = brushHandle ? brushHandle->transform().position() : hit.point;
    const float dt = world().time.deltaTime;
    // A zero time step gives speed 0 instead of a division by zero; 0.1 units in 0.02 s give 5.
    const float speed = dt > 0.0f ? glm::distance(at, lastBrushAt_) / dt : 0.0f;
    lastBrushAt_ = at;
    SoundManager::Instance()->playSound(kLoopClip, true, StrokeVolume(speed, kLoudAt, kLoopVolume));
}

void ShoePolishSystem::WhileIdle() {
    if (dust) dust->SetActive(false);
    if (InputActive && brushHandle) {
        const glm::vec3 home = view ? view->transform().TransformPoint(idlePos) : idlePos;
        FollowToward(brushHandle->transform(), home, FollowFraction(world().time.deltaTime, kSmooth));
    }
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
}

void ShoePolishSystem::OnRelease() {
    if (dust) dust->SetActive(false);
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
}

void ShoePolishSystem::MeasureReach(FingerReach& reach) {
    // The shoe turns on display: what any of its turns shows can be polished.
    eng::SceneObject* shoe = copyL_.Get();
    if (!shoe) {
        reach.MarkFromHere();
        return;
    }
    eng::Transform& t = shoe->transform();
    const glm::quat was = t.localRotation();
    // Each pose is turned from the starting rotation, not from the last pose, so nothing adds up.
    // With 8 poses, for example, the angles would run 0, 45 and so on to 315.
    for (int pose = 0; pose < kReachPoses; ++pose) {
        const float angle = 360.0f * static_cast<float>(pose) / static_cast<float>(kReachPoses);
        t.SetLocalRotation(was * glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)));
        reach.MarkFromHere();
    }
    t.SetLocalRotation(was);
}

void ShoePolishSystem::PairCheck() {
    lPaint = left_.cleanCount();
    // A few vertices may stay dirty: with 1000 vertices and a spare of 50, 951 clean ones are
    // enough and 950 are not. The left shoe is judged first, so both steps of the state can happen
    // in one call.
    if (state == SHOE_STATE::BOTH_DIRTY && lPaint > vertCountL - kLeftSpare) state = SHOE_STATE::ONE_CLEAN;
    rPaint = right_.cleanCount();
    if (state == SHOE_STATE::ONE_CLEAN && rPaint > vertCountR - kRightSpare) {
        state = SHOE_STATE::BOTH_CLEAN;
        PresentPair();
    }
    // Both shoes share one scale: with 1000 vertices each, 1000 clean on the left and 500 on the
    // right give 0.75.
    prg = total == 0 ? 0.0f : std::clamp(static_cast<float>(lPaint + rPaint) / static_cast<float>(total), 0.0f, 1.0f);
    if (!IsSwitchedShoe && prg >= kSwapAt) {
        // Set once and cleared by Initialize, so later checks above kSwapAt do not start the swap
        // again.
        IsSwitchedShoe = true;
        SwitchShoe();
        if (nextShoe) nextShoe->SetActive(false);
    }
    if (!IsNextShoeButtonShown && prg >= kButtonAt) {
        IsNextShoeButtonShown = true;
        SoundManager::Instance()->PlaySFX(SFXSounds::halfshoe);
        if (nextShoe) nextShoe->SetActive(true);
    }
    if (prg >= 1.0f && nextShoe) nextShoe->SetActive(false);
    SetProgress(prg);
}

void ShoePolishSystem::PresentPair() {
    // A swap still under way would keep pulling the holders to its own places, so it is killed
    // before the new moves start.
    for (eng::SceneObject* parent : {levelP_L.Get(), levelP_R.Get()})
        if (parent) world().tweens.KillTarget(parent->Id());
    if (levelP_L) eng::LocalMoveTo(levelP_L->transform(), {-presentX, 0, 0}, kPresentSeconds);
    if (levelP_R) eng::LocalMoveTo(levelP_R->transform(), {presentX, 0, 0}, kPresentSeconds);
    const glm::quat shown = glm::quat(glm::radians(glm::vec3(30, 180, 0)));
    for (eng::SceneObject* shoe : {copyL_.Get(), copyR_.Get()}) {
        if (!shoe) continue;
        // Switched off so that it cannot turn the shoe away from the display pose.
        if (auto* turn = shoe->GetComponent<rotate>()) turn->SetEnabled(false);
        eng::LocalRotateTo(shoe->transform(), shown, kPresentSeconds);
    }
    if (brushHandle) brushHandle->transform().SetLocalPosition({0, kOutOfViewY, 0});
}

void ShoePolishSystem::SwitchShoe() {
    if (levelP_L)
        eng::LocalMoveTo(levelP_L->transform(), {0, kOutOfViewY, 0}, kSwapSeconds).SetEase(eng::Ease::InBack);
    // The delay equals the left shoe's exit time, so the right one sets off as the left one
    // finishes; the swap takes twice kSwapSeconds in all.
    if (levelP_R)
        eng::LocalMoveTo(levelP_R->transform(), {0, 0, 0}, kSwapSeconds).SetEase(eng::Ease::OutBack).SetDelay(kSwapSeconds);
    SetText("shoe2");
    if (nextShoe) nextShoe->SetActive(false);
    HapticTouchManager::HapticButton();
    SoundManager::Instance()->PlaySFX(SFXSounds::button);
}

void ShoePolishSystem::SetCleanBoth() {
    if (!ShoeMeshR) return;
    // One white entry for each position. The pair is then presented only if the left shoe already
    // counts as clean; from BOTH_DIRTY the colours change and the state stays.
    ShoeMeshR->colors.assign(ShoeMeshR->positions.size(), glm::vec4(1.0f));
    ShoeMeshR->ColorsChanged();
    rPaint = right_.cleanCount();
    if (state == SHOE_STATE::ONE_CLEAN && rPaint > vertCountR - kRightSpare) {
        state = SHOE_STATE::BOTH_CLEAN;
        PresentPair();
    }
}

void ShoePolishSystem::EndGame() {
    SoundManager::Instance()->playSound(kLoopClip, false, kLoopVolume);
    InputActive = false;
    if (hand.spot) HideHandHint(scene());
    if (dust) dust->SetActive(false);
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
}

void ShoePolishSystem::OnDisable() {
    for (eng::SceneObject* parent : {levelP_L.Get(), levelP_R.Get()})
        if (parent) {
            // Killed first, or a running tween would move the holder away from zero again.
            world().tweens.KillTarget(parent->Id());
            parent->transform().SetLocalPosition(glm::vec3(0.0f));
        }
    DestroyShoes();
    SetText(nullptr);
    InputActive = false;
}

// Clears whatever referred to the copies and starts the painters on no mesh. The emptied copy refs
// are what lets Initialize build again.
void ShoePolishSystem::DestroyShoes() {
    for (eng::Ref<eng::SceneObject>* copy : {&copyL_, &copyR_}) {
        if (eng::SceneObject* c = copy->Get()) scene().Destroy(*c);
        *copy = nullptr;
    }
    ShoeL = nullptr;
    ShoeR = nullptr;
    ShoeMeshL = nullptr;
    ShoeMeshR = nullptr;
    left_.Begin(world(), nullptr);
    right_.Begin(world(), nullptr);
}

void ShoePolishSystem::SetText(const char* key) {
    // A null key empties the label.
    if (eng::Text* text = shoetext.Get()) text->text = key ? LocalizationManager::Instance()->GetText(key) : std::string();
}
