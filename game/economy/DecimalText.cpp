#include "game/economy/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

Int128 PowerOfTen(int n) {
    Int128 p = 1;
    for (int i = 0; i < n; ++i) p *= 10;
    return p;
}

// Decimal digits of v, at least `minDigits` of them, with a comma every three if asked.
std::string DigitsOf(UInt128 v, size_t minDigits = 1, bool group = false) {
    std::string reversed;
    size_t count = 0;
    do {
        if (group && count > 0 && count % 3 == 0) reversed.push_back(',');
        reversed.push_back(static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
        ++count;
    } while (v > 0 || count < minDigits);
    return std::string(reversed.rbegin(), reversed.rend());
}

}  // namespace

DecimalNumber DecimalNumber::FromFloat(float v) {
    if (!std::isfinite(v)) return {};
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return {};
    DecimalNumber d;
    bool negative = false, fraction = false;
    for (const char* p = buf; p != end; ++p) {
        if (*p == '-') {
            negative = true;
        } else if (*p == '.') {
            fraction = true;
        } else {
            d.mantissa = d.mantissa * 10 + (*p - '0');
            if (fraction) ++d.scale;
        }
    }
    if (negative) d.mantissa = -d.mantissa;
    return d;
}

int DecimalNumber::Compare(const DecimalNumber& other) const {
    // Bring both to the larger scale; game amounts are far from the 128-bit limit.
    const int s = scale > other.scale ? scale : other.scale;
    const Int128 a = mantissa * PowerOfTen(s - scale);
    const Int128 b = other.mantissa * PowerOfTen(s - other.scale);
    return a < b ? -1 : (a > b ? 1 : 0);
}

std::string FormatDecimal(const DecimalNumber& value, int maxFraction, bool groupThousands) {
    const bool negative = value.mantissa < 0;
    UInt128 m = static_cast<UInt128>(negative ? -value.mantissa : value.mantissa);
    int scale = value.scale;
    if (scale > maxFraction) {  // round half away from zero at maxFraction digits
        const UInt128 cut = static_cast<UInt128>(PowerOfTen(scale - maxFraction));
        const UInt128 rest = m % cut;
        m /= cut;
        if (rest * 2 >= cut) ++m;
        scale = maxFraction;
    }
    while (scale > 0 && m % 10 == 0) {  // trailing zeros are optional digits
        m /= 10;
        --scale;
    }
    const UInt128 unit = static_cast<UInt128>(PowerOfTen(scale));
    std::string out = (negative && m != 0) ? "-" : "";
    out += DigitsOf(m / unit, 1, groupThousands);
    if (scale > 0) out += "." + DigitsOf(m % unit, static_cast<size_t>(scale));
    return out;
}
