/*
 * Update turns the parent by a signed speed, and the trigger callbacks only edit that number: its
 * sign sets the direction, its size the pace. A flip clears a flag that a routine sets again after
 * a rest.
 */
#include "game/chores/breakfast/TableMovement.h"

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void TableMovement::Awake() {
    if (eng::Transform* parent = transform().parent()) myTrans = &parent->sceneObject();
}

void TableMovement::Update() {
    if (myTrans) myTrans->transform().Rotate({0.0f, speed * world().time.deltaTime, 0.0f}, eng::Space::Self);
}

void TableMovement::OnTriggerEnter(eng::Collider& other) {
    const std::string& name = other.sceneObject().name();
    if (name == "Direction" && IsChangeDirectionEnabled) {
        speed = -speed;
        IsChangeDirectionEnabled = false;
        StartRoutine(ReenableReverse());
    } else if (name == "perfect") {
        IsCenter = true;
        // Entering divides and leaving multiplies by the same factor, so 20 becomes 8 and then 20
        // again; a flip in between changes only the sign.
        speed /= kPerfectSlowdown;
    }
}

void TableMovement::OnTriggerExit(eng::Collider& other) {
    if (other.sceneObject().name() != "perfect") return;
    IsCenter = false;
    speed *= kPerfectSlowdown;
}

eng::Routine TableMovement::ReenableReverse() {
    co_await eng::WaitSeconds{kReverseRest};
    MakeTextureChangeTrue();
}
