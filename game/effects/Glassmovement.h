// Glassmovement: an object gliding along its own forward axis at `speed` units a second,
// steered by the triggers it passes: "stop" halts it for 3 s with the floor `floor_` taken
// away, "back" turns it round, and while inside "perfect" `Isperfect` is set.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Glassmovement : public eng::Component {
public:
    static constexpr float kStopSeconds = 3.0f;

    eng::Ref<eng::SceneObject> myTrans;  // what glides; its own object when unset
    bool isMove = false;
    float speed = 0.0f;
    bool Isperfect = false;
    eng::Ref<eng::SceneObject> floor_;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    eng::Routine StopAWhile();
    void ShowFloor(bool show);
    bool stopped_ = false;  // inside a "stop" pause, with the floor hidden
};
