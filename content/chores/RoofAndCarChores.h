// RoofAndCarChores: the templates of the snowy-roof chore ("Chore_SNOW_REMOVE") and the
// car wash ("Chore_CAR_WASHING"), built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildRoofChore(eng::SceneObject& root);
void BuildCarChore(eng::SceneObject& root);

}  // namespace content
