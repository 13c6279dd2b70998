// HygieneChores: the templates of the ear ("Chore_EAR_HYGIENE"), nose ("Chore_NOSE_HYGIENE")
// and teeth ("Chore_TEETH_HYGIENE") chores, built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildEarChore(eng::SceneObject& root);
void BuildNoseChore(eng::SceneObject& root);
void BuildTeethChore(eng::SceneObject& root);

}  // namespace content
