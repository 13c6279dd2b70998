/*
 * Measures the missions' progress and hands it to the display. InitializeDelegates subscribes to
 * game events, whose handlers write counts or flags to SavedKeys; CalculateAndSetUI reads them
 * back and passes text, share and done to ShowProgress. CountMission, FlagMission and PairMission
 * cover these stored cases, while Mission7, Mission11, Mission17, Mission18 and Mission19 work out
 * their state afresh from the feed's queries. Mission12 and Mission23 also keep members that
 * follow the current chore set, and these are not stored.
 */
#include "game/missions/MissionKinds.h"

#include <algorithm>
#include <string>

#include "game/SavedKeys.h"
#include "game/missions/MissionFeed.h"
#include "game/missions/MissionManager.h"
#include "game/utility/SaturatingAdd.h"

namespace {

// Only `name` is made lower case, so `parts` must be given that way. A part matches anywhere in
// the name: "Armchair" has "chair".
bool NameHas(std::string name, std::initializer_list<const char*> parts) {
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes;
    // hence the unsigned char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(parts.begin(), parts.end(), [&](const char* part) { return name.find(part) != std::string::npos; });
}

bool IsOneOf(CHORES_TASK task, const std::vector<CHORES_TASK>& kinds) {
    return std::find(kinds.begin(), kinds.end(), task) != kinds.end();
}

std::string DoneText(bool done, bool asPercent) {
    if (asPercent) return done ? "100%" : "0%";
    return done ? "1/1" : "0/1";
}

}  // namespace

// --- the four shapes ---

int CountMission::Count() const { return key_(Index).Get(); }

// The count stops at the target: chores finished while the home screen is away, before the
// mission is seen to be claimable, do not run it past its goal.
void CountMission::Add(int amount) {
    const SavedKey<int32_t> key = key_(Index);
    // With a target of 10, 9 + 1 gives 10 and 10 + 1 stays at 10. The max is for a stored count
    // already over the target: 14 gives min(15, 14) = 14, so it is neither raised nor cut.
    key.Set(std::min(SaturatingAdd(key.Get(), amount), std::max(target_, key.Get())));
}

void CountMission::CalculateAndSetUI() {
    const int count = std::min(Count(), target_);  // a store from before the count stopped at its goal
    const float share = MissionShare(static_cast<float>(count), static_cast<float>(target_));
    ShowProgress(asPercent_ ? PercentText(share) : CountText(count, target_), share, count >= target_);
}

bool FlagMission::IsSet() const { return key_(Index).Get() != 0; }
// Marking again writes the same 1, so handlers need not check whether the mission is already done.
void FlagMission::Mark() { key_(Index).Set(1); }

void FlagMission::CalculateAndSetUI() {
    const bool done = IsSet();
    ShowProgress(DoneText(done, asPercent_), done ? 1.0f : 0.0f, done);
}

void PairMission::InitializeDelegates() {
    if (hygiene_) Listen(feed().CompletedAHygieneTask, [this] { OnChore(); });
    else Listen(feed().CompletedAChore, [this] { OnChore(); });
}

// The event carries no task, so the feed is asked for it on the spot. A task in neither list
// changes nothing, as with NONE when the feed has no query.
void PairMission::OnChore() {
    const CHORES_TASK task = feed().currentTask();
    if (IsOneOf(task, first_)) firstKey_(Index).Set(1);
    if (IsOneOf(task, second_)) secondKey_(Index).Set(1);
}

void PairMission::CalculateAndSetUI() {
    // Each half counts once however often its chore is done: one half alone gives 1 of 2 and a
    // share of 0.5.
    const int done = (firstKey_(Index).Get() != 0) + (secondKey_(Index).Get() != 0);
    ShowProgress(CountText(done, 2), done * 0.5f, done == 2);
}

// --- the kinds ---
// Stored keys by mission index (only the first mission's chore count has none).

namespace {
using K = SavedKey<int32_t>;
// The index is taken only to fit the key function that CountMission calls.
K Mission1Key(int) { return SavedKeys::Mission1CompletedChores; }
}  // namespace

Mission1::Mission1() : CountMission(Mission1Key, 10) {}
void Mission1::InitializeDelegates() { Listen(feed().CompletedAChore, [this] { Add(1); }); }

// Mission3 uses the same key function, so the two flags stay apart only while the missions have
// different Index values.
Mission2::Mission2() : FlagMission([](int i) { return SavedKeys::IsPurchaseRoomDecorationMission(i); }, false) {}
void Mission2::InitializeDelegates() {
    Listen(feed().DecorationPurchased, [this](const std::string& name) {
        if (NameHas(name, {"wallpaper", "carpet"})) Mark();
    });
}

Mission3::Mission3() : FlagMission([](int i) { return SavedKeys::IsPurchaseRoomDecorationMission(i); }, false) {}
void Mission3::InitializeDelegates() {
    Listen(feed().DecorationPurchased, [this](const std::string& name) {
        if (NameHas(name, {"chair", "table"})) Mark();
    });
}

