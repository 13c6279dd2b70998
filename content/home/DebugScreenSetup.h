// DebugScreenSetup: puts the debug screen into the chore loop of a debug build: the manager
// with its menu, the small icon on the home panel that opens it, and the flow's debug entry
// bound to its chore buttons. Release builds never call it.
#pragma once

class CoinsAndKeys;
class GameManager;
class HomePanel;
namespace eng {
class SceneObject;
class World;
}  // namespace eng

namespace home {

// `panel` may be missing (then there is no icon); `uiCanvas` is what the UI toggle hides.
void SetUpDebugScreen(eng::World& world, GameManager& flow, CoinsAndKeys& wallet, HomePanel* panel,
                      eng::SceneObject* uiCanvas);

}  // namespace home
