/*
 * Asks for the current world on every call, keeping no scene reference between calls.
 */
#include "game/utility/MakeSingleton.h"

#include "engine/core/World.h"

eng::Scene& SingletonScene() { return eng::World::Current().scene; }
