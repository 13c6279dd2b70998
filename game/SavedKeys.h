// SavedKeys: every entry of the saved progress, with its type and default, in one table.
// The texts are the stored format: never respell one (misspellings included), or players
// lose that part of their progress. Keys made of a prefix and a suffix are families:
// SavedKeys::IsTutorialComplete(CHORES_TASK::JUICER) is "IsTutorialComplete_JUICER".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/SavedKey.h"

struct SavedKeys {
    using Int = SavedKey<int32_t>;
    using Float = SavedKey<float>;
    using Bool = SavedKey<bool>;
    using Text = SavedKey<std::string>;
    using IndexedInt = KeyFamily<int32_t, int>;

    // Game flow and chores.
    static inline const Int Money{"MONEY", 0};
    static inline const Int Keys{"Keys", 0};
    static inline const Int CurrLevel{"CURR_LEVEL", 0};  // chores completed so far
    static inline const Bool IsTutorialDoneUpgrades{"IsTutorialDone_Upgrades", false};
    static inline const KeyFamily<std::string, CHORES_TASK> AlreadyPlayedIndex{"AlreadyPlayedIndex", ""};
    static inline const KeyFamily<bool, std::string_view> IsMyItemUpgraded{"IsMyItemUpgraded_", false};  // + chore class
    // The chore set in play (SavedChoreSet): its kinds by name, and the coins of its chores done.
    static inline const Text ChoreSetKinds{"ChoreSetKinds", ""};
    static inline const Text ChoreSetCoins{"ChoreSetCoins", ""};

    // Interface, story and settings.
    static inline const PresenceKey TutDone{"TUT_DONE"};
    static inline const Bool IsBoySelected{"IsBoySelected", true};
    static inline const Bool IsIntroCharacterSelected{"IsIntroCharacterSelected", false};
    static inline const Int Ftue{"FTUE", 0};
    static inline const Bool Sfx{"SFX", true};
    static inline const Bool Haptics{"Haptics", true};
    static inline const Bool IsRateOpened{"IsRateOpened", false};
    static inline const KeyFamily<bool, CHORES_TASK> IsTutorialComplete{"IsTutorialComplete_", false};
    static inline const Bool IsTutorialCompleteRoom{"IsTutorialCompleteRoom", false};
    static inline const Int CurrentLanguageId{"currentLanguageID", -1};  // -1: not chosen yet

    // Progression and economy.
    static inline const Int CurrentXPLevel{"CurrentXPLevel", 1};
    // A level's worth of progress; up to two while a level-up waits for the screen that shows it.
    static inline const Float CurrentXP{"CurrentXP", 0.0f, 0.0f, 2.0f};
    static inline const KeyFamily<bool, CHORES_TASK> IsNewItemSelected{"IsNewItemSelected_", false};
    static inline const KeyFamily<bool, CHORES_TASK> IsClaimable{"IsClaimable_", false};
    static inline const Float CurrentHygiene{"CurrentHygiene", 1.0f, 0.0f, 1.0f};
    static inline const CyclicIndexKey CurrentHygieneIndex{"CurrentHygieneIndex"};
    static inline const KeyFamily<bool, std::string_view, int> IsUnlocked{"IsUnlocked_", false};  // + item + index
    static inline const KeyFamily<bool, std::string_view, int> IsSelected{"IsSelected_", false};
    static inline const KeyFamily<bool, std::string_view> IsCostumeUnlocked{"IsCostumeUnlocked_", false};
    static inline const KeyFamily<bool, std::string_view> IsCostumeSelected{"IsCostumeSelected_", false};
    static inline const Text CurrentMissionsListOrder{"CurrentMissionsListOrder", ""};
    static inline const Int NumberOfMissionsAvailable{"NumberOfMissionsAvailable", 3};
    static inline const DateKey NextMissionTime{"NextMissionTime"};
    static inline const DateKey NextRefreshMissionsTime{"NextRefreshMissionsTime"};
    static inline const KeyFamily<bool, int> IsMissionClaimed{"IsMissionClaimed_", false};
    static inline const KeyFamily<bool, int> IsMissionClaimAnimated{"IsMissionClaimAnimated_", false};

