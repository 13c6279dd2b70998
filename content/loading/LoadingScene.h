// LoadingScene: "Loading", the first scene the game opens. It shows the game's name and a
// bar that fills as the home scene loads, and hands over to "Home Scene" when it is ready.
#pragma once

#include "engine/core/Resources.h"

namespace loading {

inline constexpr const char* kSceneName = "Loading";

void Register(eng::Resources& resources);

}  // namespace loading
