#include "game/economy/NumberFormatter.h"

#include <cmath>

#include "game/economy/DecimalText.h"

std::string NumberFormatter::FormatEveryThirdPower(float target, bool IsInt) const {
    if (target < 10000.0f) {
        // Whole amounts drop their fraction; past the 64-bit range (only large negative
        // amounts get here) the float's own digits are already whole.
        if (IsInt && std::fabs(target) < 9.0e18f) return FormatDecimal(DecimalNumber::FromInt(static_cast<int64_t>(target)), 2);
        if (IsInt) return FormatDecimal(DecimalNumber::FromFloat(std::trunc(target)), 2);
        return FormatDecimal(DecimalNumber::FromFloat(target), 2);
    }
    // Take off thousands while the value would round to 1000 or more; the rounding only
    // decides the suffix, the unrounded value is what is printed.
    float v = target / 1000.0f;
    size_t n = 1;
    while (std::nearbyint(v) >= 1000.0f && n + 1 < shortNotation.size()) {
        v /= 1000.0f;
        ++n;
    }
    return FormatDecimal(DecimalNumber::FromFloat(v), 2) + shortNotation[n];
}