    // Mission progress, one per mission index (only the first mission's chore count has none).
    static inline const Int Mission1CompletedChores{"mission1_completedChores", 0};
    static inline const IndexedInt CompletedChoresAtEighty{"CompletedChoresAtEighty", 0};
    static inline const IndexedInt IsChoreSetTaskFinished{"IsChoreSetTaskFinished", 0};
    static inline const IndexedInt IsEarTaskCompleted{"IsEarTaskCompleted", 0};
    static inline const IndexedInt IsTeethTaskCompleted{"IsTeethTaskCompleted", 0};
    static inline const IndexedInt IsSprayPaintTaskDone{"IsSprayPaintTaskDone", 0};
    static inline const IndexedInt IsShoePolishTaskDone{"IsShoePolishTaskDone", 0};
    static inline const IndexedInt IsRefreshMissionsDone{"IsRefreshMissionsDone", 0};
    static inline const IndexedInt ChoresDoneWithGirl{"ChoresDoneWithGirl", 0};
    static inline const IndexedInt IsPurchaseRoomDecorationMission{"IsPurchaseRoomDecorationMission_", 0};
    static inline const IndexedInt Claim3XKeyDone{"Claim3XKeyDone", 0};
    static inline const IndexedInt IsToastBreadDone{"isToastBreadDone", 0};
    static inline const IndexedInt IsBakingDone{"IsBakingDone", 0};
    static inline const IndexedInt GetFullHYGIENETap{"GetFullHYGIENETap", 0};
    static inline const IndexedInt IsSkipped3TimesFinished{"IsSkipped3TimesFinished", 0};
    static inline const IndexedInt CoinsCollected{"CoinsCollected", 0};
    static inline const IndexedInt StoveDone{"stoveDone", 0};
    static inline const IndexedInt IsWatch2XXPDone{"IsWatch2XXPDone", 0};
    static inline const KeyFamily<float, int> PlayedGame{"PlayedGame", 0.0f};
    static inline const IndexedInt IsJuiceDone{"IsJuiceDone", 0};
    static inline const IndexedInt IsChopDone{"IsChopDone", 0};
    static inline const IndexedInt GiftsClaimed{"GiftsClaimed", 0};
    static inline const IndexedInt IsNoseTaskCompleted{"IsNoseTaskCompleted", 0};
    static inline const IndexedInt IsHandWashTaskCompleted{"IsHandWashTaskCompleted", 0};
    static inline const IndexedInt ChoresDoneWithBoy{"ChoresDoneWithBoy", 0};
    static inline const IndexedInt IsNewCostumeUnlocked{"IsNewCostumeUnlocked", 0};
    static inline const IndexedInt CompletedChoresAtFull{"CompletedChoresAtFull", 0};
    static inline const IndexedInt IsGiftClaimed{"IsGiftClaimed", 0};
    static inline const IndexedInt IsSkippedChore{"IsSkippedChore", 0};
    static inline const IndexedInt IsHygieneTaskDone{"IsHygieneTaskDone", 0};

    // Chore hints and chore state.
    static inline const Bool IsTutorialCompleteJuicer{"IsTutorialComplete_Juicer", false};
    static inline const Bool IsTutorialCompleteBakeGame{"IsTutorialComplete_BakeGame", false};
    static inline const Int CounterBakingGame{"Counter_BakingGame", 0};
    static inline const Bool IsTutorialCompleteSandwich{"IsTutorialComplete_Sandwich", false};
    static inline const Bool IsTutorialCompleteToast{"IsTutorialCompleteToast", false};
    static inline const Bool IsTutorialFinishedDogWalk{"IsTutorialFinished_DogWalk", false};
    // The kind of pieces the next pour of a breakfast kind drops (BreakfastManager.dropCounter).
    static inline const KeyFamily<int32_t, CHORES_TASK> DropCounter{"dropCounter_", 0};
    static inline const Bool SockTutorial{"SockTutorial", false};
    static inline const PresenceKey RobotTut{"ROBOT_TUT"};
    static inline const PresenceKey MoverTut{"MOVER_TUT"};
    static inline const PresenceKey StTut{"ST_TUT"};
    static inline const Int TutorialStitch{"Tutorial_Stitch", 0};
    static inline const Int TutorialBadge{"Tutorial_Badge", 0};
    static inline const Int CompletedCloth{"Completed_Cloth", 0};
    static inline const Int PlantProgress{"plantprogress", 0};
    static inline const Bool IsFirstGamePlayedWashroom{"IsFirstGamePlayed_Washroom", false};

    // Adverts and analytics.
    static inline const Int InterstitialsWatched{"InterstitialsWatched", 0};
    static inline const Int RewardedWatched{"RewardedWatched", 0};
    // Personalised adverts agreed to; until the player says so, adverts are not personalised.
    static inline const Bool AdsConsent{"AdsConsent", false};
    static inline const WideIntKey InstallDate{"InstallDate"};  // Unix seconds of the first start; AdjustIntegration sets it
    static inline const Bool IsD1Sent{"IsD1Sent", false};
    static inline const Bool IsD3Sent{"IsD3Sent", false};
    static inline const Bool IsD7Sent{"IsD7Sent", false};
    static inline const Bool IsD14Sent{"IsD14Sent", false};

    // Publisher services.
    static inline const KeyFamily<int32_t, std::string_view> TwPrivacyPolicyViewed{"tw_PrivacyPolicyViewed_", 0};
    static inline const WideIntKey TwMaxSdkInitialized{"tw_MaxSdkInitialized"};  // Unix seconds; absent until then

    // Forgets every entry: the game behaves as on its first launch.
    static void DeleteAll();
};
