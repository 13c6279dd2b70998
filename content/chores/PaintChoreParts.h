// PaintChoreParts: the pieces every vertex-paint chore template is built from: the painted
// model's material, the invisible brush volume, the marker the camera stands at and the
// spot the hand hint rubs.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

class ChoreAbstractClass;

namespace content {

// Shows `dirtyLook` where the vertex red is 0 and `cleanLook` where it is 1 (the "_TexA" and
// "_TexB" blend of the renderer). The mesh starts all dirty.
eng::MeshRenderer& AddPaintedModel(eng::SceneObject& obj, eng::MeshPtr mesh, glm::vec4 dirtyLook, glm::vec4 cleanLook);

// A box renderer with no material: never drawn, its world box is what the brush paints.
eng::MeshRenderer& AddBrushVolume(eng::SceneObject& parent, glm::vec3 localPosition, glm::vec3 size);

// An empty object at `localPosition` looking at `localTarget`, both in the parent's space.
eng::SceneObject& AddCamSpot(eng::SceneObject& parent, glm::vec3 localPosition, glm::vec3 localTarget);

// An empty object at `localPosition`: where the chore's hand hint rubs (HandHint::spot).
eng::SceneObject& AddHandSpot(eng::SceneObject& parent, glm::vec3 localPosition);

// An empty object at `localPosition` with a trigger box of `size`: what passes through it is
// heard by name.
eng::SceneObject& AddTrigger(eng::SceneObject& parent, const char* name, glm::vec3 localPosition, glm::vec3 size);

// Adds `part`, placed by `place` (a turn and a move, no stretch), to the end of `into`: a
// painted model made of several primitives is one mesh.
void AppendMesh(eng::Mesh& into, const eng::Mesh& part, const glm::mat4& place);

// The two looks of a tool the cupboard can upgrade, as children of `tool`: "Default", shown,
// and "Upgraded", hidden, each built by its function; both handed to the chore, whose
// SetUpgradedItem shows the one it plays with.
void AddToolLooks(eng::SceneObject& tool, ChoreAbstractClass& chore, const std::function<void(eng::SceneObject&)>& plain,
                  const std::function<void(eng::SceneObject&)>& upgraded);

eng::MeshRenderer& AddSolid(eng::SceneObject& parent, const char* name, eng::MeshPtr mesh, glm::vec4 color,
                            glm::vec3 localPosition, glm::vec3 localEulers = glm::vec3(0.0f));

}  // namespace content
