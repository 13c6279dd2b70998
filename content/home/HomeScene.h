// HomeScene: "Home Scene", the family room where the mother asks for chores and the chore
// sets are played. Everything the flow binds is reachable from the HomeSceneRefs on the
// root object "Home". Also registers "Shines", the sparkle effect the flow makes at a point.
#pragma once

#include "content/CameraViews.h"
#include "content/ChoreRotation.h"
#include "content/room/DecorationCatalogue.h"
#include "engine/core/Resources.h"

namespace home {

inline constexpr const char* kSceneName = "Home Scene";
inline constexpr const char* kShinesTemplate = "Shines";
inline constexpr const char* kFreeCoinsRewardTemplate = "FreeCoinsReward";

// With a rotation, the scene comes with the chore loop in it (see ChoreLoopSetup); without
// one it is the room alone.
// `views` are the camera records of the home and room views (assets/data/camera_views.json);
// with `decorations` the room has its decorations and the room view its decorate screen.
void Register(eng::Resources& resources, const ChoreRotation* rotation = nullptr, const CameraViews* views = nullptr,
              const DecorationCatalogue* decorations = nullptr);

}  // namespace home
