/*
 * Runs a spray chore from its start to its completion. StartGame resets the look, builds the mesh
 * data and starts one routine; Update turns the pointer into isSprayRunning and checks progress,
 * while the routine paints through SprayOnce. Flags link the two: isSprayRunning lets passes
 * happen, loopRun keeps the routine alive and isVarnishDone bars new strokes. The first pass
 * measures reach, which replaces the full vertex count in totalVertex with the reachable one.
 */
#include "game/chores/spray/SprayPaintSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UiRaycast.h"
#include "game/cameras/CamSpot.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/chores/spray/RotateMe.h"
#include "game/chores/spray/addColor2.h"

namespace {
constexpr float kSprayStep = 1.0f / SprayPaintSystem::kSprayPassesPerSecond;
}  // namespace

void SprayPaintSystem::OnEnable() {
    if (rules_.startsOnEnable) StartGame();
}

void SprayPaintSystem::StartGame() {
    // Activation comes before StartMyGame, because StartSprayRoutine starts nothing while the
    // object is inactive.
    sceneObject().SetActive(true);
    if (Game) Game->SetActive(true);
    if (camSpot) AimRecordAt(MyCamAndLightProperties, camSpot->transform(), camFOV);
    if (rules_.toHud) {
        LoadAndSetCam();  // the copy's place in the house is known only now
        if (hand.spot) ShowHandHint(scene(), hand, PlayedTask, camera());
    }
    StartMyGame();
    InputActive = true;
}

void SprayPaintSystem::StartMyGame() {
    if (Spraysphere) Spraysphere->sceneObject().SetActive(true);
    if (spray) spray->SetActive(true);
    isSprayRunning = false;
    progress = 0.0f;
    offset = {0.0f, -0.05f, 0.0f};
    // Runs before Init, since MeshData copies the mesh's colours as they stand when it is built.
    DoBlack();
    Init();
    if (isdefaulrTexture) {
        ShowPalette(false);
    } else {
        // The order matters: Init has set the target to red and ShowPalette gives every button the
        // normal sprite, so choosing colour 0 has to come last.
        ShowPalette(true);
        BtnChangeColor(0);
    }
}

void SprayPaintSystem::DoBlack() {
    for (const auto& obj : meshList)
        if (obj)
            if (auto* paint = obj->GetComponent<addColor2>()) paint->DoDefault();
}

void SprayPaintSystem::Dowhite() {
    for (const auto& obj : meshList)
        if (obj)
            if (auto* paint = obj->GetComponent<addColor2>()) paint->DoWhite();
}

void SprayPaintSystem::Init() {
    isVarnishDone = false;
    ChangeVarnishColor({1.0f, 0.0f, 0.0f, 1.0f});
    // Replaces only the look. targetColor stays red, which does no harm because varnish passes
    // don't read it.
    if (isdefaulrTexture) ShowSprayLook(kVarnishLook);
    InitializeMeshData();
    loopRun = true;
    StartSprayRoutine();
    prnt = nullptr;
    if (Spraysphere)
        if (eng::Transform* nozzle = Spraysphere->transform().parent()) prnt = &nozzle->sceneObject();
}

void SprayPaintSystem::InitializeMeshData() {
    mMesh.clear();
    meshDatas.clear();
    meshListCount = static_cast<int>(meshList.size());
    for (int i = 0; i < meshListCount; ++i) {
        eng::SceneObject* obj = meshList[static_cast<size_t>(i)].Get();
        auto* renderer = obj ? obj->GetComponent<eng::MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh) continue;
        mMesh.push_back(renderer->mesh);
        // Entries without a mesh are skipped, so i, the place in meshList, can differ from the
        // place in meshDatas.
        meshDatas.emplace_back(*obj, renderer->mesh, i);
    }
    totalVertex = 0.0f;
    for (const MeshData& md : meshDatas) totalVertex += static_cast<float>(md.reachable());
    // Until the first pass measures reach, every vertex counts. The -1 below matches no real
    // count, so the first check logs its number.
    reachMeasured_ = false;
    lastRemaining_ = -1;
}

