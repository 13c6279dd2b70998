// ChoreManager: builds the chore sets. A set is three chores in a row of the rotation
// ChoreOrder, starting where the level (the number of chores completed, "CURR_LEVEL")
// points, and wrapping around: consecutive complete sets walk the rotation without overlap.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/CHORES_TASK.h"
#include "game/utility/MakeSingleton.h"

class ChoreManager : public MakeSingleton<ChoreManager> {
public:
    static constexpr int kChoresPerSet = 3;

    std::vector<int> myChoreList;        // the set's kinds (CHORES_TASK values), in play order
    eng::Ref<eng::SceneObject> charP;     // the character rig, turned to face ahead for play
    std::vector<CHORES_TASK> ChoreOrder;  // the rotation
    int levelNo = 0;

    void Awake() override { Init(); }
    // levelNo = the stored level.
    void Init();
    // The set at the stored level.
    void CreateSetOfChore();
    // The set starting at position `choreNumber` of the rotation (the debug entry); the
    // stored level is still read into levelNo.
    void CreateSetOfChoreForDebug(int choreNumber);
    // Entry `chore` of the set; NONE (with a log line) when the set has no such entry.
    int getChoreNo(int chore) const;

private:
    void BuildSetFrom(int position);
};
