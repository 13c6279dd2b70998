// PointerRouter: sends the primary pointer to the collider under it. The object whose
// collider the main camera's ray hits first at the press gets OnPointerDown on all its
// components, then OnPointerDrag each frame the pointer moves while held, and OnPointerUp on
// release, even if the pointer has left it by then. Triggers are not pressed (the ray-cast
// rule). An object destroyed in between simply hears nothing more.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace eng {

class PhysicsBackend;
class World;

class PointerRouter {
public:
    // Asked at each press, before any ray is cast: true when the UI canvas took the press at
    // this screen point, so that no collider behind the UI sees it. Unset, the UI takes none.
    std::function<bool(glm::vec2 screenPoint)> claimedByUi;

    // Once per frame, after the frame's input is applied.
    void Update(World& world, PhysicsBackend& physics);

    // The object holding the current press, or null.
    SceneObject* pressedObject() const { return pressed_.Get(); }

private:
    Ref<SceneObject> pressed_;
    glm::vec2 pressPosition_{0.0f};
};

}  // namespace eng
