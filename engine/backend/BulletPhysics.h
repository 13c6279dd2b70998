// BulletPhysics: the physics backend that runs Bullet (a discrete dynamics world over a
// dynamic AABB tree). Each fixed step it brings moved colliders and kinematic bodies up to
// date, steps the simulation, writes dynamic bodies back to their transforms and reports the
// step's contacts. Bullet's headers stay behind this file.
#pragma once

#include <memory>

#include "engine/physics/PhysicsBackend.h"

namespace eng {

class World;

// A Bullet backend for `world`, to be given to World::AddSystem. It takes in the colliders
// and bodies already in the scene.
std::unique_ptr<PhysicsBackend> CreateBulletPhysics(World& world);

}  // namespace eng
