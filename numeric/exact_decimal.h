#pragma once

#include <QString>

#include <gmpxx.h>

#include <cstdint>
#include <memory>

namespace sorami {

// An exact rational number for the law basis, where no binary floating
// point may round a value: every input is the exact value of its text and
// every rounding is an explicit step.
//
// A value whose numerator and denominator fit in 64 bits (every area,
// distance and ratio of a real room) is held inline and computed with
// overflow-checked integer steps; any other value, and any step that would
// overflow, is GMP's. Both give the same exact results.
class TExact
{
public:
    TExact() = default;
    TExact(long integer) : m_num(integer)
    {
        if (integer == kMinInline)
            m_big = Big(mpq_class(integer));
    }
    TExact(int integer) : m_num(integer) {}
    // A double would be cut to a whole number without a word; the exact
    // value of a stored double is never what the law basis means.
    TExact(double) = delete;
    TExact(const TExact &other) : m_num(other.m_num), m_den(other.m_den)
    {
        if (other.m_big)
            m_big = std::make_unique<mpq_class>(*other.m_big);
    }
    TExact(TExact &&) noexcept = default;
    TExact &operator=(const TExact &other)
    {
        if (this != &other)
            *this = TExact(other);
        return *this;
    }
    TExact &operator=(TExact &&) noexcept = default;
    ~TExact() = default;

    static TExact Fraction(long numerator, long denominator);
    // The exact value of a text that ParseNumber accepts; throws as
    // ParseNumber does for any other text (beyond the double range
    // included). It reads the text with a scanner of its own, in
    // ParseNumber's grammar: blanks (U+0020), an optional sign, ASCII
    // digits with at most one ".", an optional exponent (E or e, an
    // optional sign, digits), blanks; fuzz_exact_decimal holds the two to
    // the same texts and messages. Where the classic double of a text is
    // its value rounded to 64 significant bits and then to a double, this
    // is the value itself.
    //
    // It also refuses a value of more than 4000 places after the point
    // (trailing zeros do not count: "1.5000…" is 1.5), though ParseNumber
    // reads it as a double ("1e-4001" as 0): "1.00…01" with 4001 places, a
    // fraction of a million digits, and any exponent below -4000 that the
    // digits do not bring back, such as "0.5e-99999999999999999999" (an
    // exponent is read up to a magnitude of 10^30; beyond that only its
    // sign and whether the digits are all zero matter). The message is
    //   '<text>' は小数点以下が 4000 桁を超えるため計算できません
    // It finds that from where the digits lie, before it computes anything,
    // so no length of digits or exponent costs more than reading the text.
    static TExact Parse(const QString &text);

    TExact operator+(const TExact &other) const;
    TExact operator-(const TExact &other) const;
    TExact operator*(const TExact &other) const;
    // other is not zero.
    TExact operator/(const TExact &other) const;
    TExact &operator+=(const TExact &other)
    {
        *this = *this + other;
        return *this;
    }
    bool operator==(const TExact &other) const { return Compare(other) == 0; }
    bool operator!=(const TExact &other) const { return Compare(other) != 0; }
    bool operator<(const TExact &other) const { return Compare(other) < 0; }
    bool operator<=(const TExact &other) const { return Compare(other) <= 0; }
    bool operator>(const TExact &other) const { return Compare(other) > 0; }
    bool operator>=(const TExact &other) const { return Compare(other) >= 0; }

    int Sign() const { return m_big ? sgn(*m_big) : (m_num > 0) - (m_num < 0); }
    // Towards minus and plus infinity, to a multiple of 10^-places.
    TExact Down(int places) const;
    TExact Up(int places) const;

    // The decimal text without trailing zeros ("1.51", "3", "-0.01") when
    // the value has a finite decimal expansion, else "numerator/denominator".
    QString Text() const;
    // The nearest double, for callers that store doubles.
    double ToDouble() const;

private:
    // The inline form never holds the most negative 64-bit integer, so every
    // inline numerator can be negated.
    static constexpr std::int64_t kMinInline = INT64_MIN;

    static std::unique_ptr<mpq_class> Big(mpq_class value) { return std::make_unique<mpq_class>(std::move(value)); }
    // num / den in lowest terms, den > 0, num not kMinInline.
    static TExact Inline(std::int64_t num, std::int64_t den);
    // num / den (den > 0) in lowest terms, inline when it fits.
    __extension__ typedef __int128 Wide;
    static TExact Reduced(Wide num, Wide den);
    // GMP's canonical value, held inline when it fits.
    static TExact FromMpq(const mpq_class &value);
    mpq_class ToMpq() const;
    int Compare(const TExact &other) const;
    TExact Rounded(int places, bool up) const;

    // Inline: m_num / m_den in lowest terms, m_den > 0; used when m_big is null.
    std::int64_t m_num = 0;
    std::int64_t m_den = 1;
    std::unique_ptr<mpq_class> m_big;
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
