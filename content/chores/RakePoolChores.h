// RakePoolChores: the templates of leaf raking ("Chore_RAKE_LEAVES") and pool skimming
// ("Chore_SWIMMING_POOL"), built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildRakeChore(eng::SceneObject& root);
void BuildPoolChore(eng::SceneObject& root);

}  // namespace content
