// StoveSofaChores: the templates of the stove scrub ("Chore_STOVE_CLEANING") and the sofa
// vacuum ("Chore_SOFA_CAM"), built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildStoveChore(eng::SceneObject& root);
void BuildSofaChore(eng::SceneObject& root);

}  // namespace content
