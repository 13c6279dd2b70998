// MovingObject: a room prop that roams on its own, running from one side of its Area to the
// other, and dashes off for a while when the player's tool hits it (CollideIntractable on its
// touchable part). It picks a new target at a fixed interval, drawn once per activation
// around NextPointSpeed, eases its model toward it and turns it to face the way it runs.
// The model's front is its local -z. It hides when a chore is completed.
#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class MovingObject : public eng::Component {
public:
    static constexpr float kDashSeconds = 2.0f;  // a dash lasts this, and no new one comes sooner
    static constexpr float kDashSpeedUp = 3.0f;
    static constexpr float kTurnSeconds = 1.0f;

    eng::Ref<eng::SceneObject> Area;  // its local x and z scale are the roaming rectangle's sides
    float xMax = 0.0f;
    float xMin = 0.0f;  // set: an offset of the rectangle's low x side; 0 centres it
    float zMax = 0.0f;
    float zMin = 0.0f;
    eng::Ref<eng::SceneObject> moveObject;  // the model that moves, with a "walk" animator flag
    eng::Ref<eng::Animator> anim;
    glm::vec3 nextPoint{0.0f};
    float NextPointSpeed = 2.0f;  // mean seconds between new targets
    float MinDistanceBetween2Points = 0.15f;
    bool IsForceMoveAvailable = true;
    float defSpeed = 0.0f;
    float speed = 1.0f;  // seconds of travel per unit of distance
    float dis = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // A hit: with force, and unless a dash is still on, the prop runs three times as fast for
    // kDashSeconds. Without force it keeps its own pace.
    void CallMoveObject(bool IsForceMove);
    // Hides the prop.
    void DisableMe();

    // A target: one side of the rectangle or the other, anywhere along it.
    glm::vec3 GetRandomPoint();
    // Takes a new target.
    void IeMoveObject();
    // The seconds between targets this activation drew.
    float targetInterval() const { return interval_; }

private:
    void EnableForceMove();
    void SetAnimSpeed(float s);
    eng::Routine NewTargets();
    eng::Routine EndDash();

    float xMinOffset_ = 0.0f;
    float interval_ = 0.0f;
    eng::RoutineHandle dashEnd_;
    eng::ListenerId removeAll_ = 0;
};
