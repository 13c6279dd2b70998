// TouchDrag: how the pet chores drag an object with a finger: at the touch the object's depth
// in front of the camera and its offset from the finger's world point are kept, and while the
// finger moves the object follows the world point at that depth, keeping the offset.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Camera.h"

// The world point under `touch`, `depth` in front of `cam`.
inline glm::vec3 TouchWorldPoint(const eng::Camera& cam, glm::vec2 touch, float depth) {
    return cam.ScreenToWorldPoint({touch, depth});
}
