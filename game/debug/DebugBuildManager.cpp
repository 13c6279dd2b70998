/*
 * Fills a debug menu with rows of cheats and chores and carries out what they ask for. Awake makes
 * the menu and adds the rows in debug builds, and each row's callback calls back into this
 * manager. The open flag, the banner and the row labels live in the menu itself, so later calls
 * look it up through g_DebugScreen and do nothing to it when it is gone.
 */
#include "game/debug/DebugBuildManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreManager.h"
#include "game/utility/SaturatingAdd.h"
#include "game/utility/Show.h"

void DebugBuildManager::Awake() {
    SetInstance(this);
    g_DebugScreen = &sceneObject().AddComponent<eng::DebugMenu>();
    g_DebugScreen->title = "Debug";
    if (IsDebugBuild) BuildRows();
    // Has no effect outside debug builds, because OpenDebugScreen checks the flag again.
    if (OpenWhenMade) OpenDebugScreen();
}

void DebugBuildManager::BuildRows() {
    eng::DebugMenu& menu = *g_DebugScreen;
    menu.rows.clear();
    menu.Add(kCheatsGroup, kAddCoinsLabel, [this] { AddCoins(); });
    menu.Add(kCheatsGroup, kAddKeysLabel, [this] { AddKeys(); });
    menu.Add(kCheatsGroup, ToggleUILabel(), [this] { ToggleUI(); });
    menu.Add(kCheatsGroup, kResetLabel, [this] { ResetGame(); });
    menu.Add(kCheatsGroup, kCloseLabel, [this] { CloseScreen(); });
    // The few cheats first, so they never scroll out of sight below forty chores.
    for (CHORES_TASK kind : ChoreManager::Instance()->ChoreOrder)
        menu.Add(kChoresGroup, ChoreLabel(kind), [this, kind] { SelectAndStartLevel(kind); });
}

std::string DebugBuildManager::ChoreLabel(CHORES_TASK kind) {
    std::string label(ChoreTaskName(kind));
    std::replace(label.begin(), label.end(), '_', ' ');
    return label;
}

std::string DebugBuildManager::ToggleUILabel() const {
    return IsUIOn ? "Toggle UI\n<color=green>Current:On</color>" : "Toggle UI\n<color=red>Current:Off</color>";
}

void DebugBuildManager::EnableDebugIcon() {
    if (eng::DebugMenu* menu = g_DebugScreen.Get()) menu->banner.clear();
    Show(g_DebugIcon, IsDebugBuild);
}

void DebugBuildManager::OpenDebugScreen() {
    if (!IsDebugBuild) return;
    if (eng::DebugMenu* menu = g_DebugScreen.Get()) menu->open = true;
}

void DebugBuildManager::CloseScreen() {
    if (eng::DebugMenu* menu = g_DebugScreen.Get()) menu->open = false;
}

void DebugBuildManager::SelectAndStartLevel(CHORES_TASK kind) {
    if (!IsDebugBuild) return;
    // The menu is closed and the banner set before the event, so listeners find the screen ready
    // for play.
    CloseScreen();
    if (eng::DebugMenu* menu = g_DebugScreen.Get()) menu->banner = kBanner;
    ChoreChosen.Raise(kind);
}

void DebugBuildManager::AddCoins() {
    if (!IsDebugBuild || !wallet) return;
    // Goes through the setter and not AddMoney, so cheat coins do not raise CoinsAdded.
    wallet->Coins(SaturatingAdd(wallet->Coins(), kCheatCoins));
}

void DebugBuildManager::AddKeys() {
    if (!IsDebugBuild || !wallet) return;
    wallet->AddKeys(kCheatKeys);
}

void DebugBuildManager::ToggleUI() {
    if (!IsDebugBuild) return;
    // Taken before the flip, because RelabelToggle finds the row by its text and the new label
    // would match nothing.
    const std::string before = ToggleUILabel();
    IsUIOn = !IsUIOn;
    Show(c_UICanvas, IsUIOn);
    RelabelToggle(before);
}

void DebugBuildManager::RelabelToggle(const std::string& before) {
    eng::DebugMenu* menu = g_DebugScreen.Get();
    if (!menu) return;
    for (eng::DebugMenuRow& row : menu->rows)
        if (row.label == before) row.label = ToggleUILabel();
}

void DebugBuildManager::ResetGame() {
    if (!IsDebugBuild) return;
    eng::Log("debug: every stored entry deleted; reloading \"" + scene().name() + "\"");
    // Deleted before the reload is asked for, so the scene does not start from old progress.
    SavedKeys::DeleteAll();
    world().LoadScene(scene().name());
}

void DebugIconHook::OnEnable() {
    if (DebugBuildManager* manager = DebugBuildManager::Instance()) manager->EnableDebugIcon();
}
