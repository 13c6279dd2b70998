// ObjectRotation: an obstacle on the cloth, a blade or a roller on a turning arm. Its first
// child is the part that hurts (named "Blade" or "Roller", with a collider); the arm turns by
// rotationVector degrees a second and the part slides along the arm, as its pattern says.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/chores/sew/EffectClass.h"

class ObjectRotation : public eng::Component {
public:
    static constexpr float kSlide = 4.0f;  // the part slides between local x -kSlide and +kSlide
    static constexpr int kMinTurn = 35, kMaxTurn = 50;  // degrees a second, the last left out

    glm::vec3 rotationVector{0.0f};  // degrees a second
    eng::Ref<eng::SceneObject> blade;
    bool isParentRotate = false;
    float effectTime = 1.0f;  // seconds of one slide or swing

    // Starts the pattern afresh: a new turning speed, running tweens cancelled.
    void SetEffects(EffectTypes type);

    void Update() override;

private:
    void SlideBlade(float from, float to, bool forEver);
    void SwingWholeTurn();
};
