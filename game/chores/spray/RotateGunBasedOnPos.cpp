#include "game/chores/spray/RotateGunBasedOnPos.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace {

// Where v lies between from and to, clamped to [0, 1]; 0 when the ends meet.
float InverseLerp(glm::vec2 range, float v) {
    if (range.x == range.y) return 0.0f;
    return std::clamp((v - range.x) / (range.y - range.x), 0.0f, 1.0f);
}

}  // namespace

glm::vec3 RotateGunBasedOnPos::AnglesAt(const glm::vec3& p) const {
    const float a = InverseLerp(screenHeight, p.y);
    const float b = InverseLerp(screenWidth, p.x);
    return {glm::mix(pitchValues.x, pitchValues.y, a) + defaultAngle.x, glm::mix(yawValues.x, yawValues.y, b) + defaultAngle.y,
            defaultAngle.z};
}
