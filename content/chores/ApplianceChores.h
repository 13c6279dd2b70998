// ApplianceChores: the templates of the six appliance wipes ("Chore_REFRIGERATOR_CLEAN",
// "Chore_PRINTER_CLEAN", "Chore_DESKTOP_CLEAN", "Chore_WAHING_MACHINE_CLEAN",
// "Chore_WATER_DISPENSER_CLEAN", "Chore_COFFEEHEATER_CLEAN"), built from primitives.
#pragma once

namespace eng {
class SceneObject;
}  // namespace eng

namespace content {

void BuildFridgeChore(eng::SceneObject& root);
void BuildPrinterChore(eng::SceneObject& root);
void BuildDesktopChore(eng::SceneObject& root);
void BuildWashMachineChore(eng::SceneObject& root);
void BuildWaterDispenserChore(eng::SceneObject& root);
void BuildCoffeeHeaterChore(eng::SceneObject& root);

}  // namespace content
