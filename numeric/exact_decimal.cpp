#include "numeric/exact_decimal.h"

#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace sorami {
namespace {

// Beyond this a decimal exponent only makes the value vanish below every
// rounding step, or it was already refused as out of range; the exact
// power would cost memory for nothing.
constexpr long kExponentLimit = 4000;

mpz_class PowerOfTen(unsigned long exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

} // namespace

TExact TExact::Fraction(long numerator, long denominator)
{
    return TExact(mpq_class(numerator, denominator));
}

TExact TExact::Parse(const QString &text)
{
    // The same acceptance and the same error as the classic basis.
    ParseNumber(text);
    const QByteArray bytes = text.trimmed().toLatin1();
    qsizetype i = 0;
    bool negative = false;
    if (i < bytes.size() && (bytes[i] == '+' || bytes[i] == '-'))
        negative = bytes[i++] == '-';
    QByteArray digits;
    long fractionDigits = 0;
    bool point = false;
    for (; i < bytes.size() && bytes[i] != 'e' && bytes[i] != 'E'; ++i) {
        if (bytes[i] == '.') {
            point = true;
            continue;
        }
        digits.append(bytes[i]);
        if (point)
            ++fractionDigits;
    }
    long exponent = 0;
    if (i < bytes.size()) {
        const QByteArray exponentText = bytes.mid(i + 1);
        // Digits only after an optional sign; strtol saturates on overflow.
        exponent = std::strtol(exponentText.constData(), nullptr, 10);
    }
    mpz_class mantissa(digits.constData(), 10);
    if (mantissa == 0)
        return TExact();
    const long scale = exponent - fractionDigits;
    if (scale > kExponentLimit || scale < -kExponentLimit)
        throw SoramiError(QStringLiteral("'") + InputExcerpt(text)
                          + QStringLiteral("' は範囲を超えているため計算できません"));
    if (negative)
        mantissa = -mantissa;
    if (scale >= 0)
        return TExact(mpq_class(mantissa * PowerOfTen(static_cast<unsigned long>(scale))));
    return TExact(mpq_class(mantissa, PowerOfTen(static_cast<unsigned long>(-scale))));
}

TExact TExact::Down(int places) const
{
    const mpz_class unit = PowerOfTen(static_cast<unsigned long>(places));
    mpz_class scaled;
    mpz_class numerator = m_value.get_num() * unit;
    mpz_fdiv_q(scaled.get_mpz_t(), numerator.get_mpz_t(), m_value.get_den_mpz_t());
    return TExact(mpq_class(scaled, unit));
}

TExact TExact::Up(int places) const
{
    const mpz_class unit = PowerOfTen(static_cast<unsigned long>(places));
    mpz_class scaled;
    mpz_class numerator = m_value.get_num() * unit;
    mpz_cdiv_q(scaled.get_mpz_t(), numerator.get_mpz_t(), m_value.get_den_mpz_t());
    return TExact(mpq_class(scaled, unit));
}

QString TExact::Text() const
{
    // The expansion is finite exactly when the denominator has no prime
    // factor but 2 and 5; count the places that takes.
    mpz_class rest = m_value.get_den();
    unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
    unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1)
        return QString::fromLatin1(m_value.get_str(10));
    const unsigned long places = std::max(twos, fives);
    const mpz_class scaled = m_value.get_num() * PowerOfTen(places) / m_value.get_den();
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
        return m_value.get_d();
    double value = 0;
    std::from_chars(text.constData(), text.constData() + text.size(), value);
    return value;
}

} // namespace sorami
