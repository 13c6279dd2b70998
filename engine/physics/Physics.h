// Physics: what game code asks of the running world's physics, whichever engine runs it.
// Queries see the scene as it is now: colliders moved since the last fixed step are brought
// up to date first. Without a physics backend every query finds nothing.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace eng::Physics {

inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Longer rays are cut to this: far beyond any scene, and short enough to keep hit distances
// precise in single floats.
inline constexpr float kMaxRayDistance = 10000.0f;

// The bit of one layer (0..31) in a layer mask.
constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// The nearest collider along the ray on a layer in the mask; fills `hit` when given.
bool Raycast(const Ray& ray, float maxDistance = kMaxRayDistance, uint32_t layerMask = kAllLayers,
             RaycastHit* hit = nullptr, QueryTriggers triggers = QueryTriggers::Ignore);
// Every collider along the ray, one hit each, nearest first. `hits` is cleared and refilled,
// so a vector kept by the caller costs no allocation once it has grown. Returns the count.
int RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, std::vector<RaycastHit>& hits,
               QueryTriggers triggers = QueryTriggers::Ignore);

glm::vec3 gravity();
void SetGravity(const glm::vec3& gravity);

}  // namespace eng::Physics
