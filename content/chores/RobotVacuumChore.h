// RobotVacuumChore: the template of the robot vacuum ("Chore_ROBOTIC_CLEAN"), built from
// primitives: a room's floor with two alcoves, crumbs, paper and toys over it, the robot.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildRobotVacuumChore(eng::SceneObject& root);

}  // namespace content
