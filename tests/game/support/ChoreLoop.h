// ChoreLoop: the chore loop as the home scene sets it up, with fixture chores as every
// template of the rotation: GameManager, its holders, the HUD and the camera, in a headless
// world, with the shipped texts. `play` holds the finger down until the current chore completes.
#pragma once

#include <memory>
#include <vector>

#include "TestWorld.h"
#include "content/ChoreRotation.h"
#include "content/hud/GameplayHud.h"
#include "engine/render/Camera.h"
#include "game/chores/ChoreManager.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIHandler.h"
#include "game/support/FixtureChore.h"
#include "support/ShippedTexts.h"

struct ChoreLoop {
    static inline const std::vector<CHORES_TASK> kOrder{CHORES_TASK::FLOOR_CLEANING, CHORES_TASK::IRONING,
                                                        CHORES_TASK::SHOE_POLISH, CHORES_TASK::CARPET_CLEANING};
    static constexpr int kMaximumReward = 250;  // what a chore played to the end pays

    eng::World& world;
    GameManager* gm = nullptr;
    UI_Gameplay* hud = nullptr;

    explicit ChoreLoop(eng::World& w) : world(w) {
        ChoreParentAbstract::IsFromReset = false;
        LoadShippedTexts();
        RegisterFixtureChore(world.resources, "FixtureChore");
        ChoreRotation rotation;
        rotation.ChoreOrder = kOrder;
        for (CHORES_TASK kind : kOrder) rotation.ChoreSystemParents[kind] = {"FixtureChore", {100, kMaximumReward}};

        eng::SceneObject& cam = world.scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<eng::Camera>();
        eng::SceneObject& chores = world.scene.CreateObject("ChoreSets");
        UIHandler& ui = BuildGameplayHud(world.scene);
        hud = ui.mGameUI.Get();

        eng::SceneObject& gmObject = world.scene.CreateObject("GameManager");
        gm = &gmObject.AddComponent<GameManager>();
        gm->ChoreSystemParents = CreateChoreHolders(rotation, world.scene, &chores.transform());
        gm->tr_ChoreSetsParent = &chores;
        ChoreManager::Instance()->ChoreOrder = kOrder;
    }

    FixtureChore* chore() const {
        ChoreParentAbstract* holder = gm->CurrentChoreParent.Get();
        return holder ? static_cast<FixtureChore*>(holder->MyChore.Get()) : nullptr;
    }
    void Frames(int n) { world.StepFrames(n); }
    void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Ready on the home panel, and the 0.5 s until the first chore is in play.
    void Enter() {
        gm->GamePlayEnter();
        Seconds(0.6f);
    }
    // The finger rubs until the chore reports 1 (the fixture gains 0.1 a frame).
    void PlayCurrentChore() {
        world.input.InjectPointerDown({540, 1000});
        Frames(12);
        world.input.InjectPointerUp({540, 1000});
        Frames(1);
    }
};
