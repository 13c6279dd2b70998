// The recipe and chopping chores: the juicer (JUICER), the sandwich (MAKE_SANDWICH) and the
// vegetable cutter (VEGETABLE_CHOP), each built in code on a kitchen worktop.
#pragma once

#include "engine/core/SceneObject.h"

namespace content {

void BuildJuicerChore(eng::SceneObject& root);
void BuildSandwichChore(eng::SceneObject& root);
void BuildVegChopChore(eng::SceneObject& root);

}  // namespace content
