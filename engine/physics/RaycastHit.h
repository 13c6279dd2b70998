// RaycastHit: what a ray or shape cast found. The pointers stay valid for the frame the cast
// was made in; keep a Ref to follow the thing any longer.
#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace eng {

class Collider;
class SceneObject;

// Whether a query sees trigger colliders. Ray casts ignore triggers unless asked to, so that
// an invisible drop zone in front of a button does not swallow presses meant for the button.
enum class QueryTriggers : uint8_t { Ignore, Collide };

struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};  // unit length, facing back towards where the cast came from
    float distance = 0.0f;   // along the cast, from its origin
    Collider* collider = nullptr;
    SceneObject* sceneObject = nullptr;  // the collider's object
    int triangleIndex = -1;              // the triangle hit on a mesh collider, else -1
};

}  // namespace eng
