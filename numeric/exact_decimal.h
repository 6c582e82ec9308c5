#pragma once

#include <QString>

#include <gmpxx.h>

namespace sorami {

// An exact rational number for the law basis, where no binary floating
// point may round a value: every input is the exact value of its text and
// every rounding is an explicit step.
class TExact
{
public:
    TExact() = default;
    TExact(long integer) : m_value(integer) {}
    static TExact Fraction(long numerator, long denominator);
    // The exact value of a text that ParseNumber accepts; throws as
    // ParseNumber does for any other text.
    static TExact Parse(const QString &text);

    TExact operator+(const TExact &other) const { return TExact(m_value + other.m_value); }
    TExact operator-(const TExact &other) const { return TExact(m_value - other.m_value); }
    TExact operator*(const TExact &other) const { return TExact(m_value * other.m_value); }
    // other is not zero.
    TExact operator/(const TExact &other) const { return TExact(m_value / other.m_value); }
    TExact &operator+=(const TExact &other)
    {
        m_value += other.m_value;
        return *this;
    }
    bool operator==(const TExact &other) const { return m_value == other.m_value; }
    bool operator!=(const TExact &other) const { return m_value != other.m_value; }
    bool operator<(const TExact &other) const { return m_value < other.m_value; }
    bool operator<=(const TExact &other) const { return m_value <= other.m_value; }
    bool operator>(const TExact &other) const { return m_value > other.m_value; }
    bool operator>=(const TExact &other) const { return m_value >= other.m_value; }

    int Sign() const { return sgn(m_value); }
    // Towards minus and plus infinity, to a multiple of 10^-places.
    TExact Down(int places) const;
    TExact Up(int places) const;

    // The decimal text without trailing zeros ("1.51", "3", "-0.01") when
    // the value has a finite decimal expansion, else "numerator/denominator".
    QString Text() const;
    // The nearest double, for callers that store doubles.
    double ToDouble() const;

private:
    explicit TExact(mpq_class value) : m_value(std::move(value)) { m_value.canonicalize(); }
    mpq_class m_value;
};

inline TExact Min(const TExact &a, const TExact &b)
{
    return b < a ? b : a;
}

inline TExact Max(const TExact &a, const TExact &b)
{
    return a < b ? b : a;
}

// Hundredths: what the law basis rounds areas to.
inline TExact Down2(const TExact &x)
{
    return x.Down(2);
}

inline TExact Up2(const TExact &x)
{
    return x.Up(2);
}

} // namespace sorami
