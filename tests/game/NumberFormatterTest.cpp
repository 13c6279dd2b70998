/*
 * Checks how numbers become text, both in the short form with suffixes and as plain decimals. A
 * float first becomes a DecimalNumber, which holds its decimal digits; FormatDecimal prints it
 * with a limit on fraction digits, and Compare orders two of them. The cases gather around
 * rounding, suffix changes and the ends of the float range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <tuple>

#include "TestWorld.h"
#include "game/economy/DecimalText.h"
#include "game/economy/NumberFormatter.h"

// Suffixes start at 10000 and at most two decimals are kept, without trailing zeros. Rounding can
// carry into the next suffix: 999999 would be 1000k and so becomes 1M.
TEST(NumberFormatter, ShortNotation) {
    TestWorld t;
    const NumberFormatter& f = *NumberFormatter::Instance();
    const std::pair<int, const char*> ints[] = {
        {0, "0"},           {9999, "9999"},      {10000, "10k"},      {12500, "12.5k"},  {999499, "999.5k"},
        {999999, "1M"},     {1000000, "1M"},     {1500000, "1.5M"},   {-5, "-5"},        {INT_MAX, "2.15B"},
        {123456789, "123.46M"},
    };
    for (auto [v, text] : ints) EXPECT_EQ(f.FormatEveryThirdPower(v), text) << v;

    const std::pair<float, const char*> floats[] = {
        {2500.0f, "2500"}, {25000.0f, "25k"}, {12.345f, "12.35"}, {0.5f, "0.5"}, {9999.7f, "9999.7"}, {1e15f, "1Q"},
    };
    for (auto [v, text] : floats) EXPECT_EQ(f.FormatEveryThirdPower(v, false), text) << v;
    // The flag cuts the fraction off and doesn't round, so 9999.7 stays below 10000.
    EXPECT_EQ(f.FormatEveryThirdPower(9999.7f, true), "9999");
}

// Every float prints, from the smallest subnormal to the largest, without leaving the
// integer range the digits are kept in.
TEST(NumberFormatter, EveryFloatHasItsDigits) {
    // The expected text is the short decimal form, 34028235 followed by zeros, not the float's
    // exact binary value.
    const float max = std::numeric_limits<float>::max();
    const std::tuple<float, int, const char*> decimals[] = {
        {1.4e-45f, 2, "0"},
        {std::numeric_limits<float>::denorm_min(), 60, "0.000000000000000000000000000000000000000000001"},
        {5e-10f, 2, "0"},
        {0.005f, 2, "0.01"},
        {-0.005f, 2, "-0.01"},
        {3e38f, 9, "300000000000000000000000000000000000000"},
        {max, 0, "340282350000000000000000000000000000000"},
        {-max, 2, "-340282350000000000000000000000000000000"},
        {1e20f, 2, "100000000000000000000"},
        {std::numeric_limits<float>::quiet_NaN(), 2, "0"},
    };
    for (const auto& [v, fraction, text] : decimals) EXPECT_EQ(FormatDecimal(DecimalNumber::FromFloat(v), fraction), text) << v;
    EXPECT_EQ(FormatDecimal(DecimalNumber::FromFloat(1.5e10f), 0, true), "15,000,000,000");

    TestWorld t;
    const NumberFormatter& f = *NumberFormatter::Instance();
    EXPECT_EQ(f.FormatEveryThirdPower(-1.98e24f, true), "-1980000000000000000000000");
    EXPECT_EQ(f.FormatEveryThirdPower(-max, true), "-340282350000000000000000000000000000000");
    // 340.28 times ten to the 36th.
    EXPECT_EQ(f.FormatEveryThirdPower(max, false), "340.28UDc");

    // Comparing numbers whose scales lie far apart.
    const std::tuple<float, float, int> order[] = {
        {max, 1.4e-45f, 1}, {1.4e-45f, max, -1}, {-max, -1.0f, -1}, {1e20f, 1e20f, 0}, {0.0f, -1e-30f, 1}, {2.5f, 2.5f, 0},
    };
    for (const auto& [a, b, sign] : order)
        EXPECT_EQ(DecimalNumber::FromFloat(a).Compare(DecimalNumber::FromFloat(b)), sign) << a << " vs " << b;
}
