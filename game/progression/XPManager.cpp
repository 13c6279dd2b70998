#include "game/progression/XPManager.h"

#include "engine/core/Ref.h"
#include "game/flow/GameManager.h"
#include "game/utility/EProz.h"

int XPManager::SetGain() const {
    const int level = CurrentXPLevel();
    const size_t index = level < 2 ? 0 : level == 2 ? 1 : 2;
    return index < XPIncreaseValues.size() ? XPIncreaseValues[index] : 0;
}

void XPManager::OpenXPScreen(int gain) {
    lastGain = gain;
    VelvaneLib::EProz::INSTANCE()->WaitAndCall(kScreenSeconds, [] {
        if (GameManager* gm = GameManager::INSTANCE.Get()) gm->FinishChoreButton(false);
    });
}
