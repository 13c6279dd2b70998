// ChoreHost: the signals a chore, its holder and the set builder send up. The flow
// (GameManager) subscribes and passes each on to the HUD operation of the same name; a test
// subscribes to hear a chore on its own. Nothing listening is fine: a chore plays on alone.
// What a chore needs to know (its kind, the camera, the chore-sets parent, whether the new
// tool is chosen) is handed down by its holder when it creates the chore.
#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "game/utility/MakeSingleton.h"

namespace eng {
class Transform;
}  // namespace eng
class ChoreAbstractClass;

class ChoreHost : public MakeSingleton<ChoreHost> {
public:
    // For the HUD: UI_Gameplay.SetProgress, IsNextButtonEnabled, SetCoinDetails and setChoreStatus.
    eng::Event<float> SetProgress;
    eng::Event<bool> SetNextButtonEnabled;
    eng::Event<int, int> SetCoinDetails;  // the minimum and maximum reward
    eng::Event<int, bool> setChoreStatus;  // a set marker, done or not
    eng::Event<bool> MakeProgressTextRed;  // UI_Gameplay.MakeProgressTextRed: burning, or back to normal
    // For the key hunt: the chore about to start, a first start or a retry, gets a fresh roll
    // (InteractableObject.IsKeyFoundForThisLevel = false).
    eng::Event<ChoreAbstractClass&> ClearKeyFoundForThisLevel;
    eng::Event<bool> SetSockGameMatched;  // the sock chore's "matched" banner shown or hidden
    // GameManager.GenerateShinesBrush: a sparkle at a point, under a parent, at a scale.
    eng::Event<glm::vec3, eng::Transform*, float> GenerateShinesBrush;
};
