/*
 * Builds left-handed view and projection matrices from the camera's transform and lens settings,
 * and converts points between world, viewport and screen space with them. Viewport coordinates run
 * from 0 to 1 across the camera's own rectangle, and z is the distance along its forward axis, not
 * a depth-buffer value. The screen versions rescale by that rectangle and rely on the viewport
 * ones. Nothing is cached: matrices are rebuilt on each call, so changes to the camera show at
 * once.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"

namespace eng {

Camera* Camera::main() {
    if (!World::HasCurrent()) return nullptr;
    // Asked every frame by whatever follows the finger: look it up without allocating.
    return World::Current().scene.FindObjectOfTypeWhere<Camera>(
        [](const Camera& c) { return c.sceneObject().CompareTag("MainCamera"); });
}

glm::vec2 Camera::screenSize() const {
    const Input& in = world().input;
    return {static_cast<float>(in.screenWidth), static_cast<float>(in.screenHeight)};
}

float Camera::aspect() const {
    if (aspectOverride > 0.0f) return aspectOverride;
    const glm::vec2 s = screenSize() * glm::vec2(viewport.z, viewport.w);
    // A 1920 by 1080 screen with a half-width viewport gives 960 / 1080, about 0.89. A zero height
    // falls back to 1 rather than dividing by zero.
    return s.y > 0.0f ? s.x / s.y : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Scale is left out, so a scaled object does not distort the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // orthographicSize is half the visible height: 5 with an aspect of 2 shows 10 units by 20.
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    // Unproject the point at depth z along the camera's forward.
    const glm::vec2 ndc = glm::vec2(v) * 2.0f - 1.0f;
    const glm::mat4 invProj = glm::inverse(projectionMatrix());
    glm::vec4 nearPoint = invProj * glm::vec4(ndc, -1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    glm::vec3 local;
    if (orthographic) {
        local = glm::vec3(nearPoint.x, nearPoint.y, v.z);
    } else {
        // Slides the near-plane point along its line from the eye: x 0.05 at depth 0.1 becomes x 5
        // at depth 10. Orthographic lines are parallel, so there x and y stay as they are.
        local = glm::vec3(nearPoint) * (v.z / nearPoint.z);
    }
    return glm::vec3(glm::inverse(viewMatrix()) * glm::vec4(local, 1.0f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    const glm::vec2 size = screenSize();
    const glm::vec2 vp = (glm::vec2(s) / size - glm::vec2(viewport.x, viewport.y)) / glm::vec2(viewport.z, viewport.w);
    return ViewportToWorldPoint({vp, s.z});
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * view;
    // w is zero for a perspective point level with the eye. Points behind it come out mirrored, so
    // check for a negative z before using x and y.
    if (clip.w != 0.0f) clip /= clip.w;
    return {clip.x * 0.5f + 0.5f, clip.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 vp = WorldToViewportPoint(world);
    const glm::vec2 size = screenSize();
    return {(viewport.x + vp.x * viewport.z) * size.x, (viewport.y + vp.y * viewport.w) * size.y, vp.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 v) const {
    const glm::vec3 a = ViewportToWorldPoint({v, nearClipPlane});
    // A second point one unit deeper gives the direction under either projection; the ray itself
    // starts on the near plane.
    const glm::vec3 b = ViewportToWorldPoint({v, nearClipPlane + 1.0f});
    return Ray{a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(glm::vec2 s) const {
    const glm::vec2 size = screenSize();
    const glm::vec2 vp = (s / size - glm::vec2(viewport.x, viewport.y)) / glm::vec2(viewport.z, viewport.w);
    return ViewportPointToRay(vp);
}

}  // namespace eng
