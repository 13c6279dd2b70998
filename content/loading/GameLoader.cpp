/*
 * Starts loading the home scene and keeps hold of the load.
 */
#include "content/loading/GameLoader.h"

#include "content/home/HomeScene.h"

void GameLoader::Start() { load_ = world().LoadSceneAsync(home::kSceneName); }
