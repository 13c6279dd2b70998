// TableMovement: turns the table it sits under (its parent) about the table's up axis. It
// rides on the table with a trigger of its own: touching a marker named "Direction" turns
// the table back the other way (and not again for a second, so one marker flips it once),
// and while it is inside the area named "perfect" the table turns 2.5 times slower.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class TableMovement : public eng::Component {
public:
    static constexpr float kPerfectSlowdown = 2.5f;
    static constexpr float kReverseRest = 1.0f;  // seconds before the turn can flip again

    eng::Ref<eng::SceneObject> myTrans;  // the table that turns
    float speed = 20.0f;                 // degrees per second
    bool IsCenter = false;
    bool IsChangeDirectionEnabled = true;

    void Awake() override;
    void OnEnable() override { IsChangeDirectionEnabled = true; }
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void MakeTextureChangeTrue() { IsChangeDirectionEnabled = true; }

private:
    eng::Routine ReenableReverse();
};
