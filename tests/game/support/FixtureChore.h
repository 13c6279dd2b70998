// FixtureChore: a small chore for tests. It has three layouts and chooses one when its
// object is shown (as real chores do), and while the finger is held it reports progress
// growing by `progressPerFrame`. ChoreFlow plays the game flow's part around it.
#pragma once

#include <vector>

#include "TestWorld.h"
#include "game/chores/ChoreAbstractClass.h"
#include "game/chores/ChoreHost.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/fail/FailManager.h"

class FixtureChore : public ChoreAbstractClass {
public:
    static constexpr int kLayouts = 3;
    int layout = -1;
    float progress = 0.0f;
    float progressPerFrame = 0.1f;
    int endGameCalls = 0;

    void OnEnable() override { Initialize(); }
    void Initialize() override { layout = ChooseLayout(kLayouts); }
    void StartGame() override { sceneObject().SetActive(true); }
    void SetProgress(float p) override { ForwardProgress(p); }
    void EndGame() override {
        ++endGameCalls;
        SetProgress(0.0f);  // still heard: input is cleared after it
        InputActive = false;
        sceneObject().SetActive(false);
    }
    void Update() override {
        if (!InputActive || !world().input.pointerHeld()) return;
        progress += progressPerFrame;
        SetProgress(progress);
    }
};

// A template the way chores are built: the chore sits on a hidden child.
inline void RegisterFixtureChore(eng::Resources& resources, const std::string& name) {
    resources.Register(name, [](eng::SceneObject& root) {
        eng::SceneObject& choreObject = root.scene().CreateObject("Chore", &root.transform());
        choreObject.SetActive(false);
        choreObject.AddComponent<FixtureChore>();
    });
}

// The flow's side of one chore: a holder of the fixture template, the HUD's progress, and
// the flow's answers to the failure watch (a retry reloads the chore, giving up unloads it).
struct ChoreFlow {
    TestWorld t;
    ChoreParent& holder = t.Make("holder").AddComponent<ChoreParent>();
    std::vector<float> hudProgress;
    int exits = 0;

    explicit ChoreFlow(CHORES_TASK task = CHORES_TASK::FLOOR_CLEANING) {
        ChoreParentAbstract::IsFromReset = false;
        RegisterFixtureChore(t.world.resources, "FixtureChore");
        holder.ResourceTemplateName = "FixtureChore";
        holder.CurrentTask = task;
        ChoreHost::Instance()->SetProgress += [this](float p) { hudProgress.push_back(p); };
        FailManager& fail = *FailManager::Instance();
        fail.ChoreFailed += [this] {
            if (holder.MyChore) holder.MyChore->InputActive = false;
        };
        fail.RetryChosen += [this] {
            holder.UnloadChore();
            FailManager::Instance()->IsFailChecking = false;
            holder.ResetChore();
        };
        fail.GaveUp += [this] {
            ++exits;
            holder.UnloadChore();
        };
    }

    FixtureChore* chore() const { return static_cast<FixtureChore*>(holder.MyChore.Get()); }

    // Loads and starts the chore as the flow does, arming the failure watch. hudProgress
    // then holds what the chore reports, not the HUD's reset to 0 at the start.
    void Start() {
        holder.InitializeChore([this] {
            FailManager& fail = *FailManager::Instance();
            holder.StartLoadedChore(
                /*retry=*/false, [&fail] { fail.CurrentWrongZonePercent(0.0f); }, [&fail] { fail.InitializeFailCheck(); });
        });
        hudProgress.clear();
    }
};
