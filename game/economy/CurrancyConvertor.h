// MyCurrancy::CurrancyConvertor: amounts from magnitude names, and the short currency form
// of an amount ("12.35k", "123.5k", "9,999").
#pragma once

#include <cstdint>
#include <string>

#include "game/economy/Coin.h"

namespace MyCurrancy {

enum class CurrancyDigits : int32_t {
    ONE = 1,
    TEN,
    HUNDRED,
    THOUSAND,
    MILLION,
    BILLION,
    TRILLION,
    QUADRILLION,
    QUINTILLION,
    SEXTILLION,
    SEPTILLION,
    OCTILLION,
    NONILLION,
    DECILLION,
    UNDECILLION,
    DUODECILLION,
    TREDECILLION,
    QUATTUORDECILLION,
    QUINDECILLION,
    SEXDECILLION,
    SEPTENDECILLION,
    OCTODECILLION,
    NOVEDECILLION,
    VIGINTILLION,
};

class CurrancyConvertor {
public:
    // `value` (through the decimal conversion of a float) times the magnitude: TEN 10 up to
    // UNDECILLION 10^36; ONE and values that name no magnitude leave it as it is. Throws
    // DecimalOverflow for the names above UNDECILLION and for a product beyond the range.
    static Coin CurrancyFrom(CurrancyDigits currancyDigits, float value);

    static std::string ToCurrencyFormat(int64_t value) { return FormatNumberCurrency(Decimal(value)); }
    static std::string ToCurrencyFormat(int32_t value) { return FormatNumberCurrency(Decimal(value)); }
    static std::string ToCurrencyFormat(const Decimal& value) { return FormatNumberCurrency(value); }
    // Below 10^4 a whole number with group separators; from there in thousands (k),
    // millions (M), billions (B), trillions (T), quadrillions (Q), quintillions (QU) and
    // sextillions (SX), with two fraction digits for one or two whole digits and one for
    // three. Rounded half away from zero.
    static std::string FormatNumberCurrency(const Decimal& num);
};

}  // namespace MyCurrancy
