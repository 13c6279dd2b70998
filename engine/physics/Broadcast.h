// Broadcast: calls a hook on every live component of a scene object. This is how contacts
// and pointer presses reach "all the components of the object": enabled or not, as long as
// they are not being destroyed. A hook may add components (they wait for the next message)
// or destroy them (they hear nothing more).
#pragma once

#include <cstddef>

#include "engine/core/SceneObject.h"

namespace eng {

template <class Hook>
void Broadcast(SceneObject& object, Hook&& hook) {
    const auto& components = object.components();
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.IsAlive()) hook(c);
    }
}

}  // namespace eng