Mission4::Mission4() : FlagMission([](int i) { return SavedKeys::IsNewCostumeUnlocked(i); }, false) {}
void Mission4::InitializeDelegates() { Listen(feed().CostumePurchased, [this](const std::string&) { Mark(); }); }

Mission5::Mission5() : CountMission([](int i) { return SavedKeys::CompletedChoresAtFull(i); }, 5) {}
void Mission5::InitializeDelegates() {
    Listen(feed().CompletedAChoreFull, [this](float fill) {
        // A bar that stops just short of full, at 0.99, still counts.
        if (fill >= 0.99f) Add(1);
    });
}

Mission6::Mission6() : FlagMission([](int i) { return SavedKeys::IsGiftClaimed(i); }, false) {}
void Mission6::InitializeDelegates() { Listen(feed().ClaimedAGift, [this] { Mark(); }); }

// Nothing is stored: the feed's key count is shown as it stands, so progress falls again when that
// count does.
void Mission7::CalculateAndSetUI() {
    constexpr int kKeys = 10;
    const int keys = feed().keys();
    ShowProgress(CountText(keys, kKeys), MissionShare(static_cast<float>(keys), kKeys), keys >= kKeys);
}

Mission8::Mission8() : FlagMission([](int i) { return SavedKeys::IsSkippedChore(i); }, false) {}
void Mission8::InitializeDelegates() { Listen(feed().SkippedAChore, [this] { Mark(); }); }

Mission9::Mission9() : FlagMission([](int i) { return SavedKeys::IsHygieneTaskDone(i); }, false) {}
void Mission9::InitializeDelegates() { Listen(feed().CompletedAHygieneTask, [this] { Mark(); }); }

Mission10::Mission10() : CountMission([](int i) { return SavedKeys::CompletedChoresAtEighty(i); }, 5) {}
void Mission10::InitializeDelegates() {
    Listen(feed().CompletedAChoreFull, [this](float fill) {
        // A band, not a minimum: 0.85 counts, but 0.9 and above do not, so a full bar moves
        // Mission5 on and leaves this one where it is.
        if (fill >= 0.8f && fill < 0.9f) Add(1);
    });
}

void Mission11::CalculateAndSetUI() {
    // Half the room is the goal: a fill of 0.25 gives a share of 0.5, and 0.5 or more gives 1.
    const float share = std::min(2.0f * feed().roomFill(), 1.0f);
    ShowProgress(PercentText(share), share, share >= 1.0f);
}

Mission12::Mission12() : FlagMission([](int i) { return SavedKeys::IsChoreSetTaskFinished(i); }, true) {}
void Mission12::InitializeDelegates() {
    // A new start drops the time of a set that was never finished.
    Listen(feed().StartedAChoreSet, [this] {
        timing_ = true;
        seconds_ = 0.0f;
    });
    // A finish with no start heard, or with no time run since the start, does not count. The clock
    // then stops until the next start.
    Listen(feed().FinishedAChoreSet, [this] {
        // A frame's worth of slack, for the frame times that add up to the limit.
        if (timing_ && seconds_ > 0.0f && seconds_ <= kLimitSeconds + 1e-3f) Mark();
        timing_ = false;
        seconds_ = 0.0f;
    });
}
void Mission12::RunInBG(float deltaTime) {
    if (timing_) seconds_ += deltaTime;
}

// Either of the two teeth tasks fills the second half.
Mission13::Mission13()
    : PairMission(true, {CHORES_TASK::EAR_HYGIENE}, {CHORES_TASK::TEETH_HYGIENE, CHORES_TASK::TEETH__FLOSS_HYGIENE},
                  [](int i) { return SavedKeys::IsEarTaskCompleted(i); }, [](int i) { return SavedKeys::IsTeethTaskCompleted(i); }) {}

Mission14::Mission14()
    : PairMission(false, {CHORES_TASK::SKATEBOARD_PAINT, CHORES_TASK::YARDIGN_PAINT}, {CHORES_TASK::SHOE_POLISH},
                  [](int i) { return SavedKeys::IsSprayPaintTaskDone(i); }, [](int i) { return SavedKeys::IsShoePolishTaskDone(i); }) {}

Mission15::Mission15() : FlagMission([](int i) { return SavedKeys::IsRefreshMissionsDone(i); }, true) {}
// This event comes from the manager itself, not from the feed.
void Mission15::InitializeDelegates() { Listen(manager().RefreshTheMissions, [this] { Mark(); }); }

Mission16::Mission16() : CountMission([](int i) { return SavedKeys::ChoresDoneWithGirl(i); }, 10) {}
void Mission16::InitializeDelegates() {
    Listen(feed().CompletedAChore, [this] {
        // The selection is read when the chore is completed, so a chore counts here or for
        // Mission31, not for both.
        if (!SavedKeys::IsBoySelected.Get()) Add(1);
    });
}

void Mission17::CalculateAndSetUI() {
    const bool done = feed().costumes().plumber;
    ShowProgress(DoneText(done, false), done ? 1.0f : 0.0f, done);
}

void Mission18::CalculateAndSetUI() {
    // The goal is 70% of the room: a fill of 0.35 gives a share of 0.5.
    const float share = std::min(feed().roomFill() / 0.7f, 1.0f);
    ShowProgress(PercentText(share), share, share >= 1.0f);
}

