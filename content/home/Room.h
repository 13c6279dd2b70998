// Room: the family room the home screen plays in, built from primitives: floor, back and
// side walls, a window onto the sky, a sofa, a coffee table, two plants and a rug.
#pragma once

#include "engine/core/Scene.h"

namespace home {

// The floor's top, where everyone stands.
inline constexpr float kFloorY = -0.162f;

// Fills `room` (the room view object) with the room's furniture.
void BuildRoom(eng::Transform& room);

}  // namespace home
