// HomeScene: "Home Scene", the family room where the mother asks for chores and the chore
// sets are played. Everything the flow binds is reachable from the HomeSceneRefs on the
// root object "Home". Also registers "Shines", the sparkle effect the flow makes at a point.
#pragma once

#include "engine/core/Resources.h"

namespace home {

inline constexpr const char* kSceneName = "Home Scene";
inline constexpr const char* kShinesTemplate = "Shines";

void Register(eng::Resources& resources);

}  // namespace home
