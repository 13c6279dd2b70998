// PlantMovement: a potted plant sliding to and fro under the watering can. It drives along its
// own right axis (in its parent's units), speeds up for a while every cycle, turns round at the "Direction" triggers
// and knows whether it stands in the can's "perfect" zone, showing a highlight under itself
// while it does.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlantMovement : public eng::Component {
public:
    static constexpr float kMinSpeed = 0.06f, kMaxSpeed = 0.081f;  // the set's units a second
    static constexpr float kRushAt = 3.0f;        // seconds into a cycle: the speed-up
    static constexpr float kCycleSeconds = 6.0f;  // back to the default speed, a new cycle
    static constexpr float kMinRush = 0.6f, kMaxRush = 0.9f;  // speed is divided by one of these
    static constexpr float kTurnPause = 1.0f;     // a second turn is ignored for this long

    eng::Ref<eng::SceneObject> plane;  // the highlight under the plant while it is in the zone
    eng::Ref<eng::SceneObject> myTrans;
    float speed = 0.0f;
    bool IsCenter = false;
    float DefaultSpeed = 0.0f;
    bool IsChangeDirectionEnabled = true;
    float timer = 0.0f;
    bool IsSpeedChanged = false;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    float turnClock_ = 0.0f;  // seconds until a turn is allowed again
};
