/*
 * Empties the running world's preference store in one call, without walking the SavedKeys table.
 */
#include "game/SavedKeys.h"

#include "engine/core/World.h"

void SavedKeys::DeleteAll() { eng::World::Current().prefs().DeleteAll(); }