void SprayPaintSystem::BtnChangeColor(int id) {
    if (id < 0 || id >= static_cast<int>(colors.size())) return;
    const auto button = [this](int i) -> eng::Image* {
        return i >= 0 && i < static_cast<int>(currentColors.size()) ? currentColors[static_cast<size_t>(i)].Get() : nullptr;
    };
    // The old button is reset before the new one is marked, so choosing the same colour twice
    // leaves it marked.
    if (eng::Image* before = button(CurrentSelectedColor)) before->sprite = normalColorSprite;
    CurrentSelectedColor = id;
    if (eng::Image* now = button(id)) now->sprite = selectedColorSprite;
    ChangeVarnishColor(colors[static_cast<size_t>(id)]);
}

void SprayPaintSystem::ChangeVarnishColor(const glm::vec4& color) {
    targetColor = color;
    ShowSprayLook(color);
}

void SprayPaintSystem::ShowSprayLook(const glm::vec4& color) {
    if (sprayParticle) sprayParticle->startColor = color;
    if (sprayParticleWhenCollide) sprayParticleWhenCollide->startColor = color;
    if (Spraysphere)
        if (eng::Material* m = Spraysphere->material()) m->color = color;
}

void SprayPaintSystem::DoVarnish() {
    loopRun = true;
    StartSprayRoutine();
}

void SprayPaintSystem::StartSprayRoutine() {
    // Two routines would both spray each step; one is enough, and it stays while loopRun.
    if (sprayRoutineRunning_ || !sceneObject().activeInHierarchy() || !enabled()) return;
    sprayRoutineRunning_ = true;
    StartRoutine(SprayRoutine());
}

eng::Routine SprayPaintSystem::SprayRoutine() {
    float sinceLast = kSprayStep;
    while (loopRun) {
        if (!isSprayRunning) {
            sinceLast = kSprayStep;  // the first frame of a stroke sprays at once
        } else if (sinceLast >= kSprayStep) {
            // Carries the surplus over to keep the average rate: a pass at 0.06 s leaves 0.01 s.
            // The cap limits what a long frame leaves behind: 0.3 s leaves 0.05 s, not a burst of
            // five passes.
            sinceLast = std::min(sinceLast - kSprayStep, kSprayStep);
            SprayOnce();
        }
        co_await eng::NextFrame{};
        sinceLast += world().time.deltaTime;
    }
    co_await eng::NextFrame{};
    sprayRoutineRunning_ = false;
}

void SprayPaintSystem::SprayOnce() {
    if (!reachMeasured_) MeasureReach();
    eng::SceneObject* nozzle = prnt.Get();
    if (!nozzle) return;
    const eng::Transform& n = nozzle->transform();
    // The ray stops at the first thing on any layer. It need not be a painted mesh, as painting
    // goes by distance from the hit point alone.
    if (!eng::Physics::Raycast({n.position(), n.forward()}, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit))
        return;  // nothing in the way this step: try again at the next
    hitPoint = hit.point;
    if (spray) {
        const glm::vec3 local = spray->transform().InverseTransformPoint(hitPoint);
        if (sprayParticleWhenCollide) sprayParticleWhenCollide->transform().SetLocalPosition(local);
        if (circle) circle->transform().SetLocalPosition(local + offset);
    }
    for (MeshData& md : meshDatas) {
        if (rules_.hapticTicks) HapticTouchManager::MediumHapticTouch();
        md.Spray(hitPoint, mode(), targetColor);
    }
}

