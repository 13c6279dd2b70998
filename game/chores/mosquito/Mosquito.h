// Mosquito: one mosquito flying about the wall. It darts from one random point of its bounds
// to the next, 4 to 8 seconds a leg, facing where it goes and buzzing while it flies. Hit by the
// racket it comes back from a corner, or, once only the last ones are needed, is gone.
#pragma once

#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Tweens.h"

class Mosquito : public eng::Component {
public:
    static constexpr float kSize = 0.0323f;
    static constexpr float kMinLegSeconds = 4.0f, kMaxLegSeconds = 8.0f;

    bool AlreadyHit = false;
    glm::vec2 boundsX{-0.65f, 0.65f};  // x range in the set
    glm::vec2 boundsY{1.317f, 1.9f};   // y range in the set
    eng::Ref<eng::AudioSource> mySound;

    void Awake() override;
    void Start() override;

    void HitMe(int killsStillNeeded);
    void RePositionMe();
    void MoveToANewPosition();

private:
    glm::vec3 RandomPoint() const;
    void Buzz(bool on);

    eng::TweenHandle flight_;
};
