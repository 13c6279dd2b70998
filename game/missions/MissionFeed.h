// MissionFeed: what the missions hear and read, owned by MissionManager. Whoever builds the
// scene forwards the game's signals into these events (the flow's chore events, the gift,
// key, hygiene and experience videos) and fills in the queries; a mission subscribes only to
// the feed, so it needs none of those systems' headers and a test can raise the feed alone.
// Nothing forwarded and a query left empty is fine: that mission just does not advance.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/CHORES_TASK.h"

struct CostumeTally {
    int unlocked = 0;       // non-default costumes unlocked, of both lists
    int all = 0;            // non-default costumes there are, of both lists
    bool plumber = false;   // a costume whose name holds "plumber" is unlocked
};

struct MissionFeed {
    // GameManager's chore loop.
    eng::Event<> CompletedAChore;
    eng::Event<float> CompletedAChoreFull;  // the chore's progress bar fill, 0..1
    eng::Event<> SkippedAChore;
    eng::Event<> CompletedAHygieneTask;
    eng::Event<> StartedAChoreSet;
    eng::Event<> FinishedAChoreSet;
    eng::Event<int> CoinsAdded;
    // A room decoration bought, by its name (RoomPurchaseManager.SomethingPurchased).
    eng::Event<std::string> DecorationPurchased;
    // A costume unlocked, by its name (CostumeManager.SomethingPurchased).
    eng::Event<std::string> CostumePurchased;
    eng::Event<> ClaimedAGift;            // GiftRewardManager
    eng::Event<> KeysClaimedByVideo;      // KeysManager.ClaimedByVideo
    eng::Event<> HygieneClaimedByVideo;   // HygieneManager.ClaimedByVideo
    eng::Event<> TappedOn2XMore;          // XPManager

    // The chore being played when a chore event arrives (GameManager.currTask).
    std::function<CHORES_TASK()> CurrentTask;
    std::function<int()> Keys;
    // How far the room is decorated, 0..1 (the room's progress bar).
    std::function<float()> RoomFill;
    std::function<CostumeTally()> Costumes;
    std::function<bool()> IsGameplayHudVisible;

    CHORES_TASK currentTask() const { return CurrentTask ? CurrentTask() : CHORES_TASK::NONE; }
    int keys() const { return Keys ? Keys() : 0; }
    float roomFill() const { return RoomFill ? RoomFill() : 0.0f; }
    CostumeTally costumes() const { return Costumes ? Costumes() : CostumeTally{}; }
    bool isGameplayHudVisible() const { return IsGameplayHudVisible && IsGameplayHudVisible(); }
};
