// MyCurrancy::Coin: an amount of currency as an exact Decimal, with in-place arithmetic
// that also returns the coin (coin.Add(5).Multiplay(2)). Floats and doubles enter through
// the decimal conversion (7 and 15 significant digits). A result beyond the decimal range
// throws DecimalOverflow and leaves the coin as it was. No game flow uses it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/economy/Decimal.h"

namespace MyCurrancy {

class Coin {
public:
    Coin() = default;
    explicit Coin(const Decimal& value) : m_value(value) {}
    explicit Coin(int64_t value) : m_value(value) {}
    explicit Coin(int32_t value) : m_value(value) {}
    explicit Coin(double value) : m_value(Decimal::FromDouble(value)) {}

    const Decimal& Value() const { return m_value; }

    Coin& Add(float value) { return Set(m_value + Decimal::FromFloat(value)); }
    Coin& Add(double value) { return Set(m_value + Decimal::FromDouble(value)); }
    Coin& Add(int32_t value) { return Set(m_value + Decimal(value)); }
    Coin& Add(int64_t value) { return Set(m_value + Decimal(value)); }
    Coin& Add(const Decimal& value) { return Set(m_value + value); }
    Coin& Add(const Coin& value) { return Set(m_value + value.m_value); }

    Coin& Subtract(double value) { return Set(m_value - Decimal::FromDouble(value)); }
    Coin& Subtract(float value) { return Set(m_value - Decimal::FromFloat(value)); }
    Coin& Subtract(int32_t value) { return Set(m_value - Decimal(value)); }
    Coin& Subtract(int64_t value) { return Set(m_value - Decimal(value)); }
    Coin& Subtract(const Decimal& value) { return Set(m_value - value); }
    Coin& Subtract(const Coin& value) { return Set(m_value - value.m_value); }

    Coin& Multiplay(int32_t value) { return Set(m_value * Decimal(value)); }
    Coin& Multiplay(float value) { return Set(m_value * Decimal::FromFloat(value)); }
    Coin& Multiplay(int64_t value) { return Set(m_value * Decimal(value)); }
    Coin& Multiplay(const Decimal& value) { return Set(m_value * value); }
    Coin& Multiplay(const Coin& value) { return Set(m_value * value.m_value); }

    int CompareTo(const Coin& other) const { return m_value.Compare(other.m_value); }
    int CompareTo(const Decimal& other) const { return m_value.Compare(other); }
    bool Equals(const Coin& other) const { return m_value == other.m_value; }
    size_t GetHashCode() const { return m_value.Hash(); }
    std::string ToString() const { return m_value.ToString(); }
    // The short form of the currency screens: "12.35k".
    std::string ToStringInCurrancy() const;
    // Up to two fraction digits and a percent sign; the value is not multiplied by 100.
    std::string ToPercentage() const;

    friend Coin operator+(const Coin& a, const Coin& b) { return Coin(a.m_value + b.m_value); }
    friend Coin operator-(const Coin& a, const Coin& b) { return Coin(a.m_value - b.m_value); }
    friend bool operator==(const Coin& a, const Coin& b) { return a.m_value == b.m_value; }
    friend bool operator<=(const Coin& a, const Coin& b) { return a.m_value <= b.m_value; }
    friend bool operator>=(const Coin& a, const Coin& b) { return a.m_value >= b.m_value; }

private:
    Coin& Set(const Decimal& value) {
        m_value = value;
        return *this;
    }

    Decimal m_value;
};

}  // namespace MyCurrancy
