// Light: a directional light (the sun through the window) shining along its transform's
// forward (+z), or the scene's ambient light, which lights every surface evenly from all
// sides. Meshes are lit by the sum of the ambient lights plus each directional light's
// Lambert term; a scene with no lights is dark.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace eng {

enum class LightType { Directional, Ambient };

class Light : public Component {
public:
    LightType type = LightType::Directional;
    glm::vec4 color{1.0f};  // alpha is ignored
    float intensity = 1.0f;

    // Where a directional light's rays travel, in world space.
    glm::vec3 direction() const { return transform().forward(); }
};

}  // namespace eng
