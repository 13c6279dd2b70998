// KeyHider: how a chore template hides a key in one of its objects, in one call per object:
//
//   keys::HideKey(AddSolid(view, "Chimney", Primitives::Box(...), brick, at).sceneObject(), 0.4f);
//
// `prop` becomes an InteractableObject with a small gold "Key" of `keyLength` units hidden
// at `keyAt` in its space (its middle, or for a thin prop on the side the camera sees, so the
// key rises in sight), standing upright in the template however the prop is turned. A prop
// without a collider gets a solid box round its mesh, so that a finger's ray finds it: every
// rubbing chore touches what its ray meets (FingerPainter). A chore whose tool bumps into
// things instead marks the tool once with keys::MarkKeyFinder. The first object touched in
// a play makes the chore's one key roll.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"

class Interactee;
class InteractableObject;

namespace keys {

InteractableObject& HideKey(eng::SceneObject& prop, float keyLength, glm::vec3 keyAt = glm::vec3(0.0f));

// `tool` meets key hiders through a trigger sphere of `radius` round its origin.
Interactee& MarkKeyFinder(eng::SceneObject& tool, float radius);

}  // namespace keys
