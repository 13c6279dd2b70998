// The garden: a lawn of grass tufts inside a picket fence, flower beds along its sides, and
// the lawn mower the player steers with the on-screen joystick, seen from high behind.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildLawnChore(eng::SceneObject& root);

}  // namespace content
