// Saved progress: first launch reads every default, a full reset returns to them, composite
// keys are spelled the way the stored format has them, and the hygiene index wraps.
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Clock.h"
#include "game/SavedKeys.h"

TEST(SavedKeys, FirstLaunchAndFullResetReadTheDefaults) {
    TestWorld t;
    auto expectFirstLaunch = [] {
        EXPECT_EQ(SavedKeys::Money.Get(), 0);
        EXPECT_EQ(SavedKeys::Keys.Get(), 0);
        EXPECT_EQ(SavedKeys::CurrLevel.Get(), 0);
        EXPECT_EQ(SavedKeys::CurrentXPLevel.Get(), 1);
        EXPECT_EQ(SavedKeys::CurrentHygiene.Get(), 1.0f);
        EXPECT_EQ(SavedKeys::CurrentLanguageId.Get(), -1);
        EXPECT_TRUE(SavedKeys::IsBoySelected.Get());
        EXPECT_TRUE(SavedKeys::Sfx.Get());
        EXPECT_TRUE(SavedKeys::Haptics.Get());
        EXPECT_EQ(SavedKeys::NumberOfMissionsAvailable.Get(), 3);
        EXPECT_EQ(SavedKeys::AlreadyPlayedIndex(CHORES_TASK::FLOOR_CLEANING).Get(), "");
        EXPECT_FALSE(SavedKeys::IsMyItemUpgraded("GrassGen").Get());
        EXPECT_FALSE(SavedKeys::TutDone.HasKey());
    };
    expectFirstLaunch();
    EXPECT_FALSE(SavedKeys::Money.HasKey());  // reading writes nothing

    SavedKeys::Money.Set(1200);
    SavedKeys::CurrLevel.Set(7);
    SavedKeys::CurrentXPLevel.Set(3);
    SavedKeys::CurrentHygiene.Set(0.3f);
    SavedKeys::CurrentLanguageId.Set(2);
    SavedKeys::IsBoySelected.Set(false);
    SavedKeys::Sfx.Set(false);
    SavedKeys::AlreadyPlayedIndex(CHORES_TASK::FLOOR_CLEANING).Set("1,0");
    SavedKeys::IsMyItemUpgraded("GrassGen").Set(true);
    SavedKeys::TutDone.Mark();
    t.Frame();  // committed, as after a real frame

    SavedKeys::DeleteAll();
    expectFirstLaunch();
}

TEST(SavedKeys, CompositeKeysAreThePrefixAndSuffixJoined) {
    const std::pair<std::string, const char*> cases[] = {
        {SavedKeys::AlreadyPlayedIndex(CHORES_TASK::WAHING_MACHINE_CLEAN).Key(), "AlreadyPlayedIndexWAHING_MACHINE_CLEAN"},
        {SavedKeys::IsMyItemUpgraded("windowSys2").Key(), "IsMyItemUpgraded_windowSys2"},
        {SavedKeys::IsTutorialComplete(CHORES_TASK::TEETH__FLOSS_HYGIENE).Key(), "IsTutorialComplete_TEETH__FLOSS_HYGIENE"},
        {SavedKeys::IsUnlocked("Lamp", 2).Key(), "IsUnlocked_Lamp2"},
        {SavedKeys::IsCostumeSelected("Pirate").Key(), "IsCostumeSelected_Pirate"},
        {SavedKeys::IsMissionClaimed(10).Key(), "IsMissionClaimed_10"},
        {SavedKeys::IsPurchaseRoomDecorationMission(0).Key(), "IsPurchaseRoomDecorationMission_0"},
        {SavedKeys::PlayedGame(4).Key(), "PlayedGame4"},
        {SavedKeys::TwPrivacyPolicyViewed("2025-01").Key(), "tw_PrivacyPolicyViewed_2025-01"},
    };
    for (const auto& [key, expected] : cases) EXPECT_EQ(key, expected);
}

TEST(SavedKeys, BoolsAreOneAndZeroAndPresenceKeysOnlyExist) {
    TestWorld t;
    eng::Prefs& store = t.world.prefs();
    SavedKeys::IsRateOpened.Set(true);
    SavedKeys::Haptics.Set(false);
    EXPECT_EQ(store.GetInt("IsRateOpened", -1), 1);
    EXPECT_EQ(store.GetInt("Haptics", -1), 0);

    EXPECT_FALSE(SavedKeys::MoverTut.HasKey());
    SavedKeys::MoverTut.Mark();
    EXPECT_TRUE(SavedKeys::MoverTut.HasKey());
    EXPECT_EQ(store.GetInt("MOVER_TUT", -1), 1);
}

TEST(SavedKeys, HygieneIndexStoresZeroOutsideTheTaskList) {
    TestWorld t;
    constexpr int kTasks = 5;
    const std::pair<int, int> writes[] = {{0, 0}, {4, 4}, {5, 0}, {6, 0}, {-1, 0}};
    for (auto [written, stored] : writes) {
        SavedKeys::CurrentHygieneIndex.Set(written, kTasks);
        EXPECT_EQ(t.world.prefs().GetInt("CurrentHygieneIndex", -9), stored) << written;
    }
    // A list that shrank since the index was written does not read past its end.
    SavedKeys::CurrentHygieneIndex.Set(4, kTasks);
    EXPECT_EQ(SavedKeys::CurrentHygieneIndex.Get(3), 0);
    EXPECT_EQ(SavedKeys::CurrentHygieneIndex.Get(kTasks), 4);
}

TEST(SavedKeys, DatesReadBackAndDefaultToNow) {
    using namespace std::chrono;
    const sys_seconds now = sys_days(year(2026) / 3 / 14) + hours(9);
    eng::World world(eng::WorldConfig{1, nullptr, std::make_unique<eng::FakeClock>(now)});
    EXPECT_EQ(SavedKeys::NextMissionTime.Get(), now);
    SavedKeys::NextMissionTime.Set(now + minutes(30));
    EXPECT_EQ(SavedKeys::NextMissionTime.Get(), now + minutes(30));
    world.prefs().SetString("NextRefreshMissionsTime", "not a date");
    EXPECT_EQ(SavedKeys::NextRefreshMissionsTime.Get(), now);
}
