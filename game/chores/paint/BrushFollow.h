// BrushFollow: how a paint chore's brush volume and tool chase the finger's hit point. Each
// frame closes a fixed share of the gap, so the tool trails the finger smoothly whatever
// the frame rate does to the number of frames.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

// The share of the way a follower closes this frame: frame time × smooth, at most all of it.
inline float FollowFraction(float deltaTime, float smooth) { return std::clamp(deltaTime * smooth, 0.0f, 1.0f); }

inline void FollowToward(eng::Transform& follower, const glm::vec3& target, float fraction) {
    const glm::vec3 from = follower.position();
    follower.SetPosition(from + (target - from) * fraction);
}

// Turns the tool so that its own `axis` (e.g. up, 0 1 0) points along `direction`, the
// shortest turn from the unrotated pose, as a tool laid flat on the surface under the finger.
inline void PointAxisAlong(eng::Transform& tool, const glm::vec3& axis, const glm::vec3& direction) {
    const glm::vec3 a = glm::normalize(axis);
    const glm::vec3 b = glm::normalize(direction);
    const float d = glm::dot(a, b);
    if (d < -0.9999f) {  // opposite: half a turn about any axis across `a`
        const glm::vec3 across = std::abs(a.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 pivot = glm::normalize(glm::cross(a, across));
        tool.SetRotation(glm::quat(0.0f, pivot.x, pivot.y, pivot.z));
        return;
    }
    const glm::vec3 c = glm::cross(a, b);
    tool.SetRotation(glm::normalize(glm::quat(1.0f + d, c.x, c.y, c.z)));
}
