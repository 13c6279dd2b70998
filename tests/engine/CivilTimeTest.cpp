// CivilTime: the one split of a wall time into calendar fields and the join back, which the
// store's dates, the ISO text of the logs and file stamps all stand on.
#include <gtest/gtest.h>

#include "engine/core/CivilTime.h"

using namespace std::chrono;

TEST(CivilTime, SplitAndJoinAgreeAndOnlyRealTimesJoin) {
    const struct {
        eng::CivilTime t;
        bool real;
    } cases[] = {
        {{2024, 2, 29, 23, 59, 59, 999}, true},  // a leap day's last millisecond
        {{1969, 12, 31, 12, 0, 0, 5}, true},     // before the clock's epoch
        {{2023, 2, 29, 0, 0, 0, 0}, false},
        {{2024, 13, 1, 0, 0, 0, 0}, false},
        {{2024, 4, 31, 0, 0, 0, 0}, false},
        {{2024, 1, 1, 24, 0, 0, 0}, false},
        {{2024, 1, 1, 0, 60, 0, 0}, false},
        {{2024, 1, 1, 0, 0, 0, 1000}, false},
        {{9999, 1, 1, 0, 0, 0, 0}, false},  // past what a nanosecond clock holds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.t.year) + "-" + std::to_string(c.t.month) + "-" + std::to_string(c.t.day));
        const std::optional<eng::WallTime> joined = eng::JoinUtc(c.t);
        ASSERT_EQ(joined.has_value(), c.real);
        if (!joined) continue;
        const eng::CivilTime back = eng::SplitUtc(*joined);
        EXPECT_EQ(std::tie(back.year, back.month, back.day, back.hour, back.minute, back.second, back.millisecond),
                  std::tie(c.t.year, c.t.month, c.t.day, c.t.hour, c.t.minute, c.t.second, c.t.millisecond));
    }
    EXPECT_EQ(eng::SplitUtc(eng::WallTime{} + microseconds(1999)).millisecond, 1);  // finer is dropped
}

TEST(CivilTime, DigitsAreReadOnlyWhenAllArePresent) {
    EXPECT_EQ(eng::ReadDigits("x2024y", 1, 4), 2024);
    EXPECT_EQ(eng::ReadDigits("20a4", 0, 4), std::nullopt);
    EXPECT_EQ(eng::ReadDigits("202", 0, 4), std::nullopt);
    EXPECT_EQ(eng::ReadDigits("202", 5, 1), std::nullopt);
}
