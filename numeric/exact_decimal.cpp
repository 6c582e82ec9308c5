#include "numeric/exact_decimal.h"

#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace sorami {
namespace {

__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 UWide;

// Places after the point a value may have: far below them it vanishes
// under every rounding step, and the exact power of ten would cost memory
// and time for nothing.
constexpr int kPlacesLimit = 4000;

// An exponent is read up to this magnitude and no further. A text beyond
// it is refused whatever its digits: no text in memory has digits enough
// to bring its value back within the limit or the double range.
constexpr Wide kExponentCap = static_cast<Wide>(1000000000000000000LL) * 1000000000000LL; // 10^30

// Powers of ten up to 10^18, the largest below 2^63.
constexpr int kInlinePlaces = 18;
constexpr std::int64_t kPowers[kInlinePlaces + 1] = {
    1LL,
    10LL,
    100LL,
    1000LL,
    10000LL,
    100000LL,
    1000000LL,
    10000000LL,
    100000000LL,
    1000000000LL,
    10000000000LL,
    100000000000LL,
    1000000000000LL,
    10000000000000LL,
    100000000000000LL,
    1000000000000000LL,
    10000000000000000LL,
    100000000000000000LL,
    1000000000000000000LL,
};

mpz_class PowerOfTen(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

bool FitsInline(Wide value)
{
    return value > std::numeric_limits<std::int64_t>::min() && value <= std::numeric_limits<std::int64_t>::max();
}

std::uint64_t Magnitude(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

mpz_class ToMpz(Wide value)
{
    const bool negative = value < 0;
    const UWide magnitude = negative ? 0 - static_cast<UWide>(value) : static_cast<UWide>(value);
    mpz_class high(static_cast<unsigned long>(magnitude >> 64));
    mpz_class result = high << 64;
    result += static_cast<unsigned long>(static_cast<std::uint64_t>(magnitude));
    return negative ? mpz_class(-result) : result;
}

// "-123" of a magnitude below 2^127, with a point before the last `places` digits.
QString DecimalText(Wide scaled, int places)
{
    const bool negative = scaled < 0;
    UWide magnitude = negative ? 0 - static_cast<UWide>(scaled) : static_cast<UWide>(scaled);
    char digits[64];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    while (n <= places)
        digits[n++] = '0';
    char text[72];
    int t = 0;
    if (negative)
        text[t++] = '-';
    for (int i = n - 1; i >= 0; --i) {
        text[t++] = digits[i];
        if (i == places && places > 0)
            text[t++] = '.';
    }
    return QString::fromLatin1(text, t);
}

// A text read as the classic basis reads it (blanks, sign, digits with
// one ".", exponent, blanks), with no arithmetic on its digits: where its
// significant digits lie and the power of ten of the last of them.
struct TDecimalText
{
    bool form = false; // in the accepted number form
    bool negative = false;
    // The first and the last digit that is not 0, as indexes into the
    // text and as ordinals among the digits; first < 0 when there is none.
    qsizetype first = -1;
    qsizetype last = -1;
    qsizetype firstOrdinal = 0;
    qsizetype lastOrdinal = 0;
    // The value is the digits first..last, the point left out, times
    // 10^scale; exact unless the exponent's magnitude passed kExponentCap.
    Wide scale = 0;
};

TDecimalText ScanDecimal(const QString &text)
{
    TDecimalText decimal;
    const QChar *c = text.constData();
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && c[begin] == u' ')
        ++begin;
    while (end > begin && c[end - 1] == u' ')
        --end;
    qsizetype i = begin;
    if (i < end && (c[i] == u'+' || c[i] == u'-'))
        decimal.negative = c[i++] == u'-';
    qsizetype digits = 0;
    qsizetype beforePoint = -1;
    for (; i < end; ++i) {
        const char16_t ch = c[i].unicode();
        if (ch >= u'0' && ch <= u'9') {
            if (ch != u'0') {
                if (decimal.first < 0) {
                    decimal.first = i;
                    decimal.firstOrdinal = digits;
                }
                decimal.last = i;
                decimal.lastOrdinal = digits;
            }
            ++digits;
        } else if (ch == u'.' && beforePoint < 0) {
            beforePoint = digits;
        } else {
            break;
        }
    }
    if (digits == 0)
        return decimal;
    if (beforePoint < 0)
        beforePoint = digits;
    Wide exponent = 0;
    if (i < end && (c[i] == u'E' || c[i] == u'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (c[i] == u'+' || c[i] == u'-'))
            negativeExponent = c[i++] == u'-';
        qsizetype exponentDigits = 0;
        for (; i < end && c[i] >= u'0' && c[i] <= u'9'; ++i) {
            ++exponentDigits;
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (c[i].unicode() - u'0');
        }
        if (exponentDigits == 0)
            return decimal;
        if (negativeExponent)
            exponent = -exponent;
    }
    decimal.form = i == end;
    if (decimal.first >= 0)
        decimal.scale = exponent + beforePoint - 1 - decimal.lastOrdinal;
    return decimal;
}

} // namespace

TExact TExact::Inline(std::int64_t num, std::int64_t den)
{
    TExact value;
    value.m_num = num;
    value.m_den = den;
    return value;
}

TExact TExact::Reduced(Wide num, Wide den)
{
    if (num == 0)
        return TExact();
    const UWide magnitude = num < 0 ? 0 - static_cast<UWide>(num) : static_cast<UWide>(num);
    constexpr UWide kWord = std::numeric_limits<std::uint64_t>::max();
    if (magnitude <= kWord && static_cast<UWide>(den) <= kWord) {
        const std::uint64_t g = std::gcd(static_cast<std::uint64_t>(magnitude), static_cast<std::uint64_t>(den));
        const Wide reducedNum = num / static_cast<Wide>(g);
        const Wide reducedDen = den / static_cast<Wide>(g);
        if (FitsInline(reducedNum) && FitsInline(reducedDen))
            return Inline(static_cast<std::int64_t>(reducedNum), static_cast<std::int64_t>(reducedDen));
    }
    mpq_class value(ToMpz(num), ToMpz(den));
    value.canonicalize();
    return FromMpq(value);
}

TExact TExact::FromMpq(const mpq_class &value)
{
    const mpz_class &num = value.get_num();
    const mpz_class &den = value.get_den();
    if (num.fits_slong_p() && den.fits_slong_p()) {
        const long n = num.get_si();
        if (n != std::numeric_limits<long>::min())
            return Inline(n, den.get_si());
    }
    TExact big;
    big.m_big = Big(value);
    return big;
}

mpq_class TExact::ToMpq() const
{
    if (m_big)
        return *m_big;
    mpq_class value;
    mpq_set_si(value.get_mpq_t(), m_num, static_cast<unsigned long>(m_den));
    return value;
}

TExact TExact::Fraction(long numerator, long denominator)
{
    if (numerator != std::numeric_limits<long>::min() && denominator != std::numeric_limits<long>::min())
        return denominator < 0 ? Reduced(-static_cast<Wide>(numerator), -static_cast<Wide>(denominator))
                               : Reduced(numerator, denominator);
    mpq_class value(numerator, 1);
    value /= mpq_class(denominator);
    return FromMpq(value);
}

TExact TExact::Parse(const QString &text)
{
    const TDecimalText decimal = ScanDecimal(text);
    if (decimal.form && decimal.first < 0)
        return TExact();
    // The inline form for the usual short numbers, which the classic
    // basis accepts as they are (their magnitude is far within its range).
    if (decimal.form && decimal.lastOrdinal - decimal.firstOrdinal < kInlinePlaces
        && decimal.scale >= -kInlinePlaces && decimal.scale <= kInlinePlaces) {
        std::int64_t mantissa = 0;
        for (qsizetype i = decimal.first; i <= decimal.last; ++i) {
            if (text.at(i) != u'.')
                mantissa = mantissa * 10 + (text.at(i).unicode() - u'0');
        }
        if (decimal.negative)
            mantissa = -mantissa;
        const int scale = static_cast<int>(decimal.scale);
        if (scale < 0)
            return Reduced(mantissa, kPowers[-scale]);
        const Wide value = static_cast<Wide>(mantissa) * kPowers[scale];
        if (FitsInline(value))
            return Inline(static_cast<std::int64_t>(value), 1);
    }

    // The same acceptance and the same error as the classic basis: what
    // passes has a magnitude within the double range, so at most 309
    // digits before the point and a scale of at most 308.
    ParseNumber(text);
    if (decimal.scale < -kPlacesLimit)
        throw SoramiError(QStringLiteral("'%1' は小数点以下が %2 桁を超えるため計算できません")
                              .arg(InputExcerpt(text))
                              .arg(kPlacesLimit));
    QByteArray digits;
    digits.reserve(decimal.last - decimal.first + 1);
    for (qsizetype i = decimal.first; i <= decimal.last; ++i) {
        if (text.at(i) != u'.')
            digits.append(static_cast<char>(text.at(i).unicode()));
    }
    mpz_class mantissa(digits.constData(), 10);
    if (decimal.negative)
        mantissa = -mantissa;
    if (decimal.scale >= 0)
        return FromMpq(mpq_class(mantissa * PowerOfTen(static_cast<unsigned long>(decimal.scale))));
    mpq_class value(mantissa, PowerOfTen(static_cast<unsigned long>(-decimal.scale)));
    value.canonicalize();
    return FromMpq(value);
}

TExact TExact::operator+(const TExact &other) const
{
    if (!m_big && !other.m_big) {
        if (m_den == other.m_den)
            return Reduced(static_cast<Wide>(m_num) + other.m_num, m_den);
        const std::int64_t g = std::gcd(m_den, other.m_den);
        const Wide sum = static_cast<Wide>(m_num) * (other.m_den / g) + static_cast<Wide>(other.m_num) * (m_den / g);
        return Reduced(sum, static_cast<Wide>(m_den / g) * other.m_den);
    }
    return FromMpq(ToMpq() + other.ToMpq());
}

TExact TExact::operator-(const TExact &other) const
{
    if (!m_big && !other.m_big)
        return *this + Inline(-other.m_num, other.m_den);
    return FromMpq(ToMpq() - other.ToMpq());
}

TExact TExact::operator*(const TExact &other) const
{
    if (!m_big && !other.m_big) {
        if (m_num == 0 || other.m_num == 0)
            return TExact();
        // Cross-cancelled first, the product is in lowest terms.
        const auto g1 = static_cast<std::int64_t>(std::gcd(Magnitude(m_num), static_cast<std::uint64_t>(other.m_den)));
        const auto g2 = static_cast<std::int64_t>(std::gcd(Magnitude(other.m_num), static_cast<std::uint64_t>(m_den)));
        const Wide num = static_cast<Wide>(m_num / g1) * (other.m_num / g2);
        const Wide den = static_cast<Wide>(m_den / g2) * (other.m_den / g1);
        if (FitsInline(num) && FitsInline(den))
            return Inline(static_cast<std::int64_t>(num), static_cast<std::int64_t>(den));
        return Reduced(num, den);
    }
    return FromMpq(ToMpq() * other.ToMpq());
}

TExact TExact::operator/(const TExact &other) const
{
    if (!m_big && !other.m_big)
        return *this * (other.m_num < 0 ? Inline(-other.m_den, -other.m_num) : Inline(other.m_den, other.m_num));
    return FromMpq(ToMpq() / other.ToMpq());
}

int TExact::Compare(const TExact &other) const
{
    if (!m_big && !other.m_big) {
        const Wide left = static_cast<Wide>(m_num) * other.m_den;
        const Wide right = static_cast<Wide>(other.m_num) * m_den;
        return (left > right) - (left < right);
    }
    return cmp(ToMpq(), other.ToMpq());
}

TExact TExact::Rounded(int places, bool up) const
{
    if (!m_big && places >= 0 && places <= kInlinePlaces) {
        const Wide scaled = static_cast<Wide>(m_num) * kPowers[places];
        Wide quotient = scaled / m_den;
        const Wide remainder = scaled % m_den;
        if (up && remainder > 0)
            ++quotient;
        else if (!up && remainder < 0)
            --quotient;
        return Reduced(quotient, kPowers[places]);
    }
    const mpq_class value = ToMpq();
    const mpz_class unit = PowerOfTen(static_cast<unsigned long>(places));
    mpz_class scaled;
    mpz_class numerator = value.get_num() * unit;
    if (up)
        mpz_cdiv_q(scaled.get_mpz_t(), numerator.get_mpz_t(), value.get_den_mpz_t());
    else
        mpz_fdiv_q(scaled.get_mpz_t(), numerator.get_mpz_t(), value.get_den_mpz_t());
    mpq_class result(scaled, unit);
    result.canonicalize();
    return FromMpq(result);
}

TExact TExact::Down(int places) const
{
    return Rounded(places, false);
}

TExact TExact::Up(int places) const
{
    return Rounded(places, true);
}

QString TExact::Text() const
{
    if (!m_big) {
        // The expansion is finite exactly when the denominator has no prime
        // factor but 2 and 5; count the places that takes.
        std::uint64_t rest = static_cast<std::uint64_t>(m_den);
        int twos = 0;
        while ((rest & 1) == 0) {
            rest >>= 1;
            ++twos;
        }
        int fives = 0;
        while (rest % 5 == 0) {
            rest /= 5;
            ++fives;
        }
        if (rest != 1)
            return QString::number(m_num) + u'/' + QString::number(m_den);
        const int places = std::max(twos, fives);
        if (places <= kInlinePlaces)
            return DecimalText(static_cast<Wide>(m_num) * (kPowers[places] / m_den), places);
    }
    const mpq_class value = ToMpq();
    mpz_class rest = value.get_den();
    unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
    unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1)
        return QString::fromLatin1(value.get_str(10));
    const unsigned long places = std::max(twos, fives);
    const mpz_class scaled = value.get_num() * PowerOfTen(places) / value.get_den();
    const bool negative = scaled < 0;
    std::string digits = mpz_class(abs(scaled)).get_str(10);
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - places, 1, '.');
    return (negative ? QStringLiteral("-") : QString()) + QString::fromLatin1(digits);
}

double TExact::ToDouble() const
{
    // mpq's own conversion truncates; a finite decimal text reads back
    // correctly rounded, in every locale.
    const QByteArray text = Text().toLatin1();
    if (text.contains('/'))
        return ToMpq().get_d();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

} // namespace sorami
