// DebugBuildManager: the developer's screen of debug builds. It fills the engine's debug
// menu (drawn over the game by the window's overlay) with one button per chore kind of the
// rotation and the cheats: a million coins, a hundred keys, the game's UI on and off, and a
// fresh start. It opens from the small icon on the home panel. A chore button closes the
// screen, shows the debug banner and raises ChoreChosen; the flow starts a set at that kind
// through its debug entry. Release builds make none, and every action checks IsDebugBuild.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/DebugMenu.h"
#include "game/CHORES_TASK.h"
#include "game/debug/DebugBuild.h"
#include "game/economy/CoinsAndKeys.h"
#include "game/utility/MakeSingleton.h"

class DebugBuildManager : public MakeSingleton<DebugBuildManager> {
public:
    static constexpr int kCheatCoins = 1000000;
    static constexpr int kCheatKeys = 100;
    static constexpr const char* kBanner = "DEBUG";
    static constexpr const char* kChoresGroup = "Chores";
    static constexpr const char* kCheatsGroup = "Cheats";
    static constexpr const char* kAddCoinsLabel = "+1000000 coins";
    static constexpr const char* kAddKeysLabel = "+100 keys";
    static constexpr const char* kResetLabel = "Reset game";
    static constexpr const char* kCloseLabel = "Close";

    bool IsDebugBuild = kIsDebugBuild;
    eng::Ref<eng::SceneObject> g_DebugIcon;    // the home panel's button that opens the screen
    eng::Ref<eng::DebugMenu> g_DebugScreen;    // the screen itself, with the banner
    eng::Ref<eng::SceneObject> c_UICanvas;     // the game's UI canvas, which ToggleUI hides
    eng::Ref<CoinsAndKeys> wallet;             // where the coins and keys go
    bool IsUIOn = true;
    // The screen opens as soon as it is made (the command line asks, to show it in a picture).
    static inline bool OpenWhenMade = false;

    // A chore button was pressed: start a set at this kind.
    eng::Event<CHORES_TASK> ChoreChosen;

    // Makes the screen with a row per kind of ChoreManager's rotation, so the rotation must
    // be in place first.
    void Awake() override;

    // Each time the home panel shows: the banner goes, the icon shows in debug builds.
    void EnableDebugIcon();
    void OpenDebugScreen();
    void CloseScreen();
    void SelectAndStartLevel(CHORES_TASK kind);
    void AddCoins();
    void AddKeys();
    void ToggleUI();
    // Deletes every stored entry and reloads the scene that is running.
    void ResetGame();

    // A chore button's label: the kind's name with spaces for underscores.
    static std::string ChoreLabel(CHORES_TASK kind);
    // The toggle's label, saying whether the UI is on now.
    std::string ToggleUILabel() const;

private:
    void BuildRows();
    void RelabelToggle(const std::string& before);
};

// On the home panel's debug icon: the panel showing again is when the banner goes.
class DebugIconHook : public eng::Component {
public:
    void OnEnable() override;
};
