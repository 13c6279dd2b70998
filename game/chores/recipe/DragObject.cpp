/*
 * Lets the finger carry a sandwich ingredient from the shelf to the bread. Pressing picks it up
 * and puts a copy in its old place, dragging keeps it above the stack, and releasing either hands
 * it to the manager as a layer or sends it back. The manager's flags allow the pick-up and its
 * current ID decides what is accepted.
 */
#include "game/chores/recipe/DragObject.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/chores/recipe/SandwichManager.h"
#include "game/fail/FailManager.h"
#include "game/haptics/HapticTouchManager.h"

// Taken at the first update, once the flow has put the chore (or the copy) in its place.
void DragObject::Start() {
    TakeStartPos();
    RandomYaw();
    const auto& children = transform().children();
    if (!children.empty()) ps = &children.front()->sceneObject();
}

void DragObject::OnPointerDown(const eng::PointerEvent& e) {
    SandwichManager* sandwich = manager.Get();
    const eng::Camera* cam = sandwich ? sandwich->camera() : nullptr;
    if (!sandwich || sandwich->isGameover || !sandwich->InputActive || !cam) return;
    PickUp(*cam, e.position, kHeldScale);
    LeaveCopy();
    if (ps) ps->SetActive(true);
}

void DragObject::LeaveCopy() {
    SandwichManager* sandwich = manager.Get();
    if (!BuildCopy || !sandwich || !sandwich->Game) return;
    DragObject& copy = BuildCopy(*sandwich->Game, myID);
    // The copy needs the same manager, target and builder, or it could not be picked up, placed or
    // copied in turn.
    copy.manager = manager;
    copy.TargetTrans = TargetTrans;
    copy.BuildCopy = BuildCopy;
    copy.transform().SetPosition(startPos);
    copy.transform().SetLocalScale(glm::vec3(kShelfScale));
    sandwich->sandwichParts.push_back(&copy.sceneObject());
}

void DragObject::OnPointerDrag(const eng::PointerEvent& e) {
    SandwichManager* sandwich = manager.Get();
    if (!IsHeld() || !sandwich || !sandwich->camera()) return;
    glm::vec3 at = Follow(*sandwich->camera(), e.position);
    const float base = TargetTrans ? TargetTrans->transform().position().y : 0.0f;
    // With the bread at 1.0 and a ypos of 0.3 it is carried at 1.5, whatever height Follow gives.
    at.y = base + sandwich->ypos + kHover;
    transform().SetPosition(at);
}

void DragObject::OnPointerUp(const eng::PointerEvent&) {
    if (!Release()) return;
    if (ps) ps->SetActive(false);
    SandwichManager* sandwich = manager.Get();
    // With no target the distance is set to kReach, which fails both strict tests below: the
    // ingredient goes back and no mistake counts.
    const float d = TargetTrans ? glm::distance(transform().position(), TargetTrans->transform().position()) : kReach;
    if (d < kReach && sandwich && sandwich->InputActive && myID == sandwich->currentID()) {
        if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
        transform().SetParent(&TargetTrans->transform());
        sandwich->SetPosition(*this);
        HapticTouchManager::MediumHapticTouch();
        return;
    }
    SendBack(kShelfScale);
    if (d < kReach) FailManager::Instance()->MakeMistake();  // a wrong ingredient on the bread
}

void DragObject::SetOriginPos(eng::SceneObject& set) {
    // A tween still running could overwrite the position and scale set below.
    world().tweens.KillTarget(sceneObject().Id());
    transform().SetParent(&set.transform());
    transform().SetPosition(startPos);
    transform().SetLocalScale(glm::vec3(kShelfScale));
    if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(true);
}
