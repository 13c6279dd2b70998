// DecorationModels: the room decorations, each built in code from primitives by a named model
// with its variant's colours. A piece stands on the floor at its origin (or hangs from it, for
// a wall piece), facing the room (-z). The catalogue (assets/data/room_decorations.json) names
// a model and gives exactly as many colours as the model takes.
#pragma once

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"

namespace room {

using ModelBuilder = void (*)(eng::Transform& piece, std::span<const glm::vec4> colors);

struct DecorationModel {
    std::string_view name;
    int colors;  // how many colours it takes: the main one first
    ModelBuilder build;
};

std::span<const DecorationModel> DecorationModels();
// The model of that name, or null.
const DecorationModel* FindDecorationModel(std::string_view name);

}  // namespace room
