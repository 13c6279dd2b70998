// ChoreManager: builds the chore sets. A set is three chores in a row of the rotation
// ChoreOrder, starting where the level (the number of chores completed, "CURR_LEVEL")
// points, and wrapping around: consecutive complete sets walk the rotation without overlap.
// A run may name its own outing instead (a tester going straight to some kinds): then every
// set is exactly those kinds, in that order.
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
    std::vector<CHORES_TASK> Outing;      // when not empty, what every set plays instead
    int levelNo = 0;

    void Awake() override { Init(); }
    // levelNo = the stored level.
    void Init();
    // The set at the stored level, or the outing when there is one.
    void CreateSetOfChore();
    // The set starting at position `choreNumber` of the rotation (the debug entry); the
    // stored level is still read into levelNo.
    void CreateSetOfChoreForDebug(int choreNumber);
    // The set `kinds` once more, its first `done` chores marked done (a set the store kept
    // through a closed app); the stored level is read into levelNo.
    void ContinueSetOfChore(const std::vector<CHORES_TASK>& kinds, int done);
    // Entry `chore` of the set; NONE (with a log line) when the set has no such entry.
    int getChoreNo(int chore) const;
    // How many chores the set being played has.
    int setSize() const { return static_cast<int>(myChoreList.size()); }

private:
    void BuildSetFrom(int position);
    void ResetStatuses();
};
