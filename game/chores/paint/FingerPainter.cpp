/*
 * Runs the rubbing loop of a paint chore. Begin or TakeMesh builds the vertex painter for a mesh;
 * Update decides each frame whether a stroke is rubbing, and Rub casts the finger's ray, moves
 * brush and tool, runs the passes and reports through the hooks. What a finger can reach is
 * measured in slices ahead of the first rub, which finishes the work and hands it to the painter.
 * reachScreen_ holds the screen size that result belongs to, so a new size or a new mesh has it
 * measured again.
 */
#include "game/chores/paint/FingerPainter.h"

#include <cstdint>
#include <utility>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRaycast.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/haptics/HapticTouchManager.h"
#include "game/keys/InteractableObject.h"

// A null mesh drops the painter; PaintVerts then does nothing and CheckProgress gives 0.
void FingerPainter::Begin(const eng::World& world, eng::MeshPtr mesh) {
    if (mesh)
        painter_.emplace(std::move(mesh), rule_);
    else
        painter_.reset();
    startFrame_ = world.time.frameCount;
    stroke_ = false;
    passClock_ = 0.0f;
    // No real screen is 0 by 0, so this marks the reach as not yet measured.
    reachScreen_ = glm::vec2(0.0f);
    measuring_.reset();
}

// Unlike Begin, this leaves stroke_ and startFrame_ alone, so a finger already down goes on
// rubbing, now on the new mesh.
void FingerPainter::TakeMesh(eng::MeshPtr mesh) {
    if (mesh)
        painter_.emplace(std::move(mesh), rule_);
    else
        painter_.reset();
    passClock_ = 0.0f;
    reachScreen_ = glm::vec2(0.0f);
    measuring_.reset();
}

void FingerPainter::Update(eng::World& world, bool inputOn, const PaintRig& rig, FingerPaintHooks& hooks) {
    const eng::Input& in = world.input;
    if (inputOn) MeasureReachAhead(world, rig, hooks);
    // A press in the frame play began went down before it; one on the UI is the UI's.
    if (in.pointerDown())
        stroke_ = world.time.frameCount > startFrame_ && !eng::IsPointerOverUi(world, in.pointerPosition());
    if (inputOn && in.pointerHeld() && stroke_ && (!rig.camera || hooks.RubsAt(*rig.camera, in.pointerPosition()))) {
        hooks.WhileHeld();
        Rub(world, rig, hooks);
    } else {
        const float home = FollowFraction(world.time.deltaTime, rig.homeSmooth > 0.0f ? rig.homeSmooth : rig.smooth);
        if (inputOn && rig.detect) FollowToward(rig.detect->transform(), rig.home, home);
        if (inputOn && rig.tool && rig.toolHome) FollowToward(rig.tool->transform(), *rig.toolHome, home);
        hooks.WhileIdle();
    }
    // OnRelease follows every pointer-up, even with input off or after a press that began no
    // stroke, so hooks must accept a release without a rub.
    if (in.pointerUp()) {
        stroke_ = false;
        hooks.OnRelease();
    }
}

void FingerPainter::Rub(eng::World& world, const PaintRig& rig, FingerPaintHooks& hooks) {
    eng::Camera* cam = rig.camera;
    if (!cam || !rig.detect) return;
    // Done before any pass, because the progress reported below is a share of what a finger can
    // reach.
    MeasureReachIfDue(world, rig, hooks);
    const glm::vec2 aim = world.input.pointerPosition() + hooks.AimOffset(*cam);
    eng::RaycastHit hit;
    // With smooth 12 and a 1/60 s frame, f is 0.2: a fifth of the gap closes.
    const float f = FollowFraction(world.time.deltaTime, rig.smooth);
    const eng::Ray ray = cam->ScreenPointToRay(aim);
    if (!eng::Physics::Raycast(ray, eng::Physics::kMaxRayDistance, eng::Physics::kAllLayers, &hit)) {
        hooks.OnMiss(ray, f);
        return;
    }
    // A finger over an object that may hide a key has touched it.
    if (hit.sceneObject)
        if (auto* hider = hit.sceneObject->GetComponent<InteractableObject>()) hider->OnHit();
    // When levelled, only x and z chase the finger. A tool without a home has no rest height, so
    // it is passed its own target height and keeps following the surface.
    const auto levelled = [&](glm::vec3 target, float restHeight) {
        if (pose_.level) target.y = restHeight;
        return target;
    };
    FollowToward(rig.detect->transform(), levelled(hit.point, rig.home.y), f);
    if (rig.tool) {
        eng::Transform& tool = rig.tool->transform();
        const glm::vec3 toolTarget = hit.point + pose_.lift * hit.normal;
        FollowToward(tool, levelled(toolTarget, rig.toolHome ? rig.toolHome->y : toolTarget.y), f);
        switch (pose_.turn) {
            case ToolPose::Turn::Keep: break;
            case ToolPose::Turn::UpAgainstNormal: PointAxisAlong(tool, {0, 1, 0}, -hit.normal); break;
            case ToolPose::Turn::UpAlongNormal: PointAxisAlong(tool, {0, 1, 0}, hit.normal); break;
            case ToolPose::Turn::ForwardAlongNormal: PointAxisAlong(tool, {0, 0, 1}, hit.normal); break;
            case ToolPose::Turn::ForwardAgainstNormal: PointAxisAlong(tool, {0, 0, 1}, -hit.normal); break;
        }
    }
    // Brush and tool have already moved by now; a refusal here stops only the painting.
    if (!hooks.Paints(hit)) return;
    std::optional<PaintPass> pass;
    // With no pass due this frame, pass stays empty and neither hook below is called; with
    // several, OnPass gets the last one's result.
    for (int n = PassesThisFrame(world.time.deltaTime); n > 0; --n) pass = PaintVerts(rig);
    if (!pass) return;
    hooks.OnPass(*pass, hit);
    hooks.OnProgress(CheckProgress());
}