// With no costumes, or no query in the feed, `all` is 0 and there is nothing to measure against.
bool Mission19::IsMeasurable() const { return feed().costumes().all > 0; }
void Mission19::CalculateAndSetUI() {
    const CostumeTally costumes = feed().costumes();
    // Without the first test, 0 of 0 would count as done.
    const bool done = costumes.all > 0 && costumes.unlocked >= costumes.all;
    ShowProgress(CountText(costumes.unlocked, costumes.all),
                 MissionShare(static_cast<float>(costumes.unlocked), static_cast<float>(costumes.all)), done);
}

Mission20::Mission20() : FlagMission([](int i) { return SavedKeys::Claim3XKeyDone(i); }, true) {}
void Mission20::InitializeDelegates() { Listen(feed().KeysClaimedByVideo, [this] { Mark(); }); }

Mission21::Mission21()
    : PairMission(false, {CHORES_TASK::BREAKFAST_TOASTER}, {CHORES_TASK::BAKING_GAME},
                  [](int i) { return SavedKeys::IsToastBreadDone(i); }, [](int i) { return SavedKeys::IsBakingDone(i); }) {}

Mission22::Mission22() : CountMission([](int i) { return SavedKeys::GetFullHYGIENETap(i); }, 3) {}
void Mission22::InitializeDelegates() { Listen(feed().HygieneClaimedByVideo, [this] { Add(1); }); }

Mission23::Mission23() : FlagMission([](int i) { return SavedKeys::IsSkipped3TimesFinished(i); }, true) {}
void Mission23::InitializeDelegates() {
    // Each start sets the skips back to 0, so they have to fall within one set; skips before the
    // first start heard are not counted.
    Listen(feed().StartedAChoreSet, [this] {
        inSet_ = true;
        skips_ = 0;
    });
    Listen(feed().SkippedAChore, [this] {
        if (inSet_ && ++skips_ >= kSkips) Mark();
    });
}

Mission24::Mission24() : CountMission([](int i) { return SavedKeys::CoinsCollected(i); }, 25000, true) {}
void Mission24::InitializeDelegates() {
    Listen(feed().CoinsAdded, [this](int coins) {
        // Zero and negative amounts are left out, so the total never goes down. 5000 coins make a
        // share of 0.2.
        if (coins > 0) Add(coins);
    });
}

Mission25::Mission25() : CountMission([](int i) { return SavedKeys::StoveDone(i); }, 2) {}
void Mission25::InitializeDelegates() {
    Listen(feed().CompletedAChore, [this] {
        // Every completed chore raises this event, so the task has to be checked; two stove
        // cleanings reach the goal.
        if (feed().currentTask() == CHORES_TASK::STOVE_CLEANING) Add(1);
    });
}

Mission26::Mission26() : FlagMission([](int i) { return SavedKeys::IsWatch2XXPDone(i); }, true) {}
void Mission26::InitializeDelegates() { Listen(feed().TappedOn2XMore, [this] { Mark(); }); }

void Mission27::CalculateAndSetUI() {
    const float share = MissionShare(SavedKeys::PlayedGame(Index).Get(), kSeconds);
    ShowProgress(PercentText(share), share, share >= 1.0f);
}
void Mission27::RunInBG(float deltaTime) {
    // Time adds up only while the mission is listening and the HUD is visible. With no visibility
    // query in the feed the answer is false, and the time stands still.
    if (!IsListening() || !feed().isGameplayHudVisible()) return;
    // The seconds go to the store on each call, unlike Mission12's, so they add up across chore
    // sets and are not reset.
    const auto played = SavedKeys::PlayedGame(Index);
    played.Set(played.Get() + deltaTime);
}

Mission28::Mission28()
    : PairMission(false, {CHORES_TASK::JUICER}, {CHORES_TASK::VEGETABLE_CHOP}, [](int i) { return SavedKeys::IsJuiceDone(i); },
                  [](int i) { return SavedKeys::IsChopDone(i); }) {}

Mission29::Mission29() : CountMission([](int i) { return SavedKeys::GiftsClaimed(i); }, 5) {}
// Mission6 hears the same event and is done after one gift; here it takes five.
void Mission29::InitializeDelegates() { Listen(feed().ClaimedAGift, [this] { Add(1); }); }

// Either handwash task fills the second half, so doing both still leaves the nose task to do.
Mission30::Mission30()
    : PairMission(true, {CHORES_TASK::NOSE_HYGIENE}, {CHORES_TASK::HANDWASH_DRYER, CHORES_TASK::HANDWASH_TOWEL},
                  [](int i) { return SavedKeys::IsNoseTaskCompleted(i); }, [](int i) { return SavedKeys::IsHandWashTaskCompleted(i); }) {}

Mission31::Mission31() : CountMission([](int i) { return SavedKeys::ChoresDoneWithBoy(i); }, 10) {}
void Mission31::InitializeDelegates() {
    Listen(feed().CompletedAChore, [this] {
        if (SavedKeys::IsBoySelected.Get()) Add(1);
    });
}
