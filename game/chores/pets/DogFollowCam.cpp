#include "game/chores/pets/DogFollowCam.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

void DogFollowCam::LateUpdate() {
    if (!dog || !myTrans) return;
    eng::Transform& cam = myTrans->transform();
    glm::vec3 at = cam.position();
    const float target = dog->transform().position().z - kBehind;
    // The original closes 2 × frame time of the gap each frame; this is that per second,
    // the same at any frame rate.
    at.z += (target - at.z) * (1.0f - std::exp(-kRate * world().time.deltaTime));
    cam.SetPosition(at);
}
