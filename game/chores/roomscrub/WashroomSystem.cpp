#include "game/chores/roomscrub/WashroomSystem.h"

#include "engine/render/Camera.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreParentAbstract.h"
#include "game/chores/roaming/CollideIntractable.h"
#include "game/fail/FailManager.h"

void WashroomSystem::OnEnable() {
    if (brushHandle) restPoint_ = brushHandle->transform().position();
    RoomScrubChore::OnEnable();
}

int WashroomSystem::GetGameIndex() {
    const int layout = ChooseLayout(static_cast<int>(washroomTemplates.size()));
    // A retry shows what failed; otherwise the first washroom of all is always the first one.
    if (ChoreParentAbstract::IsFromReset || SavedKeys::IsFirstGamePlayedWashroom.Get()) return layout;
    SavedKeys::IsFirstGamePlayedWashroom.Set(true);
    std::vector<int> played = AlreadyPlayedIndex();
    if (!played.empty()) played.back() = 0;
    AlreadyPlayedIndex(played);
    FailManager::Instance()->LevelNumberToReset = 0;
    return 0;
}

bool WashroomSystem::RubsAt(const eng::Camera& cam, glm::vec2 pointer) const {
    return pointer.y < (1.0f - kDeadTop) * cam.screenSize().y;  // screen y runs up from the bottom
}

void WashroomSystem::React(eng::SceneObject& prop) {
    if (auto* duck = prop.GetComponent<CollideIntractable>()) duck->OnHit(true);
}
