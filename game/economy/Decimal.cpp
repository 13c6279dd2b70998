/*
 * Does decimal arithmetic on a 96-bit mantissa, a scale and a sign, the value being the mantissa
 * divided by ten to the scale. Sums, products and parsed numbers are worked out in a 256-bit Wide,
 * then DecimalBuilder::Make rounds them into range or throws. Equal amounts may have different
 * scales, so comparing and hashing first bring them to a common form.
 */
#include "game/economy/Decimal.h"

#include <charconv>
#include <cmath>
#include <iterator>

namespace {

constexpr int kMaxScale = 28;

// A 256-bit whole number, wide enough for a 96-bit mantissa brought to scale 28 (another
// 94 bits) and for the product of two mantissas (192 bits).
struct Wide {
    uint64_t w[4] = {0, 0, 0, 0};  // least significant first

    static Wide From(UInt128 v) {
        Wide r;
        r.w[0] = static_cast<uint64_t>(v);
        r.w[1] = static_cast<uint64_t>(v >> 64);
        return r;
    }
    bool IsZero() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    bool FitsIn96Bits() const { return w[3] == 0 && w[2] == 0 && (w[1] >> 32) == 0; }
    UInt128 Low128() const { return (static_cast<UInt128>(w[1]) << 64) | w[0]; }
    bool IsOdd() const { return (w[0] & 1) != 0; }

