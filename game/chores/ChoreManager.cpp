/*
 * Builds the list of chore kinds for one set and raises a status for its markers through
 * ChoreHost. The kinds come from Outing when it has entries, from a list handed in when a set is
 * continued, or else from consecutive places in ChoreOrder. Each builder rereads the saved level
 * and replaces the previous list, which getChoreNo then reads by position.
 */
#include "game/chores/ChoreManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/SavedKeys.h"
#include "game/chores/ChoreHost.h"

void ChoreManager::Init() { levelNo = SavedKeys::CurrLevel.Get(); }

void ChoreManager::CreateSetOfChore() {
    levelNo = SavedKeys::CurrLevel.Get();
    if (Outing.empty()) {
        BuildSetFrom(levelNo);
        return;
    }
    myChoreList.clear();
    for (CHORES_TASK kind : Outing) myChoreList.push_back(static_cast<int>(kind));
    ResetStatuses();
}

void ChoreManager::CreateSetOfChoreForDebug(int choreNumber) {
    levelNo = SavedKeys::CurrLevel.Get();
    // Only the starting place is overridden; levelNo still holds the saved level.
    BuildSetFrom(choreNumber);
}

void ChoreManager::ContinueSetOfChore(const std::vector<CHORES_TASK>& kinds, int done) {
    levelNo = SavedKeys::CurrLevel.Get();
    myChoreList.clear();
    for (CHORES_TASK kind : kinds) myChoreList.push_back(static_cast<int>(kind));
    ResetStatuses();
    ChoreHost& host = *ChoreHost::Instance();
    // Runs after the reset, which would otherwise clear these marks, and stops at the set's size
    // if done is larger.
    for (int i = 0; i < std::min(done, setSize()); ++i) host.setChoreStatus.Raise(i, true);
}

void ChoreManager::BuildSetFrom(int position) {
    myChoreList.clear();
    if (ChoreOrder.empty()) {
        eng::Log("no chore set: the chore rotation is empty");
        return;
    }
    // Wide and never negative, so a damaged stored level or one near the int limit still
    // lands inside the rotation.
    const int64_t n = static_cast<int64_t>(ChoreOrder.size());
    for (int i = 0; i < kChoresPerSet; ++i) {
        // The remainder keeps the sign of the position, so n is added and the remainder taken
        // again: with five kinds, -1 gives -1, then 4, the last one. Places past the end wrap to
        // the start, so a short rotation repeats kinds within a set.
        const int64_t at = ((static_cast<int64_t>(position) + i) % n + n) % n;
        myChoreList.push_back(static_cast<int>(ChoreOrder[static_cast<size_t>(at)]));
    }
    ResetStatuses();
}

void ChoreManager::ResetStatuses() {
    ChoreHost& host = *ChoreHost::Instance();
    for (int i = 0; i < setSize(); ++i) host.setChoreStatus.Raise(i, false);
}

int ChoreManager::getChoreNo(int chore) const {
    // A position outside the set is logged and answered with NONE, so callers need to allow for
    // that value.
    if (chore < 0 || static_cast<size_t>(chore) >= myChoreList.size()) {
        eng::Log("the chore set has no chore " + std::to_string(chore));
        return static_cast<int>(CHORES_TASK::NONE);
    }
    return myChoreList[static_cast<size_t>(chore)];
}
