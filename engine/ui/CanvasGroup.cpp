// CanvasGroup: the interactable check controls make against the groups above them.
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* group = t->sceneObject().GetComponent<CanvasGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

}  // namespace eng