// At 30 passes a second and 1/60 s frames the clock reads 0.5, then 1.0, giving no pass and then
// one. At 1/20 s it reads 1.5: one pass, with 0.5 carried over.
int FingerPainter::PassesThisFrame(float deltaTime) {
    if (rule_.passesPerSecond <= 0.0f) return 1;
    passClock_ += deltaTime * rule_.passesPerSecond;
    // A hair of slack so that 2 × 1/60 s makes two passes, not one and 0.9999999 owed.
    const int passes = static_cast<int>(passClock_ + 1e-4f);
    // The slack can leave the clock a hair below zero, which the next frame's time makes up.
    passClock_ -= static_cast<float>(passes);
    return passes;
}

std::optional<PaintPass> FingerPainter::PaintVerts(const PaintRig& rig) {
    if (!painter_ || !rig.model || !rig.detect) return std::nullopt;
    const PaintPass pass = painter_->PaintVerts(rig.model->transform().localToWorld(), rig.detect->worldBounds());
    if (pass.hapticTick) HapticTouchManager::MediumHapticTouch();
    return pass;
}

float FingerPainter::CheckProgress() { return painter_ ? painter_->CheckProgress() : 0.0f; }

glm::vec2 FingerPainter::ScreenOf(const eng::World& world) {
    return {static_cast<float>(world.input.screenWidth), static_cast<float>(world.input.screenHeight)};
}

// Only gathers slices: reachScreen_ is set by MeasureReachIfDue, so until a rub comes the painter
// has no result from here.
void FingerPainter::MeasureReachAhead(const eng::World& world, const PaintRig& rig, FingerPaintHooks& hooks) {
    if (!painter_ || !rig.model || !rig.camera || ScreenOf(world) == reachScreen_) return;
    const glm::vec2 aim = hooks.AimOffset(*rig.camera);
    // Rays are cast only in a frame that looks as the last one did: while the camera flies in
    // or the model turns, each frame only notes how things look.
    if (!measuring_ || !measuring_->StillAsBegun(*rig.camera, *rig.model, aim)) {
        measuring_.emplace(world, *rig.camera, *rig.model, aim);
        return;
    }
    measuring_->MeasureSome(kReachRaysPerFrame, [&](FingerReach& slice) { hooks.MeasureReach(slice); });
}

// Needs rig.camera set; Rub has returned already when it is not.
void FingerPainter::MeasureReachIfDue(const eng::World& world, const PaintRig& rig, FingerPaintHooks& hooks) {
    const glm::vec2 screen = ScreenOf(world);
    if (!painter_ || !rig.model || screen == reachScreen_) return;
    reachScreen_ = screen;
    // What was measured ahead holds if everything still looks as it did when it began; the
    // rest is measured now, and the UI is asked now. Otherwise all of it is measured now.
    const glm::vec2 aim = hooks.AimOffset(*rig.camera);
    if (!measuring_ || !measuring_->StillAsBegun(*rig.camera, *rig.model, aim))
        measuring_.emplace(world, *rig.camera, *rig.model, aim);
    const auto markSlice = [&](FingerReach& slice) { hooks.MeasureReach(slice); };
    // SIZE_MAX lifts the per-frame ray limit, so whatever is left is cast before the rub goes on.
    measuring_->MeasureSome(SIZE_MAX, markSlice);
    std::optional<std::vector<uint8_t>> reach = measuring_->Take();
    // Take can come back empty even now; the measurement is then begun afresh from the present
    // view and run to its end in this same frame.
    if (!reach) {
        measuring_.emplace(world, *rig.camera, *rig.model, aim);
        measuring_->MeasureSome(SIZE_MAX, markSlice);
        reach = measuring_->Take();
    }
    painter_->SetReach(std::move(*reach));
    measuring_.reset();
}
