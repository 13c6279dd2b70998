// Sparkle: a copy of a sparkle effect template played once at a point and removed
// `seconds` later: the shine a brush leaves on a cleaned spot, the burst on a new outfit.
#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

void PlaySparkle(std::string_view templateName, glm::vec3 position, eng::Transform* parent, float scale, float seconds);
