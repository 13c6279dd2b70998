// HandWashAndFlossChores: the templates of the hand-washing chores ("Chore_HANDWASH_DRYER",
// "Chore_HANDWASH_TOWEL") and the flossing chore ("Chore_TEETH__FLOSS_HYGIENE"), built from
// primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildHandWashDryerChore(eng::SceneObject& root);
void BuildHandWashTowelChore(eng::SceneObject& root);
void BuildFlossChore(eng::SceneObject& root);

}  // namespace content
