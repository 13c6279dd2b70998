/*
 * Creates the debug manager, gives it the wallet and the canvas, and lets a chore chosen there
 * enter the flow directly. With a home panel it also builds an icon whose press opens the debug
 * screen; without one the manager is still set up. The icon is handed over before the final call
 * that enables it, and that order has to stay.
 */
#include "content/home/DebugScreenSetup.h"

#include "content/hud/HudWidgets.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/debug/DebugBuildManager.h"
#include "game/flow/GameManager.h"
#include "game/home/HomePanel.h"

namespace home {
namespace {

constexpr glm::vec4 kIconBack{0.10f, 0.10f, 0.12f, 0.75f};

// A small dark button under the cupboard button, out of the way of the game's own.
eng::Button& BuildDebugIcon(eng::World& world, HomePanel& panel) {
    // Anchored to the panel's top left corner, 50 to the right and 410 down, so it keeps its
    // distance from that corner.
    eng::SceneObject& icon = hud::Element("DebugIcon", panel.sceneObject(), {0, 1}, {50, -410}, {170, 90});
    hud::Panel(icon, kIconBack);
    hud::OneLineLabel(world.scene, icon, 36).text = "DEBUG";
    return icon.AddComponent<eng::Button>();
}

}  // namespace

void SetUpDebugScreen(eng::World& world, GameManager& flow, CoinsAndKeys& wallet, HomePanel* panel,
                      eng::SceneObject* uiCanvas) {
    DebugBuildManager& debug = world.scene.CreateObject("DebugBuildManager").AddComponent<DebugBuildManager>();
    debug.wallet = &wallet;
    debug.c_UICanvas = uiCanvas;
    const eng::Ref<GameManager> live(&flow);
    debug.ChoreChosen += [live](CHORES_TASK kind) {
        if (live) live->GamePlayEnterThroughDebug(kind);
    };
    if (panel) {
        eng::Button& icon = BuildDebugIcon(world, *panel);
        const eng::Ref<DebugBuildManager> shown(&debug);
        icon.onClick += [shown] {
            if (shown) shown->OpenDebugScreen();
        };
        icon.sceneObject().AddComponent<DebugIconHook>();
        debug.g_DebugIcon = &icon.sceneObject();
    }
    debug.EnableDebugIcon();
}

}  // namespace home
