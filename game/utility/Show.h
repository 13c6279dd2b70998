// Show: shows or hides a scene object the screens hold by reference; one that is gone (or was
// never set) is skipped, so a screen missing a part still runs.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

inline void Show(const eng::Ref<eng::SceneObject>& object, bool on) {
    if (eng::SceneObject* o = object.Get()) o->SetActive(on);
}