    // Multiplies limb by limb: the low half of each 128-bit product stays and the high half is
    // carried on. A carry out of the top limb is dropped, so the result is right only below 2^256.
    void MultiplyBy(uint64_t m) {
        UInt128 carry = 0;
        for (uint64_t& limb : w) {
            const UInt128 p = static_cast<UInt128>(limb) * m + carry;
            limb = static_cast<uint64_t>(p);
            carry = p >> 64;
        }
    }
    void MultiplyByPowerOfTen(int power) {
        for (int i = 0; i < power; ++i) MultiplyBy(10);
    }
    // Divides in place; returns the remainder.
    uint64_t DivideBy(uint64_t d) {
        // Long division from the top limb down. The rest is smaller than d, so each quotient fits
        // in 64 bits.
        UInt128 rest = 0;
        for (int i = 3; i >= 0; --i) {
            const UInt128 cur = (rest << 64) | w[i];
            w[i] = static_cast<uint64_t>(cur / d);
            rest = cur % d;
        }
        return static_cast<uint64_t>(rest);
    }
    void Add(const Wide& o) {
        UInt128 carry = 0;
        for (int i = 0; i < 4; ++i) {
            const UInt128 s = static_cast<UInt128>(w[i]) + o.w[i] + carry;
            w[i] = static_cast<uint64_t>(s);
            carry = s >> 64;
        }
    }
    void Subtract(const Wide& o) {  // *this >= o
        uint64_t borrow = 0;
        for (int i = 0; i < 4; ++i) {
            const uint64_t a = w[i], b = o.w[i];
            w[i] = a - b - borrow;
            // Equal limbs with a borrow coming in also wrap, so the borrow has to be passed on.
            borrow = (a < b || (a == b && borrow)) ? 1 : 0;
        }
    }
    static Wide Product(UInt128 a, UInt128 b) {
        const uint64_t x[2] = {static_cast<uint64_t>(a), static_cast<uint64_t>(a >> 64)};
        const uint64_t y[2] = {static_cast<uint64_t>(b), static_cast<uint64_t>(b >> 64)};
        Wide r;
        for (int i = 0; i < 2; ++i) {
            UInt128 carry = 0;
            for (int j = 0; j < 2; ++j) {
                // Cannot overflow: the largest product plus two full limbs is exactly 2^128 - 1.
                const UInt128 p = static_cast<UInt128>(x[i]) * y[j] + r.w[i + j] + carry;
                r.w[i + j] = static_cast<uint64_t>(p);
                carry = p >> 64;
            }
            r.w[i + 2] += static_cast<uint64_t>(carry);
        }
        return r;
    }
};

int CompareWide(const Wide& a, const Wide& b) {
    for (int i = 3; i >= 0; --i)
        if (a.w[i] != b.w[i]) return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

}  // namespace

// Brings an exact result into range: drops digits (rounding half to even) while the scale is
// above 28 or the mantissa needs more than 96 bits, then throws if it still does not fit.
struct DecimalBuilder {
    // With one digit to drop, 25 becomes 2 and 35 becomes 4, as a tie goes to the even neighbour.
    // With two to drop, 251 becomes 3, because the 1 below the 5 shows it is past the tie.
    static Decimal Make(Wide m, int scale, bool negative) {
        int dropped = 0;
        uint64_t lastDigit = 0;
        bool stickyBelow = false;  // some non-zero digit was dropped below `lastDigit`
        for (;;) {
            while (scale > kMaxScale || (!m.FitsIn96Bits() && scale > 0)) {
                // Must run before lastDigit is overwritten, or the digit dropped just before would
                // be forgotten.
                stickyBelow = stickyBelow || lastDigit != 0;
                lastDigit = m.DivideBy(10);
                --scale;
                ++dropped;
            }
            if (dropped > 0 && (lastDigit > 5 || (lastDigit == 5 && (stickyBelow || m.IsOdd())))) {
                m.Add(Wide::From(1));
                lastDigit = 0;
                stickyBelow = false;
                // Cleared so that the next pass does not round for the same digits twice.
                dropped = 0;
                continue;  // rounding up may have made it one digit too long again
            }
            break;
        }
        // By now the scale is 0, so there are no fraction digits left to give up.
        if (!m.FitsIn96Bits()) throw DecimalOverflow("decimal value out of range");
        Decimal d;
        d.mantissa_ = m.Low128();
        d.scale_ = scale;
        // A negative result that rounds to zero loses its sign, which Compare relies on.
        d.negative_ = negative && d.mantissa_ != 0;
        return d;
    }
    // The mantissa of d rewritten for a larger scale: 1.5 is 15 at scale 1 and 1500 at scale 3.
    // The scale asked for must not be below d's own, since digits are only added.
    static Wide Aligned(const Decimal& d, int scale) {
        Wide m = Wide::From(d.mantissa_);
        m.MultiplyByPowerOfTen(scale - d.scale_);
        return m;
    }
    // Subtracting is adding with b's sign turned. For 1.5 - 2.25 the mantissas become 150 and 225
    // at scale 2; the signs then differ, so the smaller is taken from the larger and the larger
    // one's sign is kept, giving -0.75.
    static Decimal Sum(const Decimal& a, const Decimal& b, bool negateB) {
        const int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
        Wide x = Aligned(a, scale), y = Aligned(b, scale);
        const bool bNegative = b.negative_ != negateB;
        if (a.negative_ == bNegative) {
            x.Add(y);
            return Make(x, scale, a.negative_);
        }
        if (CompareWide(x, y) >= 0) {
            x.Subtract(y);
            return Make(x, scale, a.negative_);
        }
        y.Subtract(x);
        return Make(y, scale, bNegative);
    }
};

// Widened to 128 bits before negating, because the lowest int64_t has no positive counterpart in
// 64 bits.
Decimal::Decimal(int64_t value)
    : mantissa_(value < 0 ? static_cast<UInt128>(-static_cast<Int128>(value)) : static_cast<UInt128>(value)), negative_(value < 0) {}

// Collects the digits without their point, then sets the scale from the fraction digits and the
// exponent. "1.23450000000000e+03" has 14 fraction digits and exponent 3, so the scale is 11, and
// stripping zeros leaves 12345 at scale 1.
Decimal Decimal::FromDigits(const char* text, const char* end) {
    // "-d.ddde+XX" as std::to_chars writes it in scientific form.
    bool negative = false;
    if (text != end && *text == '-') {
        negative = true;
        ++text;
    }
    UInt128 digits = 0;
    int fractionDigits = 0;
    bool fraction = false;
    for (; text != end && *text != 'e'; ++text) {
        if (*text == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + static_cast<UInt128>(*text - '0');
        if (fraction) ++fractionDigits;
    }
    int exponent = 0;
    // std::from_chars does not accept a leading plus, so it is stepped over; a minus is left for
    // it to read.
    if (text != end) std::from_chars(text + 1 + (text[1] == '+' ? 1 : 0), end, exponent);
    int scale = fractionDigits - exponent;
    Wide m = Wide::From(digits);
    if (scale < 0) {
        // Stops hopelessly large exponents before the multiplication could outgrow the 256 bits.
        if (-scale > 40) throw DecimalOverflow("decimal value out of range");
        m.MultiplyByPowerOfTen(-scale);
        scale = 0;
    }
    Decimal d = DecimalBuilder::Make(m, scale, negative);
    // Gives parsed numbers their shortest form; zero ends at scale 0.
    while (d.scale_ > 0 && d.mantissa_ % 10 == 0) {
        d.mantissa_ /= 10;
        --d.scale_;
    }
    return d;
}

Decimal Decimal::FromDouble(double value) {
    // Infinity and NaN are refused here because their text has no digits for FromDigits to read.
    if (!std::isfinite(value)) throw DecimalOverflow("not a finite number");
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14).ptr;
    return FromDigits(text, end);
}

Decimal Decimal::FromFloat(float value) {
    if (!std::isfinite(value)) throw DecimalOverflow("not a finite number");
    char text[64];
    // Formatted as a float, so 0.1f gives 0.1; widened to double with 15 digits it would give
    // 0.100000001490116.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6).ptr;
    return FromDigits(text, end);
}

Decimal Decimal::MaxValue() {
    Decimal d;
    d.mantissa_ = (static_cast<UInt128>(1) << 96) - 1;
    return d;
}

Decimal Decimal::operator+(const Decimal& other) const { return DecimalBuilder::Sum(*this, other, false); }
Decimal Decimal::operator-(const Decimal& other) const { return DecimalBuilder::Sum(*this, other, true); }

// Mantissas multiply and scales add: 1.5 * 0.25 is 15 * 25 = 375 at scale 3, or 0.375. The scale
// can reach 56 before Make cuts it back.
Decimal Decimal::operator*(const Decimal& other) const {
    return DecimalBuilder::Make(Wide::Product(mantissa_, other.mantissa_), scale_ + other.scale_, negative_ != other.negative_);
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.negative_ = !negative_ && mantissa_ != 0;
    return d;
}

Decimal Decimal::MultipliedByPowerOfTen(int power) const {
    if (power > 60) {
        if (mantissa_ == 0) return *this;
        throw DecimalOverflow("decimal value out of range");
    }
    Wide m = Wide::From(mantissa_);
    m.MultiplyByPowerOfTen(power);
    return DecimalBuilder::Make(m, scale_, negative_);
}

int Decimal::Compare(const Decimal& other) const {
    if (negative_ != other.negative_) return negative_ ? -1 : 1;  // zero is never negative
    const int scale = scale_ > other.scale_ ? scale_ : other.scale_;
    const int magnitude = CompareWide(DecimalBuilder::Aligned(*this, scale), DecimalBuilder::Aligned(other, scale));
    // Of two negative amounts the one with the larger magnitude is the smaller, so the result is
    // turned round.
    return negative_ ? -magnitude : magnitude;
}

// Strips trailing zeros first, so that 1.5 and 1.50, which compare equal, also hash alike.
size_t Decimal::Hash() const {
    UInt128 m = mantissa_;
    int s = scale_;
    while (s > 0 && m % 10 == 0) {
        m /= 10;
        --s;
    }
    const uint64_t parts[3] = {static_cast<uint64_t>(m), static_cast<uint64_t>(m >> 64),
                               static_cast<uint64_t>(s) | (negative_ ? 1ull << 63 : 0)};
    uint64_t h = 1469598103934665603ull;  // FNV-1a over the normalised parts
    for (const uint64_t p : parts) {
        h ^= p;
        h *= 1099511628211ull;
    }
    return static_cast<size_t>(h);
}

std::string Decimal::ToString() const {
    // Digits from the last, with the point after `scale_` of them and a zero before it.
    char reversed[48];
    size_t n = 0;
    UInt128 m = mantissa_;
    // Runs until at least one digit stands before the point: 5 at scale 2 is written as 5, 0,
    // point, 0, which reads "0.05" once reversed. Trailing zeros of the scale are kept.
    for (int written = 0; m != 0 || written <= scale_; ++written) {
        if (written == scale_ && scale_ > 0) reversed[n++] = '.';
        reversed[n++] = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    if (negative_) reversed[n++] = '-';
    return std::string(std::make_reverse_iterator(reversed + n), std::make_reverse_iterator(reversed));
}

DecimalNumber Decimal::ToDecimalNumber() const {
    // A 96-bit mantissa leaves room for the sign in 128 bits, so negating it cannot overflow.
    const Int128 m = static_cast<Int128>(mantissa_);
    return {negative_ ? -m : m, scale_};
}
