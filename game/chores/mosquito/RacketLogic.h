// RacketLogic: the electric racket. A tap on a mosquito or on the air they fly in puts the
// racket's head there and swings it through the wall's plane; what its trigger meets during the
// first part of the swing is killed with a spark. Taps during a swing are ignored.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

class MosquitoHitChore;

class RacketLogic : public eng::Component {
public:
    // Builds a spark effect under `parent`; the racket places it and destroys it.
    using EffectMaker = eng::SceneObject& (*)(eng::SceneObject& parent);

    static constexpr glm::vec2 kHeadOffset{0.097f, 0.24f};  // from the racket's pivot to its head
    static constexpr float kTilt = -20.0f;                  // the racket leans right
    static constexpr float kSwingFrom = 30.0f, kSwingTo = -30.0f;
    static constexpr float kSwingSeconds = 0.3f, kBackSeconds = 0.15f;
    static constexpr glm::vec2 kParked{-2.0f, -2.0f};

    eng::Ref<eng::Camera> cam;  // unset: the main camera
    eng::Ref<MosquitoHitChore> myChore;
    std::vector<EffectMaker> KillEffectTemplates;
    bool isAnimating = false;
    bool CanKill = false;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDisable() override;

    void AnimateMe();

private:
    eng::Routine Swing();
    void Spark(const glm::vec3& at);
    void Park();

    std::vector<eng::RaycastHit> hits_;
};
