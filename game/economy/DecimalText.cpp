#include "game/economy/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// Decimal digits of v, at least `minDigits` of them.
std::string DigitsOf(UInt128 v, size_t minDigits = 1) {
    std::string reversed;
    do {
        reversed.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v > 0 || reversed.size() < minDigits);
    return std::string(reversed.rbegin(), reversed.rend());
}

// "1234567" -> "1,234,567".
std::string GroupThousands(const std::string& digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

// Digits of |mantissa| before the point: where the leading digit sits, for comparing magnitudes.
int LeadingPower(UInt128 magnitude, int scale) { return static_cast<int>(DigitsOf(magnitude).size()) - scale; }

UInt128 Magnitude(Int128 v) { return v < 0 ? static_cast<UInt128>(0) - static_cast<UInt128>(v) : static_cast<UInt128>(v); }

}  // namespace

DecimalNumber DecimalNumber::FromFloat(float v) {
    if (!std::isfinite(v)) return {};
    // Shortest scientific form: "-d.dddddddde+XX", never more than 9 digits.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    if (ec != std::errc()) return {};
    DecimalNumber d;
    bool negative = false, fraction = false;
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '-') {
            negative = true;
        } else if (*p == '.') {
            fraction = true;
        } else {
            d.mantissa = d.mantissa * 10 + (*p - '0');
            if (fraction) ++d.scale;
        }
    }
    int exponent = 0;
    if (p != end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    d.scale -= exponent;
    if (negative) d.mantissa = -d.mantissa;
    return d;
}

int DecimalNumber::Compare(const DecimalNumber& other) const {
    if ((mantissa < 0) != (other.mantissa < 0)) return mantissa < 0 ? -1 : 1;
    const int sign = mantissa < 0 ? -1 : 1;
    UInt128 a = Magnitude(mantissa), b = Magnitude(other.mantissa);
    if (a == 0 || b == 0) return a == b ? 0 : (a == 0 ? -sign : sign);
    // Leading digits at different powers of ten decide at once; at the same power, bringing
    // both to the finer scale adds at most as many digits as the shorter lacks, so it fits.
    const int powerA = LeadingPower(a, scale), powerB = LeadingPower(b, other.scale);
    if (powerA != powerB) return powerA < powerB ? -sign : sign;
    for (int s = scale; s < other.scale; ++s) a *= 10;
    for (int s = other.scale; s < scale; ++s) b *= 10;
    return a < b ? -sign : (a > b ? sign : 0);
}

std::string FormatDecimal(const DecimalNumber& value, int maxFraction, bool groupThousands) {
    const bool negative = value.mantissa < 0;
    UInt128 m = Magnitude(value.mantissa);
    int scale = value.scale;
    if (scale > maxFraction) {
        // Round half away from zero at maxFraction digits: only the first digit cut off decides.
        UInt128 firstCut = 0;
        while (scale > maxFraction) {
            firstCut = m % 10;
            m /= 10;
            --scale;
            if (m == 0 && scale > maxFraction) {  // every digit left to cut is a zero
                firstCut = 0;
                scale = maxFraction;
            }
        }
        if (firstCut >= 5) ++m;
    }
    while (scale > 0 && m % 10 == 0) {  // trailing zeros are optional digits
        m /= 10;
        --scale;
    }
    std::string digits = DigitsOf(m, static_cast<size_t>(scale > 0 ? scale + 1 : 1));
    if (scale < 0 && m != 0) digits.append(static_cast<size_t>(-scale), '0');
    const size_t whole = digits.size() - static_cast<size_t>(scale > 0 ? scale : 0);
    std::string out = (negative && m != 0) ? "-" : "";
    out += groupThousands ? GroupThousands(digits.substr(0, whole)) : digits.substr(0, whole);
    if (scale > 0) out.append(".").append(digits, whole);
    return out;
}
