// Camera: looks along its transform's +z with +y up (a left-handed world). Perspective or
// orthographic, drawing into a viewport rectangle of the screen given in 0..1 units.
// Screen points are pixels from the bottom left, as Input reports them.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 viewport{0, 0, 1, 1};  // x, y, width, height in 0..1 of the screen
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    bool clearColor = true;          // false: keep what earlier cameras drew (depth still clears)
    int depth = 0;                   // cameras draw in increasing depth
    float aspectOverride = 0.0f;     // > 0 forces the aspect instead of the viewport's

    // The first active camera tagged "MainCamera" in the running world, or null.
    static Camera* main();

    float aspect() const;
    glm::vec2 screenSize() const;  // of the whole screen, pixels
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    Ray ScreenPointToRay(glm::vec2 screenPoint) const;
    Ray ViewportPointToRay(glm::vec2 viewportPoint) const;
    // x, y in pixels; z = distance in front of the camera along its forward.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    // z = distance in front of the camera.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;
};

}  // namespace eng
