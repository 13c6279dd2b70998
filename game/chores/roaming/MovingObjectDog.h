// MovingObjectDog: a dog sitting somewhere in its Area. Touched (CollideIntractableDog on its
// touchable part), it barks, turns toward another spot over a second, walks there at `speed`
// seconds a unit and sits down again; touches while it walks are ignored. The dog model's
// front is its local +z, and its animator has the states "Sitting" and "Walk".
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class MovingObjectDog : public eng::Component {
public:
    static constexpr float kTurnSeconds = 1.0f;
    static constexpr float kMinWalk = 0.5f;  // a new spot lies farther than this from the old one

    eng::Ref<eng::SceneObject> Area;  // its local x and z scale are the rectangle's sides
    float xMax = 0.0f;
    float xMin = 0.0f;
    float zMax = 0.0f;
    float zMin = 0.0f;
    eng::Ref<eng::SceneObject> moveObject;  // the dog
    eng::Ref<eng::Animator> anim;
    glm::vec3 nextPoint{0.0f};
    float speed = 1.0f;  // seconds per unit of distance
    float dis = 0.0f;
    bool IsMoving = false;

    void OnEnable() override;
    void OnDisable() override;

    // A touch: bark and walk to another spot, unless already on the way.
    void CallMoveObject();
    // Hides the dog.
    void DisableMe();

private:
    glm::vec3 RandomPoint();
    eng::Routine Walk();

    eng::ListenerId removeAll_ = 0;
};
