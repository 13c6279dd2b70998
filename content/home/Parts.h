// Parts: the two building blocks the home scene is assembled from: an empty pivot and a
// coloured mesh placed under a parent.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"

namespace home {

// An empty object at `position` in its parent, rotated by `euler` degrees.
eng::SceneObject& Pivot(eng::Transform& parent, const char* name, glm::vec3 position, glm::vec3 euler = {});

// A mesh in one flat colour at `position` in its parent, rotated by `euler` degrees.
eng::SceneObject& Part(eng::Transform& parent, const char* name, eng::MeshPtr mesh, glm::vec4 color,
                       glm::vec3 position, glm::vec3 euler = {});

// A box of `size`: walls, boards and cushions.
eng::SceneObject& Slab(eng::Transform& parent, const char* name, glm::vec3 size, glm::vec4 color, glm::vec3 position);

}  // namespace home
