/*
 * Registers two chore builders under their resource names, passing the functions themselves
 * instead of calling them.
 */
#include "content/chores/RoofAndCarChores.h"

#include "engine/core/Resources.h"

namespace content {

void RegisterRoofAndCarChores(eng::Resources& resources) {
    resources.Register("Chore_SNOW_REMOVE", BuildRoofChore);
    resources.Register("Chore_CAR_WASHING", BuildCarChore);
}

}  // namespace content