void SprayPaintSystem::MeasureReach() {
    // Set before the early return, so a set without a gun or nozzle doesn't try again at each
    // pass.
    reachMeasured_ = true;
    DragHandler* drag = gun.Get();
    eng::SceneObject* nozzle = prnt.Get();
    if (!drag || !nozzle || meshDatas.empty()) return;  // every vertex counts
    for (MeshData& md : meshDatas) md.ClearReach();

    eng::Transform& g = drag->transform();
    auto* tilt = drag->sceneObject().GetComponent<RotateGunBasedOnPos>();
    // The sweep moves the real gun and spinners, so their poses are kept here and put back before
    // returning. Nothing suspends in between, so no frame shows the sweep.
    const glm::vec3 gunAt = g.localPosition();
    const glm::quat gunTurn = g.localRotation();
    std::vector<std::pair<eng::Transform*, glm::quat>> spinners;
    float fastest = 0.0f;
    if (Game)
        for (RotateMe* spin : Game->GetComponentsInChildren<RotateMe>(true)) {
            spinners.emplace_back(&spin->transform(), spin->transform().localRotation());
            fastest = std::max(fastest, glm::length(spin->speed()));
        }
    // One turn of the fastest spinner in kReachTurns poses; a set that stands still has one.
    const int poses = fastest > 0.0f ? kReachTurns : 1;
    // At 90 degrees a second a turn takes 4 s, so the 12 poses lie 30 degrees apart. A slower
    // spinner covers only the part of its turn it makes in that time.
    const float turnSeconds = fastest > 0.0f ? 360.0f / fastest : 0.0f;
    const auto steps = [](glm::vec2 range) {
        // A range of -1 to 1 gives 2 / 0.06, rounded up to 34 steps, or 35 places. The minimum of
        // 1 keeps the divisions by nx and ny valid when both ends are equal.
        return std::max(1, static_cast<int>(std::ceil((range.y - range.x) / kReachSpacing)));
    };
    const int nx = steps(drag->XclampValue), ny = steps(drag->YclampValue);
    for (int pose = 0; pose < poses; ++pose) {
        const float t = turnSeconds * static_cast<float>(pose) / static_cast<float>(poses);
        for (auto& [spinner, rest] : spinners) {
            const RotateMe* spin = spinner->sceneObject().GetComponent<RotateMe>();
            // Each pose is worked out from the rest rotation, so errors don't add up from pose to
            // pose.
            spinner->SetLocalRotation(rest * eng::Transform::EulerToQuat(spin->speed() * t));
        }
        for (int ix = 0; ix <= nx; ++ix)
            for (int iy = 0; iy <= ny; ++iy) {
                const glm::vec3 at(glm::mix(drag->XclampValue.x, drag->XclampValue.y, static_cast<float>(ix) / nx),
                                   glm::mix(drag->YclampValue.x, drag->YclampValue.y, static_cast<float>(iy) / ny), gunAt.z);
                g.SetLocalPosition(at);
                // The tilt component's own Update doesn't run during the sweep, so its angles are
                // applied by hand; without them the rays would leave at the wrong angle.
                if (tilt) g.SetLocalEulerAngles(tilt->AnglesAt(at));
                const eng::Transform& n = nozzle->transform();
                eng::RaycastHit h;
                if (!eng::Physics::Raycast({n.position(), n.forward()}, eng::Physics::kMaxRayDistance,
                                           eng::Physics::kAllLayers, &h))
                    continue;
                // Has to happen while the spinners hold this pose, because the distance test uses
                // each mesh's current transform.
                for (MeshData& md : meshDatas) md.MarkReachNear(h.point);
            }
    }
    for (auto& [spinner, rest] : spinners) spinner->SetLocalRotation(rest);
    g.SetLocalPosition(gunAt);
    g.SetLocalRotation(gunTurn);

    totalVertex = 0.0f;
    for (const MeshData& md : meshDatas) totalVertex += static_cast<float>(md.reachable());
    if (totalVertex == 0.0f) {  // the sweep met nothing: count everything rather than nothing
        for (MeshData& md : meshDatas) md.CountAll();
        for (const MeshData& md : meshDatas) totalVertex += static_cast<float>(md.reachable());
    }
}

void SprayPaintSystem::Update() {
    const eng::Input& in = world().input;
    // Stands ahead of the InputActive test, so finished varnish is set white each frame even with
    // input off.
    if (isVarnishDone && isdefaulrTexture) Dowhite();
    // Also handled before the InputActive test, so lifting the finger ends a stroke even if input
    // was switched off during it.
    if (in.pointerUp()) {
        StopSpraying();
        pressIsOurs_ = false;
    }
    if (!InputActive) return;
    if (in.pointerDown()) pressIsOurs_ = !eng::IsPointerOverUi(world(), in.pointerPosition());
    FollowStrokeWithHiss();

    const glm::vec2 p = in.pointerPosition();
    const glm::vec2 screen(static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight));
    // On a 1920 by 1080 screen this means y above 864 or x below 384. Returning here skips the
    // progress check but doesn't end a running stroke: a finger dragged into this area sprays on
    // until it lifts.
    if (p.y > kTop * screen.y || p.x < kLeft * screen.x || isVarnishDone) return;
    if (in.pointerDown() && pressIsOurs_) {
        if (spray) spray->SetActive(true);
        if (sprayParticle) sprayParticle->Play();
        if (asSpray) asSpray->Play();
    }
    if (in.pointerHeld() && pressIsOurs_) isSprayRunning = true;
    CheckProgress();
}

