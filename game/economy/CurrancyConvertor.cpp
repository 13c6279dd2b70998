/*
 * Scales an amount by a named magnitude and shortens an amount for display. Both move the decimal
 * point on exact decimals, and the short form comes from the first table row the amount reaches.
 */
#include "game/economy/CurrancyConvertor.h"

namespace MyCurrancy {

namespace {

// Both atLeast and divideBy are exponents of ten. 12,345 reaches 10^4 but not 10^5, so the row {4,
// 3, 2} applies: 12.345 rounds to "12.35k".
struct Step {
    int atLeast;  // power of ten the amount must reach
    int divideBy;
    int fractionDigits;
    const char* suffix;
};

// First row the amount reaches wins.
constexpr Step kSteps[] = {
    {23, 21, 1, "SX"}, {21, 21, 2, "SX"}, {20, 18, 1, "QU"}, {18, 18, 2, "QU"}, {17, 15, 1, "Q"},
    {15, 15, 2, "Q"},  {14, 12, 1, "T"},  {12, 12, 2, "T"},  {11, 9, 1, "B"},   {9, 9, 2, "B"},
    {8, 6, 1, "M"},    {6, 6, 2, "M"},    {5, 3, 1, "k"},    {4, 3, 2, "k"},
};

}  // namespace

Coin CurrancyConvertor::CurrancyFrom(CurrancyDigits currancyDigits, float value) {
    const Decimal amount = Decimal::FromFloat(value);
    const int digits = static_cast<int>(currancyDigits);
    if (digits < 2 || digits > 24) return Coin(amount);
    if (digits > static_cast<int>(CurrancyDigits::UNDECILLION)) throw DecimalOverflow("no magnitude above UNDECILLION");
    // TEN 10^1, HUNDRED 10^2, THOUSAND 10^3, then three more zeros per name.
    const int power = digits <= 4 ? digits - 1 : 6 + 3 * (digits - static_cast<int>(CurrancyDigits::MILLION));
    // BILLION is 6, one past MILLION, so its power is 6 + 3 = 9.
    return Coin(amount.MultipliedByPowerOfTen(power));
}

std::string CurrancyConvertor::FormatNumberCurrency(const Decimal& num) {
    for (const Step& step : kSteps)
        if (num >= Decimal(1).MultipliedByPowerOfTen(step.atLeast))
            return FormatDecimal(num.ToDecimalNumber().DividedByPowerOfTen(step.divideBy), step.fractionDigits) + step.suffix;
    // Negative amounts reach no row either, so they are written out in full.
    return FormatDecimal(num.ToDecimalNumber(), 0, /*groupThousands=*/true);
}

}  // namespace MyCurrancy
