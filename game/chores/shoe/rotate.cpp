/*
 * Adds a small turn about the object's own axis every frame, scaled by frame time: at 20 degrees a
 * second, a 0.05 s frame adds 1 degree.
 */
#include "game/chores/shoe/rotate.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void rotate::Update() {
    eng::Transform& trans = transform();
    rotation = eng::Transform::QuatToEuler(trans.localRotation());
    const glm::vec3 axis = IsRotateOnZ ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    trans.SetLocalRotation(trans.localRotation() * glm::angleAxis(glm::radians(rotSpeed * world().time.deltaTime), axis));
}