void SprayPaintSystem::CheckProgress() {
    int remaining = 0;
    for (const MeshData& md : meshDatas) remaining += md.remaining(mode());
    if (rules_.logsRemaining && remaining != lastRemaining_) eng::LogDebug("spray: " + std::to_string(remaining) + " left");
    lastRemaining_ = remaining;
    // With k 0.001 and 5000 counted vertices, progress reaches 1 when about 5 are left.
    progress = SprayProgress(remaining, static_cast<int>(totalVertex), rules_.k);
    SetProgress(progress);
    // Complete sets isVarnishDone, which makes Update return before this check, so it isn't called
    // again on later frames.
    if (rules_.completeAbove ? progress > 0.999f : progress >= 1.0f) Complete();
}

void SprayPaintSystem::Complete() {
    isVarnishDone = true;
    if (Spraysphere) Spraysphere->sceneObject().SetActive(false);
    isSprayRunning = false;
    loopRun = false;  // the spray routine ends
    if (isdefaulrTexture) Dowhite();
    ShowPalette(false);
    if (asSpray) asSpray->Stop();
}

void SprayPaintSystem::SetProgress(float value) {
    if (rules_.toHud) ForwardProgress(value);
}

void SprayPaintSystem::OnClickNextButton() {
    isVarnishDone = true;
    Dowhite();
    if (Spraysphere) Spraysphere->sceneObject().SetActive(false);
    // loopRun stays set, so the routine lives on but idles: with isVarnishDone true, Update no
    // longer turns spraying on.
    isSprayRunning = false;
}

void SprayPaintSystem::CleanAll() {
    if (isdefaulrTexture) Dowhite();
}

void SprayPaintSystem::StopSpraying() {
    if (spray) spray->SetActive(false);
    isSprayRunning = false;
    if (asSpray) asSpray->Stop();
}

void SprayPaintSystem::FollowStrokeWithHiss() {
    if (!gun) return;
    const glm::vec3 at = gun->transform().position();
    const float dt = world().time.deltaTime;
    // A frame of zero length counts as no movement, which avoids a division by zero.
    const float speed = dt > 0.0f ? glm::distance(at, lastGunPosition_) / dt : 0.0f;
    lastGunPosition_ = at;
    const float target = isSprayRunning ? std::clamp(speed / kFastGun, 0.0f, 1.0f) : 0.0f;
    // Closes part of the gap each frame: 16 % at 0.02 s. The clamp keeps frames longer than 1/8 s
    // from overshooting the target.
    hiss_ += (target - hiss_) * std::clamp(dt * kHissFollow, 0.0f, 1.0f);
    if (asSpray) {
        // A steady stroke at 1.5 units a second settles at hiss 0.5, so volume 0.525 and pitch
        // 1.025.
        asSpray->SetVolume(kHissBase + kHissSwing * hiss_);
        asSpray->SetPitch(0.9f + 0.25f * hiss_);  // a faster stroke sounds a little brighter
    }
}

void SprayPaintSystem::ShowPalette(bool on) {
    for (const auto& image : currentColors) {
        if (!image) continue;
        image->sceneObject().SetActive(on);
        if (on) image->sprite = normalColorSprite;
    }
}

void SprayPaintSystem::EndGame() {
    InputActive = false;
    loopRun = false;
    StopSpraying();
    if (hand.spot && rules_.toHud) HideHandHint(scene());
    if (Game) Game->SetActive(false);
    // Deactivating brings on OnDisable, which clears sprayRoutineRunning_; without that the next
    // StartGame could start no routine.
    sceneObject().SetActive(false);
}
