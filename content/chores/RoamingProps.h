// RoamingProps: the room props that live on their own, for the chore templates that place
// them: a wind-up toy mouse or a rubber duck that roams and dashes off when hit, and the
// family dog that sits and walks to another spot when touched. Each returns its touchable
// part (tagged "Intractable", with a collider and CollideIntractable or CollideIntractableDog),
// which hides a key when `hidesKey`.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"

namespace roaming {

enum class Look { Mouse, Duck };  // a wind-up toy mouse (kitchen/floor), a rubber duck (washroom)

// A prop roaming the rectangle `size` (x, z, in `parent`'s units) centred at `centre`; dashes off
// when hit. Returns its touchable part (tagged "Intractable", collider, CollideIntractable).
eng::SceneObject& AddRoamingProp(eng::SceneObject& parent, glm::vec3 centre, glm::vec2 size, Look look, float scale,
                                 bool hidesKey);
// A dog sitting in the rectangle; walks to another spot when touched. Returns its touchable part.
eng::SceneObject& AddDog(eng::SceneObject& parent, glm::vec3 centre, glm::vec2 size, float scale, bool hidesKey);

}  // namespace roaming
