/*
 * Keeps one constant row per chore kind and answers lookups on it by kind, by name and by number.
 * The static_assert fails the build unless row k holds the kind of value k, so ChoreTaskInfoOf can
 * index the table directly and ChoreTaskName can build on it. Lookups from a CHORES_TASK fall back
 * to the NONE row, while those from a name or a raw number return an empty optional, which lets
 * the caller tell bad input from a real NONE. The table is constexpr, so the references and views
 * handed out stay valid for the whole run.
 */
#include "game/CHORES_TASK.h"

#include <array>

namespace {

using enum CHORES_TASK;

// NONE has to stay last, because ChoreTaskInfoOf takes the back row as its fallback. The class
// name does not identify a kind: HANDWASH_DRYER and HANDWASH_TOWEL share one.
constexpr std::array<ChoreTaskInfo, kChoreTaskCount> kCatalogue{{
    {DISH_WASHING, "DISH_WASHING", "DishWashSystem", true},
    {CARPET_CLEANING, "CARPET_CLEANING", "CarpetSystem", true},
    {IRONING, "IRONING", "IroningSystem", true},
    {SHOE_POLISH, "SHOE_POLISH", "ShoePolishSystem", true},
    {WINDOWS_CLEANING, "WINDOWS_CLEANING", "windowSys2", true},
    {WASHROOM_CLEANING, "WASHROOM_CLEANING", "WashroomSystem", true},
    {STOVE_CLEANING, "STOVE_CLEANING", "StoveSystem", true},
    {FLOOR_CLEANING, "FLOOR_CLEANING", "FloorSystem", true},
    {LAWN_MOVER, "LAWN_MOVER", "GrassGen", true},
    {RAKE_LEAVES, "RAKE_LEAVES", "RakeLeaveSystem", true},
    {SOFA_CAM, "SOFA_CAM", "SofaCleanSystem", true},
    {SEW_PATCH, "SEW_PATCH", "SewPatchSys", false},
    {WATER_PLANTS, "WATER_PLANTS", "WaterPlantSys", true},
    {MATCH_SOCKS, "MATCH_SOCKS", "matchSocksSys", false},
    {BREAKFAST_MILK, "BREAKFAST_MILK", "BreakfastSystem", false},
    {BREAKFAST_BREAD, "BREAKFAST_BREAD", "BreakfastJamSystem", false},
    {BREAKFAST_TOASTER, "BREAKFAST_TOASTER", "ToasterManager", false},
    {CAR_WASHING, "CAR_WASHING", "CarWashSystem", false},
    {SWIMMING_POOL, "SWIMMING_POOL", "SwimmingPoolSys", false},
    {BBQ_GRILL, "BBQ_GRILL", "BbqStoveManager", false},
    {SKATEBOARD_PAINT, "SKATEBOARD_PAINT", "SkateboardSystem", false},
    {BASEBALL_PAINT, "BASEBALL_PAINT", "BaseballSystem", false},
    {YARDIGN_PAINT, "YARDIGN_PAINT", "YardsignSystem", false},
    {REFRIGERATOR_CLEAN, "REFRIGERATOR_CLEAN", "FridgeSystem", false},
    {PRINTER_CLEAN, "PRINTER_CLEAN", "PrinterSys", false},
    {DESKTOP_CLEAN, "DESKTOP_CLEAN", "DesktopSystem", false},
    {WAHING_MACHINE_CLEAN, "WAHING_MACHINE_CLEAN", "WashMachineSystem", false},
    {WATER_DISPENSER_CLEAN, "WATER_DISPENSER_CLEAN", "WaterDespSys", false},
    {COFFEEHEATER_CLEAN, "COFFEEHEATER_CLEAN", "CoffeeHeaterSys", false},
    {ROBOTIC_CLEAN, "ROBOTIC_CLEAN", "RoboticCleanSys", false},
    {VEGETABLE_CHOP, "VEGETABLE_CHOP", "VegChopManager", false},
    {MAKE_SANDWICH, "MAKE_SANDWICH", "SandwichManager", false},
    {BAKING_GAME, "BAKING_GAME", "BakingManager", false},
    {WALK_THE_DOG, "WALK_THE_DOG", "WalkTheDogManager", false},
    {DOG_FOOD, "DOG_FOOD", "DogFoodManager", false},
    {JUICER, "JUICER", "JuicerManager", false},
    {HANDWASH_DRYER, "HANDWASH_DRYER", "HandWashManager", false},
    {HANDWASH_TOWEL, "HANDWASH_TOWEL", "HandWashManager", false},
    {EAR_HYGIENE, "EAR_HYGIENE", "EarHygineSys", false},
    {NOSE_HYGIENE, "NOSE_HYGIENE", "NoseHygieneSys", false},
    {TEETH_HYGIENE, "TEETH_HYGIENE", "TheethCleanSys", false},
    {TEETH__FLOSS_HYGIENE, "TEETH__FLOSS_HYGIENE", "TeethFloss", false},
    {CHANGEBULB, "CHANGEBULB", "ChangeBulbGame", false},
    {SNOW_REMOVE, "SNOW_REMOVE", "", false},
    {KILL_MOSQUITOS, "KILL_MOSQUITOS", "MosquitoHitChore", false},
    {NONE, "NONE", "", false},
}};

// The table is indexed by value; a row out of place would give a kind the wrong saved keys.
constexpr bool RowsInValueOrder() {
    // A row left out at the end is caught too: std::array zero-fills it, so its task reads 0 where
    // 45 is expected. The name text is not compared with the enumerator.
    for (size_t i = 0; i < kCatalogue.size(); ++i)
        if (static_cast<size_t>(kCatalogue[i].task) != i) return false;
    return true;
}
static_assert(RowsInValueOrder());

}  // namespace

std::span<const ChoreTaskInfo> ChoreTaskCatalogue() { return kCatalogue; }

const ChoreTaskInfo& ChoreTaskInfoOf(CHORES_TASK task) {
    // A negative value wraps to a huge size_t, so the single upper-bound test below covers both
    // ends: -1 and 46 both give the NONE row.
    const auto value = static_cast<size_t>(task);
    return value < kCatalogue.size() ? kCatalogue[value] : kCatalogue.back();
}

std::string_view ChoreTaskName(CHORES_TASK task) { return ChoreTaskInfoOf(task).name; }

std::optional<CHORES_TASK> ChoreTaskFromName(std::string_view name) {
    // "NONE" is matched like the other names and yields the kind NONE, not an empty result.
    for (const ChoreTaskInfo& row : kCatalogue)
        if (row.name == name) return row.task;
    return std::nullopt;
}

std::optional<CHORES_TASK> ChoreTaskFromValue(int64_t value) {
    // Tested as int64_t before the cast to the 32-bit enum, so a large number cannot be cut down
    // to a valid kind: 4294967296 would otherwise become 0.
    if (value < 0 || value >= kChoreTaskCount) return std::nullopt;
    return static_cast<CHORES_TASK>(value);
}
