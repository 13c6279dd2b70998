// Saved progress: first launch reads every default, a full reset returns to them, composite
// keys are spelled the way the stored format has them, and the hygiene index wraps.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "TestWorld.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/SavedKeys.h"

// The same list of defaults is checked twice, on an untouched store and after a reset, so the two
// states cannot drift apart.
TEST(SavedKeys, FirstLaunchAndFullResetReadTheDefaults) {
    TestWorld t;
    auto expectFirstLaunch = [] {
        EXPECT_EQ(SavedKeys::Money.Get(), 0);
        EXPECT_EQ(SavedKeys::Keys.Get(), 0);
        EXPECT_EQ(SavedKeys::CurrLevel.Get(), 0);
        EXPECT_EQ(SavedKeys::CurrentXPLevel.Get(), 1);
        EXPECT_EQ(SavedKeys::CurrentHygiene.Get(), 1.0f);
        EXPECT_EQ(SavedKeys::CurrentLanguageId.Get(), -1);
        // Several defaults are not zero or false, so a reader has to tell a missing key from a
        // stored zero.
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

    // Each value written here differs from its default, so the second check cannot pass unless the
    // reset really removed it.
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
    // The reset then has to clear values already committed, not just writes still waiting for the
    // end of the frame.
    t.Frame();  // committed, as after a real frame

    SavedKeys::DeleteAll();
    expectFirstLaunch();
}

// Only key names are built here and no value is read or written, so no world is needed.
TEST(SavedKeys, CompositeKeysAreThePrefixAndSuffixJoined) {
    // Saved values are found by these exact strings, so odd spellings and uneven separators must
    // stay: PlayedGame4 has no underscore, IsMissionClaimed_10 has one, and IsUnlocked_Lamp2 joins
    // name and number directly. Changing one would cut players off from what they have stored.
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
    // Reading the raw store with a default of -1 tells a stored 0 from a key that was never
    // written.
    EXPECT_EQ(store.GetInt("IsRateOpened", -1), 1);
    EXPECT_EQ(store.GetInt("Haptics", -1), 0);

    EXPECT_FALSE(SavedKeys::MoverTut.HasKey());
    SavedKeys::MoverTut.Mark();
    EXPECT_TRUE(SavedKeys::MoverTut.HasKey());
    // The stored name differs from the C++ name. Mark writes a 1, but the game's question is
    // whether the key exists.
    EXPECT_EQ(store.GetInt("MOVER_TUT", -1), 1);
}

TEST(SavedKeys, HygieneIndexStoresZeroOutsideTheTaskList) {
    TestWorld t;
    constexpr int kTasks = 5;
    // Pairs of index written and index stored, for five tasks. The last valid index is 4; 5 goes
    // to 0, and so does 6, which shows a return to the start and not a remainder, which would give
    // 1. A negative index also becomes 0.
    const std::pair<int, int> writes[] = {{0, 0}, {4, 4}, {5, 0}, {6, 0}, {-1, 0}};
    for (auto [written, stored] : writes) {
        SavedKeys::CurrentHygieneIndex.Set(written, kTasks);
        EXPECT_EQ(t.world.prefs().GetInt("CurrentHygieneIndex", -9), stored) << written;
    }
    // A list that shrank since the index was written does not read past its end.
    SavedKeys::CurrentHygieneIndex.Set(4, kTasks);
    // The index is checked again on reading, against the length the caller passes: 4 is outside a
    // list of three, so 0 comes back.
    EXPECT_EQ(SavedKeys::CurrentHygieneIndex.Get(3), 0);
    // The shorter read did not overwrite the stored index; with five tasks it is 4 again.
    EXPECT_EQ(SavedKeys::CurrentHygieneIndex.Get(kTasks), 4);
}

TEST(SavedKeys, DatesReadBackAndDefaultToNow) {
    using namespace std::chrono;
    // The fake clock is set to this moment, so "now" can be compared exactly.
    const sys_seconds now = sys_days(year(2026) / 3 / 14) + hours(9);
    eng::World world(eng::WorldConfig{1, nullptr, std::make_unique<eng::FakeClock>(now)});
    // A date that was never stored reads as the present.
    EXPECT_EQ(SavedKeys::NextMissionTime.Get(), now);
    SavedKeys::NextMissionTime.Set(now + minutes(30));
    EXPECT_EQ(SavedKeys::NextMissionTime.Get(), now + minutes(30));
    // Text that is no date is treated like a missing one and reads as now.
    world.prefs().SetString("NextRefreshMissionsTime", "not a date");
    EXPECT_EQ(SavedKeys::NextRefreshMissionsTime.Get(), now);
}

// Values the game could not have written are mended on the first read, said once in the log
// and stored mended, so progress keeps moving: XP of NaN would never fill again.
TEST(SavedKeys, OddStoredValuesAreMendedOnceWhenRead) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        const SavedKey<float>* floatKey;  // else the int key Money
        eng::PrefValue stored;
        double read;
    };
    // Out-of-range floats go to the nearest limit, 0 or 2 for XP and 1 for hygiene. Numbers held
    // as text or in another numeric type are converted when the value fits: " 3500 " and 3500.0
    // both give 3500. What cannot be converted reads as 0: NaN, a word, the fraction 2.5 for
    // coins, or 5000000000, which exceeds a 32-bit int.
    const Case cases[] = {
        {"XP of NaN", &SavedKeys::CurrentXP, nan, 0.0},
        {"XP far below zero", &SavedKeys::CurrentXP, -1e38f, 0.0},
        {"XP past its range", &SavedKeys::CurrentXP, 1e30f, 2.0},
        {"XP as text", &SavedKeys::CurrentXP, std::string("0.25"), 0.25},
        {"XP as an int", &SavedKeys::CurrentXP, int32_t{1}, 1.0},
        {"XP as a word", &SavedKeys::CurrentXP, std::string("half"), 0.0},
        {"hygiene past full", &SavedKeys::CurrentHygiene, 3.5f, 1.0},
        {"hygiene as text of a huge number", &SavedKeys::CurrentHygiene, std::string("1e300"), 1.0},
        {"coins as text", nullptr, std::string(" 3500 "), 3500},
        {"coins as a whole float", nullptr, 3500.0f, 3500},
        {"coins as a fraction", nullptr, 2.5f, 0},
        {"coins beyond 32 bits", nullptr, std::string("5000000000"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, so a value mended in one cannot hide the next.
        TestWorld t;
        eng::Prefs& store = t.world.prefs();
        const std::string key = c.floatKey ? c.floatKey->Key() : SavedKeys::Money.Key();
        // Writes the value under its own type, past the checks of SavedKeys. The branches must be
        // if constexpr, since a string would not compile as an argument to SetInt.
        std::visit([&](const auto& v) {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int32_t>) store.SetInt(key, v);
            else if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) store.SetFloat(key, v);
            else store.SetString(key, v);
        }, c.stored);

        eng::LogCapture log;
        // The first read mends the value; the other two must find it already mended and add
        // nothing to the log.
        for (int read = 0; read < 3; ++read) {
            if (c.floatKey) EXPECT_FLOAT_EQ(c.floatKey->Get(), static_cast<float>(c.read));
            else EXPECT_EQ(SavedKeys::Money.Get(), static_cast<int>(c.read));
        }
        // Counting line ends counts messages, whatever their wording.
        EXPECT_EQ(log.Count("\n"), 1) << log.Text();
        EXPECT_TRUE(log.Contains(key)) << log.Text();
        // The store itself must now hold the mended value under the key's proper type. The default
        // of -1 equals none of the expected values, so a missing key would show.
        if (c.floatKey) EXPECT_FLOAT_EQ(store.GetFloat(key, -1.0f), static_cast<float>(c.read));
        else EXPECT_EQ(store.GetInt(key, -1), static_cast<int>(c.read));
    }
    // A value in range, of the right type, is read as it is, without a word.
    TestWorld t;
    eng::LogCapture log;
    SavedKeys::CurrentXP.Set(0.5f);
    SavedKeys::Money.Set(12);
    EXPECT_EQ(SavedKeys::CurrentXP.Get(), 0.5f);
    EXPECT_EQ(SavedKeys::Money.Get(), 12);
    EXPECT_EQ(log.Text(), "");
}
