// DraggedToolChores: the templates of the chores where a tool, or the dish itself, is dragged
// across a flat working area: the carpet ("Chore_CARPET_CLEANING"), the window
// ("Chore_WINDOWS_CLEANING"), the ironing board ("Chore_IRONING") and the sink
// ("Chore_DISH_WASHING"), built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildCarpetChore(eng::SceneObject& root);
void BuildWindowChore(eng::SceneObject& root);
void BuildIroningChore(eng::SceneObject& root);
void BuildDishChore(eng::SceneObject& root);

}  // namespace content
