// Figure: a simple jointed person built from primitives. The object made carries the
// Animator (states IDLE, TALK, ASKS, READY_CHORES, CHORES_DONE) and keeps its own position
// free for the flow to move; below it "Rig" holds the joints the clips key:
// "Rig/Body", "Rig/Head", "Rig/ArmL", "Rig/ArmR", "Rig/LegL", "Rig/LegR". Arms and legs
// turn at the shoulder and the hip. The figure faces the room's front (-z).
#pragma once

#include <vector>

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

// The head's radius in its joint "Rig/Head", whose centre is this far above the joint: what
// a hat is sized and placed by.
inline constexpr float kFigureHeadRadius = 0.19f;

// The clothes and hair of a figure that is not in a dress: shirt, hair (always second), belt,
// sleeves and trouser legs. What an outfit other than the child's own hides.
std::vector<eng::SceneObject*> OwnClothes(eng::SceneObject& figure);
// A second set of the same clothes in other colours, on the joints that move them: shirt,
// belt, sleeves and trouser legs. Shown in place of the figure's own.
std::vector<eng::SceneObject*> PutOnClothes(eng::SceneObject& figure, glm::vec4 top, glm::vec4 bottom);

// A point just above the head of a figure of `look` built at `at` under `parent`: where its
// speech bubble points.
eng::SceneObject& SpeechSpot(eng::Transform& parent, const FigureLook& look, glm::vec3 at);

}  // namespace home
