/*
 * Closes the decorate screen in either case, then picks which decorate controls show from the coin
 * balance and whether the chore layer is up.
 */
#include "game/room/UI_Upgrade.h"

#include "game/SavedKeys.h"
#include "game/room/RoomPurchaseManager.h"
#include "game/ui/UIHandler.h"
#include "game/utility/Show.h"

void UI_Upgrade::CheckRoomUpgradeButton() {
    RoomPurchaseManager& shop = *RoomPurchaseManager::Instance();
    Show(shop.g_UpgradeScreen, false);
    const UIHandler* ui = UIHandler::_instance.Get();
    // A missing handler or game layer counts as not playing, so the coins alone decide.
    const bool playing = ui && ui->mGameUI && ui->mGameUI->sceneObject().activeInHierarchy();
    if (shop.Coins() < kCoinsToDecorate || playing) {
        Show(shop.g_DecorateRoomButton, false);
        Show(shop.g_CloseDecorateRoomButton, false);
        Show(shop.g_HandUpgrade, false);
        return;
    }
    Show(shop.g_HandUpgrade, !SavedKeys::IsTutorialDoneUpgrades.Get());
    Show(shop.g_DecorateRoomButton, true);
    Show(shop.g_CloseDecorateRoomButton, false);
}
