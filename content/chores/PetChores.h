// PetChores: the templates of the two dog chores, built from primitives: kibble poured from
// a packet into the sliding bowl in front of the dog ("Chore_DOG_FOOD") and the dog walked
// on its leash down a garden path ("Chore_WALK_THE_DOG").
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildDogFoodChore(eng::SceneObject& root);
void BuildWalkTheDogChore(eng::SceneObject& root);

}  // namespace content
