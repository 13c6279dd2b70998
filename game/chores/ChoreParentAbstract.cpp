/*
 * Builds, starts, restarts and destroys the copy of a chore template. InitializeChore makes and
 * fills in the copy, then runs the callback it was given, where StartLoadedChore can bring the
 * chore into play. ResetChore throws the copy away and passes ResetLevel as that callback, so a
 * retry takes the same path. mySystem and MyChore are set together, once the copy has proved
 * usable, and cleared together.
 */
#include "game/chores/ChoreParentAbstract.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/cameras/ToolCameraFollow.h"
#include "game/chores/ChoreHost.h"
#include "game/fail/FailManager.h"

void ChoreParentAbstract::ResetChore() {
    if (eng::SceneObject* copy = mySystem.Get()) scene().Destroy(*copy);
    // Both references must be empty before the next call: InitializeChore skips building while
    // both are set and would restart the old chore.
    mySystem = nullptr;
    MyChore = nullptr;
    InitializeChore([this] { ResetLevel(); });
}

void ChoreParentAbstract::InitializeChore(std::function<void()> action) {
    if (!mySystem || !MyChore) {
        // Reached with a copy when its chore is gone; the leftover is removed so that two copies
        // never share the parent.
        if (eng::SceneObject* leftover = mySystem.Get()) scene().Destroy(*leftover);
        eng::SceneObject* parent = tr_ChoreSetsParent.Get();
        eng::SceneObject* copy = world().resources.Instantiate(ResourceTemplateName, parent ? &parent->transform() : nullptr);
        if (!copy) {
            eng::Log("chore " + std::string(ChoreTaskName(CurrentTask)) + " not started: no template \"" + ResourceTemplateName + "\"");
            return;
        }
        ChoreAbstractClass* chore = copy->GetComponentInChildren<ChoreAbstractClass>(/*includeHidden=*/true);
        if (!chore) {
            eng::Log("chore " + std::string(ChoreTaskName(CurrentTask)) + " not started: template \"" + ResourceTemplateName +
                     "\" holds no chore");
            scene().Destroy(*copy);
            return;
        }
        // Goes before `action`, because StartLoadedChore reads the failure rule and the reward
        // coins from the chore.
        if (settings) settings->ApplyTo(*chore);
        chore->PlayedTask = CurrentTask;
        chore->IsNewToolSelected = IsNewToolSelected;
        eng::Camera* camera = MainCamera ? MainCamera.Get() : eng::Camera::main();
        for (ToolCameraFollow* follow : copy->GetComponentsInChildren<ToolCameraFollow>(/*includeHidden=*/true)) {
            // A camera already set in the template is kept.
            if (!follow->cam) follow->cam = camera;
            follow->heldChore = chore;
        }
        mySystem = copy;
        MyChore = chore;
    }
    if (action) action();
}

void ChoreParentAbstract::StartLoadedChore(bool retry, const std::function<void()>& beforeStartGame,
                                           const std::function<void()>& afterStartGame) {
    ChoreAbstractClass* c = MyChore.Get();
    if (!c) return;
    IsFromReset = retry;
    ChoreHost& host = *ChoreHost::Instance();
    c->LoadAndSetCam();
    host.SetProgress.Raise(0.0f);
    host.SetNextButtonEnabled.Raise(false);
    c->SetUpgradedItem();
    host.ClearKeyFoundForThisLevel.Raise(*c);
    FailManager::Instance()->TakeRulesOf(*c);
    if (beforeStartGame) beforeStartGame();
    c->StartGame();
    if (afterStartGame) afterStartGame();
    host.SetCoinDetails.Raise(c->MinimumRewardCoins, c->MaximumRewardCoins);
    c->InputActive = true;
}

void ChoreParentAbstract::ResetLevel() {
    IsFromReset = true;
    if (!MyChore) return;
    StartLoadedChore(/*retry=*/true);
    eng::LogDebug("Resetting");
}

void ChoreParentAbstract::UnloadChore() {
    if (ChoreAbstractClass* c = MyChore.Get()) {
        // EndGame comes first, while the copy and everything the chore refers to in it still
        // exist.
        c->EndGame();
        c->InputActive = false;
    }
    if (eng::SceneObject* copy = mySystem.Get()) scene().Destroy(*copy);
    mySystem = nullptr;
    MyChore = nullptr;
}
