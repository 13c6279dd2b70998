/*
 * Follows one press from down to up. The press picks its object with a single ray and keeps it in
 * pressed_; later frames broadcast to that object without casting again, and the release clears
 * it.
 */
#include "engine/physics/PointerRouter.h"

#include "engine/core/World.h"
#include "engine/physics/Broadcast.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {

SceneObject* ObjectUnder(glm::vec2 screenPoint, PhysicsBackend& physics) {
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    RaycastHit hit;
    if (!physics.Raycast(camera->ScreenPointToRay(screenPoint), camera->farClipPlane, Physics::kAllLayers,
                         QueryTriggers::Ignore, &hit))
        return nullptr;
    return hit.sceneObject;
}

}  // namespace

void PointerRouter::Update(World& world, PhysicsBackend& physics) {
    const Input& input = world.input;
    if (input.pointerDown()) {
        pressPosition_ = input.pointerPosition();
        const bool ui = claimedByUi && claimedByUi(pressPosition_);
        // A press claimed by the UI stores null, which also replaces an object left from an
        // earlier press.
        pressed_ = ui ? nullptr : ObjectUnder(pressPosition_, physics);
    }
    if (!pressed_) return;

    const PointerEvent event{0, input.pointerPosition(), input.pointerDelta(), pressPosition_};
    // Down and drag exclude each other within a frame, but up is tested separately, so a tap that
    // begins and ends in one frame still gets both.
    if (input.pointerDown()) {
        Broadcast(*pressed_, [&](Component& c) { c.OnPointerDown(event); });
    } else if (input.pointerHeld() && event.delta != glm::vec2(0.0f)) {
        Broadcast(*pressed_, [&](Component& c) { c.OnPointerDrag(event); });
    }
    if (input.pointerUp()) {
        // Checked again: the hooks above may have destroyed the object.
        if (pressed_) Broadcast(*pressed_, [&](Component& c) { c.OnPointerUp(event); });
        pressed_ = nullptr;
    }
}

}  // namespace eng
