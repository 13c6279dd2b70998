/*
 * Moves the plant with a signed speed and a repeating timer: OnEnable draws the pace, Update
 * slides the plant and runs both clocks, and the trigger handlers flip the sign or set IsCenter,
 * which WaterPlantSys reads to tell whether the water counts as growth.
 */
#include "game/chores/water/PlantMovement.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void PlantMovement::OnEnable() {
    if (!myTrans) myTrans = &sceneObject();
    speed = DefaultSpeed = world().random.Range(kMinSpeed, kMaxSpeed);
    IsSpeedChanged = false;
    timer = 0.0f;
    IsChangeDirectionEnabled = true;
    turnClock_ = 0.0f;
}

void PlantMovement::Update() {
    const float dt = world().time.deltaTime;
    eng::Transform& t = myTrans ? myTrans->transform() : transform();
    // In the set's own units, however large the set is shown.
    t.SetLocalPosition(t.localPosition() + t.localRotation() * glm::vec3(speed * dt, 0.0f, 0.0f));
    timer += dt;
    if (timer >= kRushAt && !IsSpeedChanged) {
        // Dividing by less than 1 speeds the plant up and keeps its direction: 0.06 / 0.6 gives
        // 0.1. IsSpeedChanged limits this to once a cycle.
        speed /= world().random.Range(kMinRush, kMaxRush);
        IsSpeedChanged = true;
    }
    if (timer >= kCycleSeconds) {
        // DefaultSpeed is drawn positive, so the current sign is copied onto it; without that a
        // plant moving backwards would turn round at the new cycle.
        speed = std::copysign(DefaultSpeed, speed);
        IsSpeedChanged = false;
        timer = 0.0f;
    }
    if (!IsChangeDirectionEnabled && (turnClock_ -= dt) <= 0.0f) IsChangeDirectionEnabled = true;
}

void PlantMovement::OnTriggerEnter(eng::Collider& other) {
    const std::string& name = other.sceneObject().name();
    if (name == "Direction" && IsChangeDirectionEnabled) {
        speed = -speed;
        IsChangeDirectionEnabled = false;
        turnClock_ = kTurnPause;
    } else if (name == "perfect") {
        if (plane) plane->SetActive(true);
        IsCenter = true;
    }
}

void PlantMovement::OnTriggerExit(eng::Collider& other) {
    if (other.sceneObject().name() != "perfect") return;
    if (plane) plane->SetActive(false);
    IsCenter = false;
}
