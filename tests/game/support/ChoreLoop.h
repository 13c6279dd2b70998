// ChoreLoop: the chore loop exactly as the home scene assembles it (home::SetUpChoreLoop),
// with fixture chores as every template of the rotation, in a headless world with the
// shipped texts. The scene around it is the least the assembly needs: the main camera, the
// chore-sets parent and the home panel. `play` holds the finger down until the current
// chore completes.
#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"
#include "content/ChoreRotation.h"
#include "content/home/ChoreLoopSetup.h"
#include "content/home/HomePanelView.h"
#include "engine/render/Camera.h"
#include "game/chores/ChoreManager.h"
#include "game/flow/GameManager.h"
#include "game/home/HomeSceneRefs.h"
#include "game/localisation/LocalizationManager.h"
#include "game/ui/UIHandler.h"
#include "game/support/FixtureChore.h"
#include "support/ShippedTexts.h"
#include "support/StoryTold.h"

struct ChoreLoop {
    static inline const std::vector<CHORES_TASK> kOrder{CHORES_TASK::FLOOR_CLEANING, CHORES_TASK::IRONING,
                                                        CHORES_TASK::SHOE_POLISH, CHORES_TASK::CARPET_CLEANING};
    static constexpr int kMaximumReward = 250;  // what a chore played to the end pays

    eng::World& world;
    GameManager* gm = nullptr;
    UI_Gameplay* hud = nullptr;
    HomePanel* panel = nullptr;

    explicit ChoreLoop(eng::World& w, const std::vector<CHORES_TASK>& order = kOrder) : world(w) {
        ChoreParentAbstract::IsFromReset = false;
        StoreStoryTold();  // the loop starts at the mother's request, not the first launch
        LoadShippedTexts();
        RegisterFixtureChore(world.resources, "FixtureChore");
        ChoreRotation rotation;
        rotation.ChoreOrder = order;
        for (CHORES_TASK kind : order) rotation.ChoreSystemParents[kind] = {"FixtureChore", {100, kMaximumReward}};

        HomeSceneRefs& refs = world.scene.CreateObject("Home").AddComponent<HomeSceneRefs>();
        eng::SceneObject& cam = world.scene.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        refs.MainCamera = &cam.AddComponent<eng::Camera>();
        refs.tr_ChoreSetsParent = &world.scene.CreateObject("ChoreSets");
        panel = home::BuildHomeCanvas(world.scene).panel;
        refs.homePanel = panel;
        gm = &home::SetUpChoreLoop(world, rotation);
        hud = UIHandler::_instance->mGameUI.Get();
    }

    FixtureChore* chore() const {
        ChoreParentAbstract* holder = gm->CurrentChoreParent.Get();
        return holder ? static_cast<FixtureChore*>(holder->MyChore.Get()) : nullptr;
    }
    void Frames(int n) { world.StepFrames(n); }
    void Seconds(float s) { world.StepFrames(static_cast<int>(s * 60.0f + 0.5f)); }

    // What the mother's speech bubble says now.
    std::string MomSays() const {
        const UI_Dislouges* d = UIHandler::_instance->mDialogues.Get();
        return d && d->MomText ? d->MomText->text : std::string();
    }
    static std::string Text(const char* key) { return LocalizationManager::Instance()->GetText(key); }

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
