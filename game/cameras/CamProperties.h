// CamProperties: how the shared camera and directional light are set up for one chore, or
// for one of the home screen's views (tsk NONE). CamPropInfo (CamPropInfo.h) is a list of
// them with its JSON form; CameraSetter applies and captures them.
#pragma once

#include <glm/glm.hpp>

#include "game/CHORES_TASK.h"

struct CamProperties {
    bool IsInEffect = false;    // false: only the background colour is applied
    glm::vec3 camPos{0.0f};     // camera world position
    glm::vec3 camEulers{0.0f};  // camera world rotation, degrees
    glm::vec3 dirEuler{0.0f};   // light world rotation, degrees
    CHORES_TASK tsk = CHORES_TASK::NONE;
    float camFOV = 60.0f;  // vertical, degrees; used while perspective
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float camOrthSize = 5.0f;  // also the size the camera eases back to when the chore ends
    float lightIntensity = 1.0f;
    bool isPersp = false;
    glm::vec4 CameraColor{0.59607846f, 0.9372549f, 0.84705883f, 1.0f};  // #98EFD8

    friend bool operator==(const CamProperties&, const CamProperties&) = default;
};
