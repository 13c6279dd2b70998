#include "game/chores/roomscrub/SofaCleanSystem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "game/cameras/CamSpot.h"
#include "game/cameras/camEffect.h"
#include "game/CHORES_TASK.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

namespace {

// The brush volume sits on the spot under the finger from the first frame of a stroke.
constexpr float kDetectorFollow = 1.0e4f;

}  // namespace

bool SofaCleanSystem::IsHairName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("hair") != std::string::npos && lower.find("chair") == std::string::npos;
}

int SofaCleanSystem::CountHairs(const eng::SceneObject& root) {
    int hairs = IsHairName(root.name()) ? 1 : 0;
    for (const eng::Transform* child : root.transform().children()) hairs += CountHairs(child->sceneObject());
    return hairs;
}

float SofaCleanSystem::SofaProgress(float paint, int hairsDone, int hairsMax) {
    const float p = paint > kRule.fullAbove ? 1.0f : paint;
    if (hairsMax <= 0) return p;
    const float hairs = std::min(static_cast<float>(hairsDone) / static_cast<float>(hairsMax), 1.0f);
    return (1.0f - kHairShare) * p + kHairShare * hairs;
}

void SofaCleanSystem::OnEnable() {
    Initialize();
    rotation = {0.0f, rotSpeed, 0.0f};
    if (detector) detectorHome_ = detector->transform().position();
    // The mesh is taken a moment from now; strokes until then paint nothing.
    sinceShown_ = 0.0f;
    meshTaken_ = false;
    painter_.Begin(world(), nullptr);
    headSpeed_.Reset();
}

void SofaCleanSystem::Initialize() {
    InputActive = true;
    if (!sofas.empty() && sofaP && !copy_) {
        const int layout = ChooseLayout(static_cast<int>(sofas.size()));
        eng::SceneObject& made = scene().CreateObject("Sofa", &sofaP->transform());
        made.transform().SetLocalPosition({0.0f, -0.4f, 0.0f});
        SofaMeshF = &sofas[static_cast<size_t>(layout)](made);
        copy_ = &made;
    }
    if (view) view->SetActive(true);
    camMoves.clear();
    if (view)
        for (camEffect* effect : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
    HairCountMax = copy_ ? CountHairs(*copy_) : 0;
    HairCountDone = 0;
}

void SofaCleanSystem::StartGame() {
    sceneObject().SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    LoadAndSetCam();  // the copy's place in the house is known only now
    if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, eng::Camera::main());
}

void SofaCleanSystem::SetUpgradedItem() {
    IsUpgradeItemAvailable = ChoreTaskInfoOf(CurrentTask()).toolUpgrade;
    ShowUpgradedOrDefaultItem("SofaCleanSystem");
}

void SofaCleanSystem::TakeMesh() {
    meshTaken_ = true;
    sMesh = SofaMeshF ? SofaMeshF->mesh : nullptr;
    painter_.TakeMesh(sMesh);
    vertCount = painter_.vertCount();
}

void SofaCleanSystem::Update() {
    const float dt = world().time.deltaTime;
    // Turned per second, so the sofa comes round in the same time at any frame rate.
    if (sofaP) sofaP->transform().Rotate(rotation * dt, eng::Space::World);
    if (!meshTaken_ && (sinceShown_ += dt) >= kMeshDelay) TakeMesh();
    painter_.Update(world(), InputActive,
                    {.camera = eng::Camera::main(), .model = SofaMeshF.Get(), .detect = detector.Get(),
                     .home = detectorHome_, .smooth = kDetectorFollow},
                    *this);
}

void SofaCleanSystem::WhileHeld() {
    if (Cleaner) world().tweens.KillTarget(Cleaner->Id());
    Loop(true, StrokeVolume(speed_, kLoudAt, kVacuumVolume));
}

// Every frame the ray meets something: the head hovers there and sucks up a hair it meets;
// all of it is painted, the floor and the wall too (they have nothing to paint).
bool SofaCleanSystem::Paints(const eng::RaycastHit& hit) {
    eng::SceneObject* touched = hit.sceneObject;
    if (touched && std::string_view(touched->name()).starts_with(kHairPrefix) && touched->activeSelf()) {
        touched->SetActive(false);  // sucked up: counted once, as it is gone
        ++HairCountDone;
    }
    if (!Cleaner) return true;
    eng::Transform& head = Cleaner->transform();
    head.SetPosition(hit.point + kHover);
    speed_ = headSpeed_.Measure(head.position(), world().time.deltaTime);
    // Over the fabric the nozzle turns into the surface; over the floor or the wall it keeps its turn.
    if (touched && (touched->CompareTag(kFloorTag) || touched->CompareTag(kWallTag))) return true;
    const float f = std::clamp(world().time.deltaTime * kTurnRate, 0.0f, 1.0f);
    const glm::vec3 right = head.right();
    const glm::vec3 toward = right + (-hit.normal - right) * f;
    if (glm::length(toward) < 1e-4f) return true;
    const glm::vec3 next = glm::normalize(toward);
    const float d = glm::dot(right, next);
    const glm::vec3 c = glm::cross(right, next);
    head.SetRotation(glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z)) * head.rotation());
    return true;
}

void SofaCleanSystem::OnRelease() {
    Loop(false);
    headSpeed_.Reset();
    speed_ = 0.0f;
    if (!Cleaner || !InputActive) return;
    eng::Transform& head = Cleaner->transform();
    const glm::vec3 at = head.localPosition();
    eng::LocalMoveTo(head, {at.x, at.y, defpos.z}, kBackSeconds);
    eng::LocalRotateTo(head, eng::Transform::EulerToQuat(defRot), kTurnBackSeconds);
}

void SofaCleanSystem::MeasureReach(FingerReach& reach) {
    MarkFromEachTurn(reach, sofaP ? &sofaP->transform() : nullptr, kReachPoses);
}

void SofaCleanSystem::EndGame() {
    InputActive = false;
    Loop(false);
    if (Cleaner) world().tweens.KillTarget(Cleaner->Id());
    if (hand.spot) HideHandHint(scene());
    if (view) view->SetActive(false);
    sceneObject().SetActive(false);
}

void SofaCleanSystem::OnDisable() {
    DestroyCopy();
    if (view) view->SetActive(false);
}

void SofaCleanSystem::DestroyCopy() {
    if (eng::SceneObject* made = copy_.Get()) scene().Destroy(*made);
    copy_ = nullptr;
    SofaMeshF = nullptr;
    sMesh = nullptr;
    painter_.Begin(world(), nullptr);
}

void SofaCleanSystem::Loop(bool on, float volume) const {
    SoundManager::Instance()->playSound(kVacuumClip, on, volume);
}
