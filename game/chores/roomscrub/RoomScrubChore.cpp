/*
 * Builds a copy of one dirty surface and fills in the painting base's hooks for it. Initialize
 * makes the copy and sets its rule, and OnDisable destroys it, so the next enable can choose a
 * layout again. During a stroke WhileHeld measures the tool's speed, which ScrubLoop turns into
 * volume; OnMiss moves the tool when the ray meets nothing, and WhileIdle clears the speed and
 * silences the loop.
 */
#include "game/chores/roomscrub/RoomScrubChore.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/RaycastHit.h"
#include "game/cameras/camEffect.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/paint/BrushFollow.h"
#include "game/sound/SoundManager.h"
#include "game/sound/StrokeVolume.h"

void RoomScrubChore::Initialize() {
    const std::vector<SurfaceTemplate>& layouts = templates();
    // An existing copy is kept, so calling this again neither stacks a second surface nor draws
    // another layout. The empty test also protects the clamp below, whose upper bound would be -1.
    if (!layouts.empty() && levelP && !spawn) {
        const int layout = std::clamp(GetGameIndex(), 0, static_cast<int>(layouts.size()) - 1);
        eng::SceneObject& copy = scene().CreateObject("Copy", &levelP->transform());
        MeshF = &layouts[static_cast<size_t>(layout)](copy);
        spawn = &copy;
        SetRule(RuleFor(layout));
    }
    if (view) view->SetActive(true);
    camMoves.clear();
    if (view)
        for (camEffect* effect : view->GetComponentsInChildren<camEffect>(true)) camMoves.emplace_back(effect);
    InputActive = true;
}

void RoomScrubChore::StartGame() {
    FingerPaintChore::StartGame();
    vCount = vertCount();
    toolSpeed_.Reset();
}

float RoomScrubChore::RayLift() const {
    const eng::Camera* cam = camera();
    return cam ? AimOffset(*cam).y : 0.0f;
}

bool RoomScrubChore::ScrubsAt(glm::vec2 finger) const {
    const eng::Camera* cam = camera();
    return cam && RubsAt(*cam, finger);
}

void RoomScrubChore::OnDisable() {
    if (eng::SceneObject* copy = spawn.Get()) scene().Destroy(*copy);
    // Cleared along with the surface and mesh: Initialize makes a new copy only while spawn is
    // null, and CleanAll does nothing without a mesh.
    spawn = nullptr;
    MeshF = nullptr;
    mMesh = nullptr;
}

eng::SceneObject* RoomScrubChore::ShowTool() {
    IsUpgradeItemAvailable = ChoreTaskInfoOf(CurrentTask()).toolUpgrade;
    return ShowUpgradedOrDefaultItem(ChoreTaskInfoOf(CurrentTask()).choreClass);
}

void RoomScrubChore::CleanAll() {
    if (!mMesh) return;
    std::fill(mMesh->colors.begin(), mMesh->colors.end(), glm::vec4(1.0f));
    mMesh->ColorsChanged();
}

void RoomScrubChore::ScrubLoop(bool on, float speed) {
    const int clip = scrub_.style.loopClip;
    // A negative clip means the chore has no loop.
    if (clip < 0) return;
    const float full = scrub_.style.loopVolume;
    // Remembered so that WhileIdle stops the loop once instead of on every idle frame.
    loopOn_ = on;
    SoundManager::Instance()->playSound(clip, on, on ? StrokeVolume(speed, kLoudAt, full) : kLoopOffVolume);
}

// Measured every frame of a stroke, also those that paint nothing, so the speed is per frame.
void RoomScrubChore::WhileHeld() {
    speed_ = brushHandle ? toolSpeed_.Measure(brushHandle->transform().position(), world().time.deltaTime) : 0.0f;
    if (scrub_.loopWhileHeld) ScrubLoop(true, speed_);
}

void RoomScrubChore::WhileIdle() {
    toolSpeed_.Reset();
    speed_ = 0.0f;
    if (loopOn_) ScrubLoop(false);  // also a finger held where it does not scrub
}

bool RoomScrubChore::Paints(const eng::RaycastHit& hit) {
    // A hit without an object counts as paintable; only the prop tag blocks the paint.
    if (!hit.sceneObject || !hit.sceneObject->CompareTag(kPropTag)) return true;
    React(*hit.sceneObject);
    return false;
}

void RoomScrubChore::OnMiss(const eng::Ray& ray, float fraction) {
    if (!scrub_.loopWhileHeld) ScrubLoop(false);
    if (!detect) return;
    glm::vec3 point;
    if (scrub_.style.level) {
        // Across the floor: where the ray comes down to the height the brush volume rests at.
        if (!(ray.direction.y < -1e-4f) || ray.origin.y < defPos.y) return;
        // From a height of 3 down to a rest height of 1 with direction y -0.5, the distance is (1
        // - 3) / -0.5 = 4.
        point = ray.GetPoint((defPos.y - ray.origin.y) / ray.direction.y);
    } else {
        // In the air, as far from the camera as the brush volume is now.
        point = ray.GetPoint(glm::distance(ray.origin, detect->transform().position()));
    }
    const std::optional<glm::vec3> toolHome = ToolHome();
    // On a level surface the brush volume and the handle share x and z but keep their own rest
    // heights; otherwise both head for the point itself.
    const auto at = [&](float restHeight) { return scrub_.style.level ? glm::vec3(point.x, restHeight, point.z) : point; };
    FollowToward(detect->transform(), at(defPos.y), fraction);
    if (brushHandle) FollowToward(brushHandle->transform(), at(toolHome ? toolHome->y : point.y), fraction);
}

void RoomScrubChore::OnPass(const PaintPass&, const eng::RaycastHit& hit) {
    ChoreHost::Instance()->GenerateShinesBrush.Raise(hit.point, view ? &view->transform() : nullptr, kShineScale);
    ScrubLoop(true, speed_);
}
