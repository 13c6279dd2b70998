// SavedChoreSet: the chore set in play as the store keeps it, so that a set survives the app
// being closed or killed (a phone does that to a game in the background) and the next Ready
// goes on with it. Two entries:
//   "ChoreSetKinds"  the set's kinds by name, in play order: "FLOOR_CLEANING,IRONING,SHOE_POLISH"
//   "ChoreSetCoins"  what each chore done so far earned, in play order: "250,100"
// A set's chores are done in order, so the coins also say which are done and which one is
// current (here the third). The flow writes both when a set starts and when one of its chores
// ends, in the frame that stores the raised level, so the store's one commit at the end of
// that frame keeps all of it or none.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/CHORES_TASK.h"

struct SavedChoreSet {
    std::vector<CHORES_TASK> kinds;
    std::vector<int32_t> coins;  // one per chore done

    int done() const { return static_cast<int>(coins.size()); }
    bool finished() const { return coins.size() >= kinds.size(); }
    int32_t money() const;  // the coins' sum, stopping at the largest int

    // The saved set, when there is one that still fits `rotation`: a set's number of known
    // kinds that follow each other in the rotation (wrapping round, as sets do), and no more
    // coins than kinds, each a whole number of 0 or more. Anything else is deleted with one
    // log line naming what was wrong, and reads as no set.
    static std::optional<SavedChoreSet> Load(const std::vector<CHORES_TASK>& rotation);
    void Save() const;
    static void Clear();
};
