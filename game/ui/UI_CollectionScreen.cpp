#include "game/ui/UI_CollectionScreen.h"

#include "game/flow/GameManager.h"
#include "game/utility/EProz.h"

void UI_CollectionScreen::Enable() {
    sceneObject().SetActive(true);
    GameManager* gm = GameManager::INSTANCE.Get();
    if (!gm) return;
    gm->AddMoney(gm->choreMoney);
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kCollectSeconds, [] {
        if (GameManager* g = GameManager::INSTANCE.Get()) g->CoinsCollected();
    });
}
