/*
 * Turns the brush's movement into stitched vertices, and the stitched share into the state of the
 * attempt. InitializeStitches has to come first, as Update returns at once without an edge and a
 * painter. Each frame then paints the way the brush went, measures and reports the progress, and
 * tells the machine's control when to drop the obstacles or finish. An obstacle hit is the other
 * way out, through SewPatchSys.
 */
#include "game/chores/sew/BurningUnit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/chores/sew/MoveObject.h"
#include "game/chores/sew/SewPatchSys.h"

namespace {
// A stitch turns a vertex straight to thread; it counts once its red is above 0.9.
constexpr DirtRule kStitch{.stroke = DirtRule::Stroke::StraightToClean, .cleanAbove = 0.9f};
}  // namespace

void BurningUnit::InitializeStitches(eng::MeshRenderer& edge) {
    rope = &edge;
    mMesh = edge.mesh;
    painter_.emplace(mMesh, kStitch);
    progress = 0.0f;
    isStartColor = true;
}

void BurningUnit::StitchAll() {
    if (!mMesh) return;
    std::fill(mMesh->colors.begin(), mMesh->colors.end(), glm::vec4(1.0f));
    mMesh->ColorsChanged();
    // Only the progress is measured here; finishing the patch stays with Update.
    if (painter_) progress = painter_->CheckProgress();
}

void BurningUnit::OnEnable() {
    // The sweep starts from the brush's present place; otherwise the first stitch after a pause
    // would run a line from where the brush last worked.
    if (const eng::MeshRenderer* brush = sphere.Get()) lastBrush_ = brush->worldBounds().center();
}

void BurningUnit::Update() {
    const eng::MeshRenderer* brush = sphere.Get();
    if (!isStartColor || !painter_ || !brush || !rope) return;
    Stitch(brush->worldBounds());
    progress = std::clamp(painter_->CheckProgress(), 0.0f, 1.0f);
    if (SewPatchSys* sys = SewPatchSys::Instance.Get()) sys->ReportProgress(progress);
    MoveObject* control = moveObject.Get();
    if (!control) return;
    if (progress > kObstaclesGoAbove) control->DisableRollerBlade();
    if (progress >= kDoneAt) {
        control->GameComplete();
        SetEnabled(false);  // done: the patch is not finished again on every later frame
    }
}

// The brush box at steps of at most half its smallest side along the way from the last
// frame's place to this one's.
void BurningUnit::Stitch(const eng::Bounds& brush) {
    const glm::vec3 size = brush.size();
    const float step = 0.5f * std::max(1e-4f, std::min({size.x, size.y, size.z}));
    const glm::vec3 way = brush.center() - lastBrush_;
    // With a smallest side of 0.2 the step is 0.1, so a way of 0.35 gives 4 boxes. A brush at rest
    // still paints one box, and the cap of 64 bounds the work of a frame after a long jump.
    const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(way) / step)), 1, 64);
    const glm::mat4& edgeToWorld = rope->transform().localToWorld();
    // Runs from the oldest place to the present one: with 4 steps the first box lies three
    // quarters of the way back, and i = 0 is the brush where it stands now.
    for (int i = steps - 1; i >= 0; --i) {
        const glm::vec3 back = way * (static_cast<float>(i) / static_cast<float>(steps));
        painter_->PaintVerts(edgeToWorld, {brush.min - back, brush.max - back});
    }
    lastBrush_ = brush.center();
}

void BurningUnit::OnTriggerEnter(eng::Collider& other) {
    MoveObject* control = moveObject.Get();
    const std::string& name = other.sceneObject().name();
    if (!control || (name.find("Blade") == std::string::npos && name.find("Roller") == std::string::npos)) return;
    if (!control->isMoveStart || control->isStopMovement || control->ObstaclesGone()) return;
    control->ChanceUpdate_Badge();
    // Set before ResetGameAfterHit, so the reset already runs with the flag on.
    SewPatchSys::IsFromReset = true;
    control->ShakeCamera();
    if (SewPatchSys* sys = SewPatchSys::Instance.Get()) sys->ResetGameAfterHit();
}
