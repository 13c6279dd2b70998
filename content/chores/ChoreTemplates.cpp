/*
 * Ties each kind of chore to the function that builds its object tree, and enters those builders
 * in the engine's resources under names derived from the kind. One constant table feeds both the
 * span given to callers and the registration loop, so a row added there reaches both. The loop
 * hands each builder on without calling it here. Registration has to come before a template is
 * looked up in the resources by its name.
 */
#include "content/chores/ChoreTemplates.h"

#include <string>

#include "content/chores/ApplianceChores.h"
#include "content/chores/BreakfastChores.h"
#include "content/chores/DraggedToolChores.h"
#include "content/chores/GrillAndBulbChores.h"
#include "content/chores/HandWashAndFlossChores.h"
#include "content/chores/HeatBarChores.h"
#include "content/chores/HygieneChores.h"
#include "content/chores/LawnChore.h"
#include "content/chores/MosquitoChore.h"
#include "content/chores/PetChores.h"
#include "content/chores/RakePoolChores.h"
#include "content/chores/RecipeChores.h"
#include "content/chores/RobotVacuumChore.h"
#include "content/chores/RoofAndCarChores.h"
#include "content/chores/RoomScrubChores.h"
#include "content/chores/SewPatchChore.h"
#include "content/chores/ShoePolishChore.h"
#include "content/chores/SockChores.h"
#include "content/chores/SprayPaintChores.h"
#include "content/chores/StoveSofaChores.h"
#include "content/chores/WaterPlantChore.h"
#include "engine/core/Resources.h"

namespace content {
namespace {

// In value order, one row for every kind.
constexpr ChoreTemplate kTemplates[] = {
    {CHORES_TASK::DISH_WASHING, BuildDishChore},
    {CHORES_TASK::CARPET_CLEANING, BuildCarpetChore},
    {CHORES_TASK::IRONING, BuildIroningChore},
    {CHORES_TASK::SHOE_POLISH, BuildShoeChore},
    {CHORES_TASK::WINDOWS_CLEANING, BuildWindowChore},
    {CHORES_TASK::WASHROOM_CLEANING, BuildWashroomChore},
    {CHORES_TASK::STOVE_CLEANING, BuildStoveChore},
    {CHORES_TASK::FLOOR_CLEANING, BuildFloorChore},
    {CHORES_TASK::LAWN_MOVER, BuildLawnChore},
    {CHORES_TASK::RAKE_LEAVES, BuildRakeChore},
    {CHORES_TASK::SOFA_CAM, BuildSofaChore},
    {CHORES_TASK::SEW_PATCH, BuildSewPatchChore},
    {CHORES_TASK::WATER_PLANTS, BuildWaterPlantChore},
    {CHORES_TASK::MATCH_SOCKS, BuildSockChore},
    {CHORES_TASK::BREAKFAST_MILK, BuildBreakfastMilkChore},
    {CHORES_TASK::BREAKFAST_BREAD, BuildBreakfastBreadChore},
    {CHORES_TASK::BREAKFAST_TOASTER, BuildToasterChore},
    {CHORES_TASK::CAR_WASHING, BuildCarChore},
    {CHORES_TASK::SWIMMING_POOL, BuildPoolChore},
    {CHORES_TASK::BBQ_GRILL, BuildGrillChore},
    {CHORES_TASK::SKATEBOARD_PAINT, BuildSkateboardChore},
    {CHORES_TASK::BASEBALL_PAINT, BuildBaseballChore},
    {CHORES_TASK::YARDIGN_PAINT, BuildYardsignChore},
    {CHORES_TASK::REFRIGERATOR_CLEAN, BuildFridgeChore},
    {CHORES_TASK::PRINTER_CLEAN, BuildPrinterChore},
    {CHORES_TASK::DESKTOP_CLEAN, BuildDesktopChore},
    {CHORES_TASK::WAHING_MACHINE_CLEAN, BuildWashMachineChore},
    {CHORES_TASK::WATER_DISPENSER_CLEAN, BuildWaterDispenserChore},
    {CHORES_TASK::COFFEEHEATER_CLEAN, BuildCoffeeHeaterChore},
    {CHORES_TASK::ROBOTIC_CLEAN, BuildRobotVacuumChore},
    {CHORES_TASK::VEGETABLE_CHOP, BuildVegChopChore},
    {CHORES_TASK::MAKE_SANDWICH, BuildSandwichChore},
    {CHORES_TASK::BAKING_GAME, BuildBakingChore},
    {CHORES_TASK::WALK_THE_DOG, BuildWalkTheDogChore},
    {CHORES_TASK::DOG_FOOD, BuildDogFoodChore},
    {CHORES_TASK::JUICER, BuildJuicerChore},
    {CHORES_TASK::HANDWASH_DRYER, BuildHandWashDryerChore},
    {CHORES_TASK::HANDWASH_TOWEL, BuildHandWashTowelChore},
    {CHORES_TASK::EAR_HYGIENE, BuildEarChore},
    {CHORES_TASK::NOSE_HYGIENE, BuildNoseChore},
    {CHORES_TASK::TEETH_HYGIENE, BuildTeethChore},
    {CHORES_TASK::TEETH__FLOSS_HYGIENE, BuildFlossChore},
    {CHORES_TASK::CHANGEBULB, BuildBulbChore},
    {CHORES_TASK::SNOW_REMOVE, BuildRoofChore},
    {CHORES_TASK::KILL_MOSQUITOS, BuildMosquitoChore},
};

}  // namespace

// The span views the table itself, which has static storage, so callers may keep it for the whole
// run; rows come in table order.
std::span<const ChoreTemplate> ChoreTemplates() { return kTemplates; }

// Registration forms its keys here, so a lookup should too, or the two spellings may drift apart:
// BREAKFAST_MILK gives "Chore_BREAKFAST_MILK". The explicit std::string makes the + a string
// concatenation whichever kind of text ChoreTaskName returns.
std::string ChoreTemplateName(CHORES_TASK kind) { return "Chore_" + std::string(ChoreTaskName(kind)); }

// A kind without a row gets no entry from this loop, and two rows of one kind would register the
// same name twice, so a new kind needs exactly one row.
void RegisterChoreTemplates(eng::Resources& resources) {
    for (const ChoreTemplate& row : kTemplates) resources.Register(ChoreTemplateName(row.kind), row.build);
}

}  // namespace content
