#include "game/chores/ChoreParentAbstract.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/chores/ChoreHost.h"
#include "game/fail/FailManager.h"

void ChoreParentAbstract::ResetChore() {
    if (eng::SceneObject* copy = mySystem.Get()) scene().Destroy(*copy);
    mySystem = nullptr;
    MyChore = nullptr;
    InitializeChore([this] { ResetLevel(); });
}

void ChoreParentAbstract::InitializeChore(std::function<void()> action) {
    if (!mySystem || !MyChore) {
        if (eng::SceneObject* leftover = mySystem.Get()) scene().Destroy(*leftover);
        eng::SceneObject* copy = world().resources.Instantiate(ResourceTemplateName, ChoreHost::Instance()->ChoreSetsParent());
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
        if (settings) settings->ApplyTo(*chore);
        mySystem = copy;
        MyChore = chore;
    }
    if (action) action();
}

void ChoreParentAbstract::ResetLevel() {
    IsFromReset = true;
    ChoreAbstractClass* c = MyChore.Get();
    if (!c) return;
    ChoreHost& host = *ChoreHost::Instance();
    c->LoadAndSetCam();
    host.SetProgress(0.0f);
    host.SetNextButtonEnabled(false);
    c->SetUpgradedItem();
    host.ClearKeyFoundForThisLevel();
    FailManager::Instance()->TakeRulesOf(*c);
    c->StartGame();
    host.SetCoinDetails(c->MinimumRewardCoins, c->MaximumRewardCoins);
    c->InputActive = true;
    eng::Log("Resetting");
}

void ChoreParentAbstract::UnloadChore() {
    if (ChoreAbstractClass* c = MyChore.Get()) {
        c->EndGame();
        c->InputActive = false;
    }
    if (eng::SceneObject* copy = mySystem.Get()) scene().Destroy(*copy);
    mySystem = nullptr;
    MyChore = nullptr;
}
