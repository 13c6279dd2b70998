// RotateGunBasedOnPos: tilts the spray gun with where it is, so that moved to an edge of the
// object it leans outward and its nozzle still meets the object. Its place in its parent's
// space between the `screenHeight` ends sets the pitch, between the `screenWidth` ends the
// yaw; both are added to the angles it was built with.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class RotateGunBasedOnPos : public eng::Component {
public:
    glm::vec3 defaultAngle{0.0f};    // the local Euler angles it woke with
    glm::vec2 screenHeight{0.0f};    // local y from, to
    glm::vec2 screenWidth{0.0f};     // local x from, to
    glm::vec2 pitchValues{0.0f};     // degrees added at the `screenHeight` ends
    glm::vec2 yawValues{0.0f};       // degrees added at the `screenWidth` ends

    void Awake() override { defaultAngle = transform().localEulerAngles(); }
    void Update() override { Tilt(); }

    // The local Euler angles for a place in the parent's space.
    glm::vec3 AnglesAt(const glm::vec3& localPosition) const;
    void Tilt() { transform().SetLocalEulerAngles(AnglesAt(transform().localPosition())); }
};
