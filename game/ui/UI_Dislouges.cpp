#include "game/ui/UI_Dislouges.h"

#include "game/progression/XPManager.h"

void UI_Dislouges::Enable() {
    sceneObject().SetActive(true);
    XPManager::Instance()->CheckForDot();
}
