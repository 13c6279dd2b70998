// WaterPlantChore: the template of plant watering ("Chore_WATER_PLANTS"), built from
// primitives: potted plants sliding along a windowsill shelf under a watering can.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildWaterPlantChore(eng::SceneObject& root);

}  // namespace content
