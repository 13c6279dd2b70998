#include "game/chores/standin/StandInChore.h"

#include <algorithm>

#include "game/CHORES_TASK.h"

namespace {

constexpr glm::vec3 kCameraOffset{0.0f, 0.0f, -3.2f};  // from the panel, looking at it

}  // namespace

void StandInChore::Initialize() {
    if (!panel) return;
    // Look straight at the panel wherever the chore was placed.
    MyCamAndLightProperties.IsInEffect = true;
    MyCamAndLightProperties.isPersp = true;
    MyCamAndLightProperties.camFOV = 50.0f;
    MyCamAndLightProperties.camPos = panel->transform().position() + kCameraOffset;
    MyCamAndLightProperties.camEulers = {0, 0, 0};
    MyCamAndLightProperties.dirEuler = {35, 20, 0};
}

// The kinds with a new tool in the cupboard show it as a golden frame once it is won and chosen.
void StandInChore::SetUpgradedItem() {
    const ChoreTaskInfo& info = ChoreTaskInfoOf(CurrentTask());
    IsUpgradeItemAvailable = info.toolUpgrade;
    ShowUpgradedOrDefaultItem(info.choreClass);
}

void StandInChore::StartGame() {
    FingerPaintChore::StartGame();
    InputActive = false;  // the panel waits for the flow to hand it input
}

void StandInChore::CleanAll() {
    if (!panel || !panel->mesh) return;
    std::fill(panel->mesh->colors.begin(), panel->mesh->colors.end(), glm::vec4(1.0f));
    panel->mesh->ColorsChanged();
}
