// HygieneChores: the templates of the ear ("Chore_EAR_HYGIENE"), nose ("Chore_NOSE_HYGIENE")
// and teeth ("Chore_TEETH_HYGIENE") chores, built from primitives.
#pragma once

namespace eng {
class Resources;
class SceneObject;
}  // namespace eng

namespace content {

void BuildEarChore(eng::SceneObject& root);
void BuildNoseChore(eng::SceneObject& root);
void BuildTeethChore(eng::SceneObject& root);

// Registers the three templates; call before the stand-ins fill the names still missing.
void RegisterHygieneChores(eng::Resources& resources);

}  // namespace content
