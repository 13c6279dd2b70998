// The decimal currency: exact arithmetic with the money scale, rounding half to even when
// digits run out, overflow reported and harmless, and the short currency form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/economy/CurrancyConvertor.h"

using MyCurrancy::Coin;
using MyCurrancy::CurrancyConvertor;
using MyCurrancy::CurrancyDigits;

namespace {

// Checks the decimal currency from three sides: the arithmetic of Decimal, the Coin wrapper around
// it, and the texts and magnitudes of CurrancyConvertor. Many results are compared as text,
// because ToString shows the scale while equality ignores it. PowerOfTen supplies exact amounts
// such as 10^21, which no 64-bit integer literal can hold.
Decimal PowerOfTen(int p) { return Decimal(1).MultipliedByPowerOfTen(p); }

}  // namespace

// The short form starts at 10,000. Up to two whole digits keep two fraction digits, three keep
// one, and halves round away from zero: 12.345k gives 12.35k and 1234.5 gives 1,235. The suffix is
// picked before rounding, so 999,999 stays in thousands. SX is the last suffix, and negative
// amounts get none.
TEST(Currancy, FormatNumberCurrency) {
    const std::pair<Decimal, const char*> cases[] = {
        {Decimal(12345), "12.35k"},
        {Decimal(123456), "123.5k"},
        {Decimal(9999), "9,999"},
        {Decimal(0), "0"},
        {Decimal(10000), "10k"},
        {Decimal(999999), "1000k"},  // three whole digits keep one fraction digit
        {Decimal(1000000), "1M"},
        {Decimal(12345678), "12.35M"},
        {Decimal(123456789), "123.5M"},
        {Decimal(int64_t{1000000000}), "1B"},
        {Decimal(int64_t{123456789012345}), "123.5T"},
        {PowerOfTen(15), "1Q"},
        {PowerOfTen(18), "1QU"},
        {PowerOfTen(21), "1SX"},
        {PowerOfTen(23) + PowerOfTen(22), "110SX"},
        {Decimal::MaxValue(), "79228162.5SX"},
        {Decimal(-50000), "-50,000"},
        {Decimal::FromDouble(1234.5), "1,235"},
        {Decimal::FromDouble(12.345), "12"},
    };
    for (const auto& [num, text] : cases) EXPECT_EQ(CurrancyConvertor::FormatNumberCurrency(num), text) << num.ToString();
    EXPECT_EQ(CurrancyConvertor::ToCurrencyFormat(int64_t{1500000}), "1.5M");
    EXPECT_EQ(Coin(12345).ToStringInCurrancy(), "12.35k");
}

TEST(Currancy, ArithmeticIsExactAndKeepsTheScale) {
    EXPECT_EQ(Coin(0.1).Add(0.2).ToString(), "0.3");
    EXPECT_EQ(Coin(1.25).Multiplay(Decimal(2)).ToString(), "2.50");  // scales add up, as money keeps them
    EXPECT_EQ(Coin(1.5).Add(1).ToString(), "2.5");
    EXPECT_EQ(Coin(10).Subtract(0.75f).ToString(), "9.25");
    EXPECT_EQ(Coin(3).Subtract(Coin(5)).ToString(), "-2");
    EXPECT_EQ(Coin(int64_t{7}).Multiplay(int64_t{-3}).ToString(), "-21");
    EXPECT_EQ(Coin(1.0 / 3).ToString(), "0.333333333333333");  // a double gives 15 digits
    EXPECT_EQ(Coin(0).Add(0.1f).ToString(), "0.1");             // a float 7

    // Equal values are equal whatever their scale, and hash alike.
    const Coin a = Coin(1.25).Multiplay(2), b(2.5);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    // A hash container needs this: a value stored as 2.50 must be found again as 2.5.
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_EQ(a.CompareTo(Coin(2.51)), -1);
    EXPECT_EQ(Coin(-1).CompareTo(Decimal(0)), -1);
    EXPECT_TRUE(Coin(2) <= Coin(2.0) && Coin(3) >= Coin(2) && Coin(-0.0) == Coin(0));
    EXPECT_EQ((Coin(5) - Coin(7.5) + Coin(1)).ToString(), "-1.5");
}

