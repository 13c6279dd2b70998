// DataManager: the typed wrappers keep their values exactly, share keys with the store, and fall
// back to the default whenever the stored text is not what they wrote.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "game/utility/DataManager.h"
#include "game/utility/DataManagerExtension.h"

namespace {

using Clock = DataManager::Clock;
using namespace std::chrono;

// Runs DataManager's static functions against a world with an in-memory store and a fake clock.
// The fixture creates that world, the static calls find it as the running one, and the tests write
// through one side and read through the other to pin down the stored form. Defaults are chosen to
// differ from the value expected, so a fallback cannot pass for a successful read. At builds the
// calendar dates that the date tests compare with. The last test leaves the fixture out and works
// with no world at all.
Clock::time_point At(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hh) + minutes(mm) + seconds(ss);
}

// DataManager reads the running world's store and clock.
class DataManagerTest : public ::testing::Test {
protected:
    // Declared before world, because members are initialised in this order and the clock is built
    // from this value.
    Clock::time_point now = At(2026, 12, 23, 14, 15, 0);
    eng::World world{eng::WorldConfig{1, eng::Prefs::InMemory(), std::make_unique<eng::FakeClock>(now)}};
    // Borrowed from world, so it is valid just as long as the fixture's world lives.
    eng::Prefs* store = &world.prefs();
};

TEST_F(DataManagerTest, SharesKeysWithTheStore) {
    DataManager::SetInt("MONEY", 40);
    EXPECT_EQ(store->GetInt("MONEY"), 40);
    store->SetString("lang", "fr");
    EXPECT_EQ(DataManager::GetString("lang"), "fr");
    EXPECT_TRUE(DataManager::HasKey("lang"));

    // The two writes above are visible to reads at once but stay pending until Save.
    EXPECT_TRUE(store->HasPendingChanges());
    DataManager::Save();
    EXPECT_FALSE(store->HasPendingChanges());

    DataManager::DeleteKey("lang");
    EXPECT_FALSE(store->HasKey("lang"));
    DataManager::DeleteAllData();
    EXPECT_FALSE(store->HasKey("MONEY"));
}

