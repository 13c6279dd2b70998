// BreakfastChores: the templates of the two pouring chores, built from primitives: cereal
// poured from a tipped box into a bowl ("Chore_BREAKFAST_MILK") and jam poured from a tipped
// jar onto a slice of bread on a swinging board ("Chore_BREAKFAST_BREAD").
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildBreakfastMilkChore(eng::SceneObject& root);
void BuildBreakfastBreadChore(eng::SceneObject& root);

}  // namespace content
