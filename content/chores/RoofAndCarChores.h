// RoofAndCarChores: the templates of the snowy-roof chore ("Chore_SNOW_REMOVE") and the
// car wash ("Chore_CAR_WASHING"), built from primitives.
#pragma once

namespace eng {
class Resources;
class SceneObject;
}  // namespace eng

namespace content {

void BuildRoofChore(eng::SceneObject& root);
void BuildCarChore(eng::SceneObject& root);

// Registers both templates; call before the stand-ins fill the names still missing.
void RegisterRoofAndCarChores(eng::Resources& resources);

}  // namespace content