TEST_F(DataManagerTest, BoolsAreTheIntsOneAndZero) {
    DataManager::SetBool("on", true);
    DataManager::SetBool("off", false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(store->GetInt("on", -1), 1);
    EXPECT_EQ(store->GetInt("off", -1), 0);
    EXPECT_TRUE(DataManager::GetBool("on"));
    EXPECT_FALSE(DataManager::GetBool("off", true));
    EXPECT_TRUE(DataManager::GetBool("missing", true));
    EXPECT_FALSE(DataManager::GetBool("missing", false));
    store->SetInt("two", 2);
    // The key exists, so the default of true does not apply, and 2 is not the 1 that stands for
    // true.
    EXPECT_FALSE(DataManager::GetBool("two", true));
}

TEST_F(DataManagerTest, ExtensionSettingsUseTheirKeysAndDefaults) {
    EXPECT_EQ(DataManagerExtension::COIN(), 0);
    EXPECT_TRUE(DataManagerExtension::SOUND());  // sound is on at first launch
    DataManagerExtension::COIN(12);
    DataManagerExtension::SOUND(false);
    EXPECT_EQ(store->GetInt("user_coin"), 12);
    EXPECT_EQ(store->GetInt("sound", -1), 0);
    EXPECT_FALSE(DataManagerExtension::SOUND());
}

// The numbers must come back bit for bit, so the list goes for the ends of the ranges, a value
// beyond 32 bits (1 << 40) and fractions with no exact binary form.
TEST_F(DataManagerTest, WideNumbersRoundTripExactly) {
    for (const int64_t value : {std::numeric_limits<int64_t>::min(), int64_t{-1}, int64_t{0}, int64_t{1} << 40,
                                std::numeric_limits<int64_t>::max()}) {
        DataManager::SetLong("long", value);
        EXPECT_EQ(DataManager::GetLong("long", 7), value);
    }
    for (const double value : {0.1, 1.0 / 3.0, -0.0, 1e300, std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                               std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(value);
        DataManager::SetDouble("double", value);
        const double back = DataManager::GetDouble("double", 7);
        EXPECT_EQ(back, value);
        // -0.0 compares equal to 0.0, so the sign has to be checked on its own.
        EXPECT_EQ(std::signbit(back), std::signbit(value));
    }
    for (const long double value : {0.1L, 1.0L / 3.0L, -2.5L, std::numeric_limits<long double>::min(),
                                    std::numeric_limits<long double>::max()}) {
        SCOPED_TRACE(static_cast<double>(value));
        DataManager::SetDecimal("decimal", value);
        EXPECT_EQ(DataManager::GetDecimal("decimal", 7), value);
    }
    DataManager::SetDouble("nan", std::numeric_limits<double>::quiet_NaN());
    // NaN is unequal even to itself, so it cannot go through the equality check in the loop above.
    EXPECT_TRUE(std::isnan(DataManager::GetDouble("nan")));
}

// A number counts only if the whole text is one. Reading just the front of "12abc" would give 12,
// and the default of 7 shows that this does not happen. Spaces and a leading plus are refused too,
// and so is a number too large for the type: twenty nines exceed the 64-bit maximum of about 9.2 *
// 10^18.
TEST_F(DataManagerTest, NumberTextsThatDoNotParseWhollyGiveTheDefault) {
    // Texts a player's store could hold after a hand edit or another program's write.
    for (const char* text : {"", "12abc", " 12", "12 ", "+5", "1.5", "0x10", "99999999999999999999"}) {
        SCOPED_TRACE(text);
        DataManager::SetString("n", text);
        EXPECT_EQ(DataManager::GetLong("n", 7), 7);
    }
    // 1e99999 is beyond both floating types and must give the default rather than infinity,
    // although a stored infinity does round-trip.
    for (const char* text : {"", "1,5", "1.5.2", "abc", " 1", "1e99999", "--1"}) {
        SCOPED_TRACE(text);
        DataManager::SetString("n", text);
        EXPECT_EQ(DataManager::GetDouble("n", 7.5), 7.5);
        EXPECT_EQ(DataManager::GetDecimal("n", 7.5L), 7.5L);
    }
    // Written with another type: read as the default, like every key.
    DataManager::SetInt("n", 5);
    EXPECT_EQ(DataManager::GetLong("n", 7), 7);
    EXPECT_EQ(DataManager::GetDouble("missing", 7.5), 7.5);
}

TEST_F(DataManagerTest, DatesRoundTripToTheSecondInOneFixedForm) {
    // Fractions of a second are dropped towards the past. In 1969 the count from 1970 is negative,
    // so cutting towards zero would turn 20:17:40.999 into 20:17:41.
    const struct {
        Clock::time_point date;
        const char* text;
    } cases[] = {
        {At(2026, 12, 23, 14, 15, 0) + milliseconds(750), "12/23/2026 14:15:00"},
        {At(1970, 1, 1, 0, 0, 0), "01/01/1970 00:00:00"},
        {At(1969, 7, 20, 20, 17, 40) + milliseconds(999), "07/20/1969 20:17:40"},  // before 1970 still rounds down
        {At(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59"},
        {At(1700, 1, 1, 0, 0, 0), "01/01/1700 00:00:00"},
        {At(2200, 12, 31, 23, 59, 59), "12/31/2200 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DataManager::SetDate("date", c.date);
        EXPECT_EQ(DataManager::GetString("date"), c.text);
        EXPECT_EQ(DataManager::GetDate("date"), floor<seconds>(c.date));
    }
}

TEST_F(DataManagerTest, MissingOrMalformedDatesGiveNowOrTheDefault) {
    const Clock::time_point fallback = At(2000, 1, 1, 0, 0, 0);
    // Exact equality works because the fake clock still stands at the fixture's time.
    EXPECT_EQ(DataManager::GetDate("missing"), now);
    EXPECT_EQ(DataManager::GetDate("missing", fallback), fallback);
    // The texts cover impossible months, days and times, 29 February in a common year, years
    // outside the accepted range, missing seconds, other date orders, a sign in place of a digit,
    // and trailing characters.
    for (const char* text : {"", "13/01/2026 00:00:00", "00/10/2026 00:00:00", "02/29/2025 00:00:00",
                             "04/31/2026 00:00:00", "01/01/0001 00:00:00", "12/31/9999 23:59:59", "12/23/2026 24:00:00",
                             "12/23/2026 14:60:00", "12/23/2026 14:15:60", "12/23/2026 14:15", "2026-12-23 14:15:00",
                             "1x/23/2026 14:15:00", "+1/23/2026 14:15:00", "12/23/2026 14:15:00Z",
                             "23.12.2026 14:15:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DataManager::StringToDateTime(text).has_value());
        DataManager::SetString("date", text);
        EXPECT_EQ(DataManager::GetDate("date"), now);
        EXPECT_EQ(DataManager::GetDate("date", fallback), fallback);
    }
}

// A composite value of the kind DataManager keeps as one text.
struct Outfit {
    int hat = 0;
    std::string colour;

    // Joins the two fields with the separator: hat 3 and "red" become "3#red". A negative hat
    // would not read back, because FromText accepts digits only.
    std::string ToText() const { return std::to_string(hat) + DataManager::SPLIT_CHAR + colour; }
    static std::optional<Outfit> FromText(std::string_view text) {
        // Splits at the first separator, so a colour may itself contain one.
        const size_t split = text.find(DataManager::SPLIT_STRING);
        // A separator at position 0 means there is no number; without this check "#red" would read
        // as hat 0.
        if (split == std::string_view::npos || split == 0) return std::nullopt;
        int hat = 0;
        for (const char c : text.substr(0, split)) {
            if (c < '0' || c > '9') return std::nullopt;
            // Builds the number digit by digit: "12" gives 1, then 1 * 10 + 2 = 12.
            hat = hat * 10 + (c - '0');
        }
        return Outfit{hat, std::string(text.substr(split + 1))};
    }
    friend bool operator==(const Outfit&, const Outfit&) = default;
};

// SetObject stores what ToText returns and GetObject hands the text to FromText, so a missing key
// and an unreadable text both end as an empty optional.
TEST_F(DataManagerTest, ObjectsRoundTripThroughTheirText) {
    DataManager::SetObject("outfit", Outfit{3, "red"});
    EXPECT_EQ(DataManager::GetString("outfit"), "3#red");
    EXPECT_EQ(DataManager::GetObject<Outfit>("outfit"), (Outfit{3, "red"}));
    EXPECT_FALSE(DataManager::GetObject<Outfit>("missing").has_value());
    DataManager::SetString("outfit", "no separator");
    EXPECT_FALSE(DataManager::GetObject<Outfit>("outfit").has_value());
}

TEST(DataManager, WorksWithNoWorldRunning) {
    // The test means nothing if an earlier one left a world running, so it stops here in that
    // case.
    ASSERT_FALSE(eng::World::HasCurrent());
    DataManager::SetLong("early", 5);
    EXPECT_EQ(DataManager::GetLong("early"), 5);
    // No fixture world takes this entry away with it, so it is deleted by hand.
    DataManager::DeleteAllData();
}

}  // namespace
