// CanvasGroup: fades and switches off a whole branch of UI at once. Its alpha multiplies
// down the tree with any groups above; a group that is not interactable turns off every
// control below it, and one that does not block raycasts lets presses through to whatever
// lies underneath (other UI, or the 3D scene).
#pragma once

#include "engine/core/Component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // False when an enabled group at or above `object` is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
};

}  // namespace eng
