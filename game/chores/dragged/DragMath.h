// DragMath: the small sums of the dragged-tool chores: a capped move toward a target, the
// turn of an angle toward another the short way round, a finger's point on a working plane,
// and a per-frame blend made the same at any frame rate.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

// `from` moved straight toward `to` by at most `maxStep`, stopping on it.
inline glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
    const glm::vec3 gap = to - from;
    const float length = glm::length(gap);
    if (length <= maxStep || length == 0.0f) return to;
    return from + gap * (maxStep / length);
}

// Degrees from `from` toward `to` by `fraction` of the shorter way round.
inline float LerpAngle(float from, float to, float fraction) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * fraction;
}

// The share of the way a blend at `ratePerSecond` closes over `deltaTime`. Blending by
// deltaTime × rate every frame closes a different share per second at 30 and at 120 frames;
// this closes the same, and is close to deltaTime × rate for short frames.
inline float BlendFraction(float deltaTime, float ratePerSecond) {
    return 1.0f - std::exp(-ratePerSecond * std::max(deltaTime, 0.0f));
}

// Where a ray meets the plane through `onPlane` across axis `axis` (1: y, 2: z); false when
// it runs along the plane or meets it behind its origin.
inline bool RayOnPlane(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& onPlane, int axis,
                       glm::vec3* point) {
    if (std::abs(direction[axis]) < 1e-6f) return false;
    const float t = (onPlane[axis] - origin[axis]) / direction[axis];
    if (t < 0.0f) return false;
    *point = origin + direction * t;
    return true;
}
