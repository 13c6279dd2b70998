// Room: the family room the home screen plays in, built from primitives: floor, back and
// side walls, a window onto the sky, a sofa, a coffee table, two plants and a rug.
#pragma once

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace home {

// The floor's top, where everyone stands.
inline constexpr float kFloorY = -0.162f;

// The surfaces a wall finish changes: the back wall's renderer (its first material is the
// wall's own) and the material the two side walls share.
struct RoomWalls {
    eng::MeshRenderer* backWall;
    eng::MaterialPtr otherWalls;
};

// Fills `room` (the room view object) with the room's furniture.
RoomWalls BuildRoom(eng::Transform& room);

}  // namespace home
