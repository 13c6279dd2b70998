/*
 * After the delay, takes off the rigid body first and then the colliders; an object with no rigid
 * body still loses its colliders.
 */
#include "game/effects/DisableMyBodies.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void DisableMyBodies::Start() { StartRoutine(Freeze()); }

eng::Routine DisableMyBodies::Freeze() {
    co_await eng::WaitSeconds{kDelaySeconds};
    if (eng::Rigidbody* body = GetComponent<eng::Rigidbody>()) scene().Destroy(*body);
    for (eng::Collider* collider : sceneObject().GetComponentsInChildren<eng::Collider>(true))
        scene().Destroy(*collider);
}
