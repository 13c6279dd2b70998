// VertexRub: the plain brush of the sandbox and the stand-in chores: vertices near the
// finger's hit point get cleaner (dirt is the red channel of the vertex colours, 0 dirty,
// 1 clean). The chores' own painter, with its spatial index, replaces it where it matters.
#pragma once

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace content {

// Adds `amount` of cleanliness to every vertex within `radius` of `localPoint` (mesh space).
// Returns whether any vertex changed; the mesh's colour stream is marked changed if so.
bool RubVertices(eng::Mesh& mesh, const glm::vec3& localPoint, float radius, float amount);
// Makes every vertex dirty (or clean) again.
void SetAllDirt(eng::Mesh& mesh, float cleanliness);
// The share of vertices that are clean.
float CleanFraction(const eng::Mesh& mesh);

}  // namespace content
