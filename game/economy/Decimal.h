// Decimal: an exact decimal number for money: a 96-bit whole number with a sign and a
// power-of-ten scale from 0 to 28, worth mantissa / 10^scale (at most about 7.9e28 either
// way). Arithmetic is exact while the result fits; a result with more digits than fit is
// rounded half to even in its last digit, and a result beyond the range throws
// DecimalOverflow and leaves every operand as it was. The scale is kept the way money
// arithmetic keeps it: 1.50 + 1 is 2.50, and prints so.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/economy/DecimalText.h"

class DecimalOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

class Decimal {
public:
    Decimal() = default;
    explicit Decimal(int32_t value) : Decimal(static_cast<int64_t>(value)) {}
    explicit Decimal(int64_t value);
    // Rounded to 15 significant digits (a double) or 7 (a float), trailing zeros dropped.
    // Not-a-number, the infinities and values beyond the range throw DecimalOverflow.
    static Decimal FromDouble(double value);
    static Decimal FromFloat(float value);
    // The largest value, 79228162514264337593543950335.
    static Decimal MaxValue();

    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const;
    Decimal operator*(const Decimal& other) const;
    Decimal operator-() const;
    // Times 10^power exactly (power >= 0).
    Decimal MultipliedByPowerOfTen(int power) const;

    // -1, 0 or 1; 1.5 and 1.50 are equal.
    int Compare(const Decimal& other) const;
    friend bool operator==(const Decimal& a, const Decimal& b) { return a.Compare(b) == 0; }
    friend auto operator<=>(const Decimal& a, const Decimal& b) { return a.Compare(b) <=> 0; }
    // The same for equal values, whatever their scale.
    size_t Hash() const;

    // Every digit of its scale, with "." before the fraction: "-12.50".
    std::string ToString() const;
    // The same number for DecimalText's printing.
    DecimalNumber ToDecimalNumber() const;
    int scale() const { return scale_; }

private:
    friend struct DecimalBuilder;
    static Decimal FromDigits(const char* scientific, const char* end);

    UInt128 mantissa_ = 0;  // below 2^96
    int scale_ = 0;         // 0..28
    bool negative_ = false;  // never set for zero
};
