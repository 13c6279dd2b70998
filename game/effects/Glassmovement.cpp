/*
 * Moves an object along its own z axis and lets named trigger volumes steer it: "stop" pauses it
 * with the floor hidden, "back" reverses it, and "perfect" sets a flag while it is inside.
 */
#include "game/effects/Glassmovement.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"

void Glassmovement::OnEnable() { isMove = true; }

void Glassmovement::OnDisable() {
    // The pause's routine stops here; the floor it took away must not stay gone.
    if (stopped_) ShowFloor(true);
    stopped_ = false;
}

void Glassmovement::Update() {
    if (!isMove) return;
    // Without myTrans the component moves its own object.
    eng::SceneObject* mover = myTrans ? myTrans.Get() : &sceneObject();
    mover->transform().Translate({0.0f, 0.0f, world().time.deltaTime * speed}, eng::Space::Self);
}

void Glassmovement::ShowFloor(bool show) {
    if (floor_) floor_->SetActive(show);
}

void Glassmovement::OnTriggerEnter(eng::Collider& other) {
    const std::string& name = other.name();
    if (name == "stop") {
        StartRoutine(StopAWhile());
    } else if (name == "back") {
        speed = -speed;
    } else if (name == "perfect") {
        Isperfect = true;
    }
}

void Glassmovement::OnTriggerExit(eng::Collider& other) {
    if (other.name() == "perfect") Isperfect = false;
}

eng::Routine Glassmovement::StopAWhile() {
    ShowFloor(false);
    isMove = false;
    // Marks the floor as hidden by this pause, so that OnDisable knows to bring it back if the
    // wait is cut short.
    stopped_ = true;
    co_await eng::WaitSeconds{kStopSeconds};
    stopped_ = false;
    isMove = true;
    ShowFloor(true);
}
