// CHORES_TASK: the catalogue of chore kinds. The value indexes the chore holders and the name
// is part of many saved keys ("AlreadyPlayedIndex" + name) and of the data files, so both are
// fixed: never renumber or respell an entry (WAHING_MACHINE_CLEAN and YARDIGN_PAINT included).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

enum class CHORES_TASK : int32_t {
    DISH_WASHING = 0,
    CARPET_CLEANING = 1,
    IRONING = 2,
    SHOE_POLISH = 3,
    WINDOWS_CLEANING = 4,
    WASHROOM_CLEANING = 5,
    STOVE_CLEANING = 6,
    FLOOR_CLEANING = 7,
    LAWN_MOVER = 8,
    RAKE_LEAVES = 9,
    SOFA_CAM = 10,
    SEW_PATCH = 11,
    WATER_PLANTS = 12,
    MATCH_SOCKS = 13,
    BREAKFAST_MILK = 14,
    BREAKFAST_BREAD = 15,
    BREAKFAST_TOASTER = 16,
    CAR_WASHING = 17,
    SWIMMING_POOL = 18,
    BBQ_GRILL = 19,
    SKATEBOARD_PAINT = 20,
    BASEBALL_PAINT = 21,
    YARDIGN_PAINT = 22,
    REFRIGERATOR_CLEAN = 23,
    PRINTER_CLEAN = 24,
    DESKTOP_CLEAN = 25,
    WAHING_MACHINE_CLEAN = 26,
    WATER_DISPENSER_CLEAN = 27,
    COFFEEHEATER_CLEAN = 28,
    ROBOTIC_CLEAN = 29,
    VEGETABLE_CHOP = 30,
    MAKE_SANDWICH = 31,
    BAKING_GAME = 32,
    WALK_THE_DOG = 33,
    DOG_FOOD = 34,
    JUICER = 35,
    HANDWASH_DRYER = 36,
    HANDWASH_TOWEL = 37,
    EAR_HYGIENE = 38,
    NOSE_HYGIENE = 39,
    TEETH_HYGIENE = 40,
    TEETH__FLOSS_HYGIENE = 41,
    CHANGEBULB = 42,
    SNOW_REMOVE = 43,
    KILL_MOSQUITOS = 44,
    NONE = 45,  // a camera record of a view, not of a chore
};

inline constexpr int kChoreTaskCount = 46;  // NONE included

// One row of the catalogue: the kind, its name, the chore class that plays it and whether
// its tool can be upgraded in the XP cupboard (the class name keys the "upgraded" flag).
struct ChoreTaskInfo {
    CHORES_TASK task;
    std::string_view name;
    std::string_view choreClass;  // empty for SNOW_REMOVE (bound by the scene) and NONE
    bool toolUpgrade;
};

// Every kind in value order, so entry k describes the kind of value k.
std::span<const ChoreTaskInfo> ChoreTaskCatalogue();
const ChoreTaskInfo& ChoreTaskInfoOf(CHORES_TASK task);  // NONE's row for a value out of range
std::string_view ChoreTaskName(CHORES_TASK task);
// The kind whose name is exactly `name` (case matters), or empty.
std::optional<CHORES_TASK> ChoreTaskFromName(std::string_view name);
// The kind of value `value`, or empty outside 0..45.
std::optional<CHORES_TASK> ChoreTaskFromValue(int64_t value);
