// UiRaycast: what on the UI lies under a point of the window. The topmost raycast target wins
// (later canvases and later siblings are on top); elements under a canvas group that does not
// block raycasts, inactive ones, and the parts of a scroll view clipped away are passed over.
// The physics router asks IsPointerOverUi at a press so that a tap on a button does not also
// scrub the object behind it.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/UiMath.h"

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

// Where on the window a press goes to the UI, gathered in one walk so that many points can be
// asked cheaply: Contains answers as IsPointerOverUi would, for the UI as it was at Gather.
class UiPressAreas {
public:
    void Gather(const World& world);
    bool Contains(glm::vec2 screenPoint) const;

private:
    struct Area {
        Affine2 fromScreen;  // window pixels to the element's own space
        UiRect rect;         // in the element's own space
        bool clipped = false;
        UiRect clip;  // window pixels, when clipped
    };
    std::vector<Area> areas_;
};

}  // namespace eng
