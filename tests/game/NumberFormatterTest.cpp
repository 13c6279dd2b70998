#include <gtest/gtest.h>

#include <climits>

#include "TestWorld.h"
#include "game/economy/NumberFormatter.h"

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
    EXPECT_EQ(f.FormatEveryThirdPower(9999.7f, true), "9999");
}
