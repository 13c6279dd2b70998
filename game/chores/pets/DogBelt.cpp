#include "game/chores/pets/DogBelt.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "game/SavedKeys.h"
#include "game/chores/pets/TouchDrag.h"

void DogBelt::Awake() {
    if (!myTrans) myTrans = &sceneObject();
}

void DogBelt::OnEnable() {
    if (SavedKeys::IsTutorialFinishedDogWalk.Get()) ShowHint(false);
}

void DogBelt::ShowHint(bool show) {
    for (const auto& obj : g_TutObjs)
        if (obj) obj->SetActive(show);
}

void DogBelt::OnPointerDown(const eng::PointerEvent& e) {
    const eng::Camera* c = camera();
    if (!c || !myTrans) return;
    const glm::vec3 at = myTrans->transform().position();
    mZCoord = c->WorldToScreenPoint(at).z;
    mOffset = at - TouchWorldPoint(*c, e.position, mZCoord);
}

void DogBelt::OnPointerDrag(const eng::PointerEvent& e) {
    const eng::Camera* c = camera();
    if (!c || !myTrans) return;
    if (!SavedKeys::IsTutorialFinishedDogWalk.Get()) {
        SavedKeys::IsTutorialFinishedDogWalk.Set(true);
        ShowHint(false);
    }
    eng::Transform& handle = myTrans->transform();
    eng::Transform* set = handle.parent();
    const glm::vec3 world = TouchWorldPoint(*c, e.position, mZCoord) + mOffset;
    glm::vec3 to = set ? set->InverseTransformPoint(world) : world;
    to.x = std::clamp(to.x, -kSlideLimit, kSlideLimit);
    to.y = kHeight;
    const glm::vec3 camAt = set ? set->InverseTransformPoint(c->transform().position()) : c->transform().position();
    to.z = camAt.z + kAhead;
    handle.SetLocalPosition(to);
}

void DogBelt::LateUpdate() {
    // The handle keeps its place ahead of the following camera when the finger is off it
    // too: left behind, it would leave the screen and could never be taken again.
    const eng::Camera* c = camera();
    if (!myTrans) return;
    eng::Transform& handle = myTrans->transform();
    if (c && handle.parent()) {
        glm::vec3 at = handle.localPosition();
        at.z = handle.parent()->InverseTransformPoint(c->transform().position()).z + kAhead;
        handle.SetLocalPosition(at);
    }
    // The strap runs from the handle to the collar: a thin box stretched between the two.
    if (!leash || !collar) return;
    const glm::vec3 a = myTrans->transform().position();
    const glm::vec3 b = collar->transform().position();
    eng::Transform& strap = leash->transform();
    strap.SetPosition(0.5f * (a + b));
    if (glm::distance(a, b) > 1e-4f) strap.LookAt(b);
    strap.SetLocalScale({1.0f, 1.0f, glm::distance(a, b)});
}
