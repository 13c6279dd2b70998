// teethDirt: one food bit between the teeth. A kinematic body until the floss tip comes
// within kReach while it touches; then it lets go (drops under gravity), counts once with
// the running floss chore and is knocked out by whatever it hits.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class teethDirt : public eng::Component {
public:
    static constexpr float kReach = 0.2f;
    static constexpr glm::vec3 kKnock{0.0f, 0.5f, 0.5f};

    eng::Ref<eng::SceneObject> floss;  // the floss tip
    float dist = 0.0f;
    glm::vec3 myPos{0.0f};  // where the body starts
    eng::Ref<eng::Rigidbody> rb;
    bool clean = false;

    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter(eng::Collider& other) override;
    // Back in its gap, unpopped and hidden.
    void Reset();
};
