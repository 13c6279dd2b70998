/*
 * Maps a chore kind to the function that plans the bot's strokes for it. The choice depends on the
 * kind alone and keeps no state, so a kind gets the same play each time; the running chore itself
 * is handed over later, in the BotView the play is called with.
 */
#include "app/bot/BotPlay.h"

// The kinds that are not played by rubbing what is seen, one case each.
BotPlayFn BotPlayFor(CHORES_TASK kind) {
    switch (kind) {
        case CHORES_TASK::SKATEBOARD_PAINT: return SprayWhatIsSeen;
        case CHORES_TASK::BASEBALL_PAINT: return SprayWhatIsSeen;
        case CHORES_TASK::YARDIGN_PAINT: return SprayWhatIsSeen;
        case CHORES_TASK::CARPET_CLEANING: return DragToolOverSurface;
        case CHORES_TASK::WINDOWS_CLEANING: return DragToolOverSurface;
        case CHORES_TASK::IRONING: return DragToolOverSurface;
        case CHORES_TASK::DISH_WASHING: return SteerDishUnderStream;
        case CHORES_TASK::HANDWASH_DRYER: return WashHands;
        case CHORES_TASK::HANDWASH_TOWEL: return WashHands;
        case CHORES_TASK::TEETH__FLOSS_HYGIENE: return FlossTeeth;
        // A play shared by several kinds is not told which case chose it: PourPlay is called the
        // same way for milk and bread, so a difference between them has to be read from the view.
        case CHORES_TASK::BREAKFAST_MILK: return PourPlay;
        case CHORES_TASK::BREAKFAST_BREAD: return PourPlay;
        case CHORES_TASK::DOG_FOOD: return DogFoodPlay;
        case CHORES_TASK::WALK_THE_DOG: return DogWalkPlay;
        case CHORES_TASK::BAKING_GAME: return HoldToHeat;
        case CHORES_TASK::BREAKFAST_TOASTER: return HoldToHeat;
        case CHORES_TASK::JUICER: return CarryByRecipe;
        case CHORES_TASK::MAKE_SANDWICH: return CarryByRecipe;
        case CHORES_TASK::VEGETABLE_CHOP: return PushDown;
        case CHORES_TASK::MATCH_SOCKS: return MatchSocksByEye;
        case CHORES_TASK::KILL_MOSQUITOS: return SwatWhatFlies;
        case CHORES_TASK::CHANGEBULB: return SwipeBulbThenPull;
        case CHORES_TASK::SEW_PATCH: return SewAroundTheObstacles;
        case CHORES_TASK::RAKE_LEAVES: return StrokeUnderLeaves;
        case CHORES_TASK::SWIMMING_POOL: return StrokeUnderLeaves;
        case CHORES_TASK::FLOOR_CLEANING: return ScrubRoomRows;
        case CHORES_TASK::WASHROOM_CLEANING: return ScrubRoomRows;
        case CHORES_TASK::WATER_PLANTS: return SteerCanOverPlant;
        case CHORES_TASK::ROBOTIC_CLEAN: return DriveRobotToPieces;
        case CHORES_TASK::SOFA_CAM: return VacuumWhatIsSeen;
        case CHORES_TASK::LAWN_MOVER: return SteerMowerByJoystick;
        // A newly added kind also lands here until it has its own case. The result is never null,
        // so a caller can call it unchecked.
        default:
            return RubWhatIsSeen;
    }
}
