// ChoreHost: what a chore, its holder and the failure watch reach outside themselves: the
// gameplay HUD (UI_Gameplay), the game flow (GameManager) and the XP cupboard (XPManager).
// Those fill these calls in when they start; until then each is a harmless default, so a
// chore plays on its own (tests run chores this way). Assign them; never set one empty.
#pragma once

#include <functional>

#include "engine/render/Camera.h"
#include "game/CHORES_TASK.h"
#include "game/utility/MakeSingleton.h"

class ChoreParentAbstract;

class ChoreHost : public MakeSingleton<ChoreHost> {
public:
    // The HUD: UI_Gameplay.SetProgress, IsNextButtonEnabled, SetCoinDetails and setChoreStatus.
    std::function<void(float progress)> SetProgress = [](float) {};
    std::function<void(bool enabled)> SetNextButtonEnabled = [](bool) {};
    std::function<void(int minimumCoins, int maximumCoins)> SetCoinDetails = [](int, int) {};
    std::function<void(int slot, bool done)> setChoreStatus = [](int, bool) {};

    // The flow: GameManager.CurrentChoreParent, tr_ChoreSetsParent, MainCamera,
    // DisableSystemInput, DisableAllSystem and ExitChores.
    std::function<ChoreParentAbstract*()> CurrentChoreParent = [] { return nullptr; };
    std::function<eng::Transform*()> ChoreSetsParent = [] { return nullptr; };
    std::function<eng::Camera*()> MainCamera = [] { return eng::Camera::main(); };
    std::function<void()> DisableSystemInput = [] {};
    std::function<void()> DisableAllSystem = [] {};
    std::function<void()> ExitChores = [] {};

    // The XP cupboard: XPManager.IsSelectedItem (the new tool is the one in use).
    std::function<bool(CHORES_TASK task)> IsSelectedItem = [](CHORES_TASK) { return false; };
    // The key hunt: InteractableObject.IsKeyFoundForThisLevel = false.
    std::function<void()> ClearKeyFoundForThisLevel = [] {};
};
