// The stand-in chore's template: a dirty panel framed in old wood (or, with the new tool,
// gold) in front of the camera, with the brush volume that wipes it. Kinds whose own
// mini-game is still to come play it.
#pragma once

#include <string>
#include <vector>

#include "game/chores/standin/StandInChore.h"

namespace eng {
class Resources;
class SceneObject;
}  // namespace eng

namespace content {

// The stand-in's template: the dirty panel with the chore on a hidden child.
void BuildStandInChore(eng::SceneObject& root);

// Registers a stand-in chore under each of these template names that has no template yet.
void RegisterStandInChores(eng::Resources& resources, const std::vector<std::string>& templateNames);

}  // namespace content
