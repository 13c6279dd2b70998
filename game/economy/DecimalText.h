// DecimalText: prints numbers the way the game's number patterns do ("0.##", "0.#", "#,0"):
// digits are rounded half away from zero on the number's exact decimal digits, so 12.345
// shows as 12.35 and a float prints from its shortest exact-looking form (999.499 stays
// 999.499 and not 999.4990234).
#pragma once

#include <cstdint>
#include <string>

// 128-bit integers (a compiler extension; pedantic mode needs it spelled out).
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

// A decimal number as an integer mantissa and a power-of-ten scale: mantissa / 10^scale. The
// scale may be negative (3.4e38 is 34 with scale -37), so every float has one.
struct DecimalNumber {
    Int128 mantissa = 0;
    int scale = 0;

    static DecimalNumber FromInt(int64_t v) { return {v, 0}; }
    // The shortest decimal that reads back as the same float (at most 9 digits); 0 for
    // not-a-number and the infinities.
    static DecimalNumber FromFloat(float v);
    // Divides by 10^power exactly.
    DecimalNumber DividedByPowerOfTen(int power) const { return {mantissa, scale + power}; }
    int Compare(const DecimalNumber& other) const;
};

// At most `maxFraction` fraction digits, trailing zeros dropped ("0.##" is 2, "0.#" is 1).
std::string FormatDecimal(const DecimalNumber& value, int maxFraction, bool groupThousands = false);
