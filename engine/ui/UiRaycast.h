// UiRaycast: what on the UI lies under a point of the window. The topmost raycast target wins
// (later canvases and later siblings are on top); elements under a canvas group that does not
// block raycasts, inactive ones, and the parts of a scroll view clipped away are passed over.
// The physics router asks IsPointerOverUi at a press so that a tap on a button does not also
// scrub the object behind it.
#pragma once

#include <glm/vec2.hpp>

namespace eng {

class Graphic;
class SceneObject;
class World;

struct UiHit {
    Graphic* graphic = nullptr;  // the topmost raycast target, or null
    // Where the pointer events of that press go: the nearest object, from the one hit up
    // towards its canvas, with a component beyond the canvas's own display and layout parts
    // (Button, ScrollRect, or a game component). A button's label or icon therefore presses
    // the button. Null when nothing on the way takes events; the press is still the UI's.
    SceneObject* receiver = nullptr;
};

UiHit RaycastUi(const World& world, glm::vec2 screenPoint);
// True when a raycast target is under the point (window pixels, origin bottom left).
bool IsPointerOverUi(const World& world, glm::vec2 screenPoint);

}  // namespace eng