TEST(Currancy, DigitsThatDoNotFitRoundHalfToEven) {
    // The double gives 15 threes, so the square needs 30 fraction digits; the dropped 89 rounds
    // the last kept digit up from 8 to 9.
    const Decimal third = Decimal::FromDouble(1.0 / 3);
    EXPECT_EQ((third * third).ToString(), "0.1111111111111108888888888889");  // 30 digits cut to 28
    const Decimal smallest = Decimal::FromDouble(1e-28), half = Decimal::FromDouble(0.5);
    EXPECT_EQ((smallest * half).ToString(), "0.0000000000000000000000000000");  // 0.5 of the last digit: to even 0
    EXPECT_EQ((Decimal(3) * smallest * half).ToString(), "0.0000000000000000000000000002");  // 1.5: to even 2
    // The largest value uses up the whole integer range and leaves no room for a fraction, so 0.4
    // is rounded away.
    EXPECT_EQ((Decimal::MaxValue() + Decimal::FromDouble(0.4)).ToString(), "79228162514264337593543950335");
}

TEST(Currancy, OverflowThrowsAndLeavesTheCoinAsItWas) {
    Coin c(Decimal::MaxValue());
    EXPECT_THROW(c.Add(1), DecimalOverflow);
    // The largest value ends in the odd digit 5, so a tie goes to the even 6, which is out of
    // range.
    EXPECT_THROW(c.Add(0.5), DecimalOverflow);  // rounds up past the top
    EXPECT_THROW(c.Multiplay(2), DecimalOverflow);
    // Three failed operations have run on c by now; a result stored before the range check would
    // show here.
    EXPECT_EQ(c.Value(), Decimal::MaxValue());
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e29})
        EXPECT_THROW(Decimal::FromDouble(bad), DecimalOverflow) << bad;
    EXPECT_EQ((Decimal(0) - Decimal::MaxValue() - Decimal(0)).ToString(), "-79228162514264337593543950335");
}

TEST(Currancy, CurrancyFromMagnitudes) {
    const std::tuple<CurrancyDigits, float, const char*> cases[] = {
        {CurrancyDigits::ONE, 7.25f, "7.25"},
        {CurrancyDigits::TEN, 1.5f, "15.0"},
        {CurrancyDigits::THOUSAND, 2.0f, "2000"},
        {CurrancyDigits::MILLION, 1.5f, "1500000.0"},
        {CurrancyDigits::BILLION, 3.0f, "3000000000"},
        {CurrancyDigits::OCTILLION, 1.0f, "1000000000000000000000000000"},
        {static_cast<CurrancyDigits>(30), 3.0f, "3"},  // names no magnitude
    };
    for (const auto& [digits, value, text] : cases)
        EXPECT_EQ(CurrancyConvertor::CurrancyFrom(digits, value).ToString(), text) << static_cast<int>(digits);
    // 10^30 itself does not fit, but 0.00001 of it is 10^25 and does, so the limit applies to the
    // result here.
    EXPECT_EQ(CurrancyConvertor::CurrancyFrom(CurrancyDigits::NONILLION, 0.00001f).Value(), PowerOfTen(25));
    EXPECT_THROW(CurrancyConvertor::CurrancyFrom(CurrancyDigits::NONILLION, 1.0f), DecimalOverflow);
    // Zero does not rescue a magnitude this large; it throws although the product would be zero.
    EXPECT_THROW(CurrancyConvertor::CurrancyFrom(CurrancyDigits::DUODECILLION, 0.0f), DecimalOverflow);
}

// The value is taken as a percentage already, not multiplied by 100: 0.256 becomes 0.26%, rounded
// to two digits.
TEST(Currancy, ToPercentage) {
    EXPECT_EQ(Coin(0.256).ToPercentage(), "0.26%");
    EXPECT_EQ(Coin(12).ToPercentage(), "12%");
}
