// Figure: a simple jointed person built from primitives. The object made carries the
// Animator (states IDLE, TALK, ASKS, READY_CHORES, CHORES_DONE) and keeps its own position
// free for the flow to move; below it "Rig" holds the joints the clips key:
// "Rig/Body", "Rig/Head", "Rig/ArmL", "Rig/ArmR", "Rig/LegL", "Rig/LegR". Arms and legs
// turn at the shoulder and the hip. The figure faces the room's front (-z).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Scene.h"

namespace home {

struct FigureLook {
    float height = 1.0f;  // 1: a grown-up
    glm::vec4 top;        // shirt, or the whole dress
    glm::vec4 bottom;     // trousers or leggings
    glm::vec4 skin;
    glm::vec4 hair;
    bool dress = false;
    bool longHair = false;
};

eng::SceneObject& BuildFigure(eng::Transform& parent, const char* name, const FigureLook& look, glm::vec3 position);

// A point just above the head of a figure of `look` built at `at` under `parent`: where its
// speech bubble points.
eng::SceneObject& SpeechSpot(eng::Transform& parent, const FigureLook& look, glm::vec3 at);

}  // namespace home
