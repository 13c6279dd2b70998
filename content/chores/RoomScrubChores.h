// RoomScrubChores: the templates of the mopped floor ("Chore_FLOOR_CLEANING") and the scrubbed
// washroom ("Chore_WASHROOM_CLEANING"), built from primitives, each with several layouts.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildFloorChore(eng::SceneObject& root);
void BuildWashroomChore(eng::SceneObject& root);

}  // namespace content
