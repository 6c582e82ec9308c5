// The exact parser of the law basis against the classic one on any text:
// a text the classic basis refuses is refused with its message; a text it
// accepts is held as the exact value of its digits, which the classic
// double is the rounding of (to the 64-bit significand, then to a double),
// unless the value has more than 4000 places, which is refused with the
// limit named. The reference here reads the digits itself and rounds with
// integers, sharing no code with either parser.
#include "fuzz_check.h"

#include "numeric/exact_decimal.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace sorami;

namespace {

constexpr std::int64_t kPlacesLimit = 4000;
// Any exponent beyond this is as good as infinite: no text in memory has
// digits enough to bring it back.
constexpr std::int64_t kExponentSaturation = 1000000000000000LL;

// A text in the accepted number form, read digit by digit: the value is
// digits × 10^scale, the digits without leading or trailing zeros (empty
// for zero).
struct TReference
{
    bool negative = false;
    QByteArray digits;
    std::int64_t scale = 0;

    std::int64_t places() const { return digits.isEmpty() ? 0 : std::max<std::int64_t>(0, -scale); }
};

TReference ReadReference(const QString &text)
{
    const QString trimmed = [&] {
        qsizetype begin = 0;
        qsizetype end = text.size();
        while (begin < end && text.at(begin) == u' ')
            ++begin;
        while (end > begin && text.at(end - 1) == u' ')
            --end;
        return text.mid(begin, end - begin);
    }();
    TReference ref;
    qsizetype i = 0;
    if (trimmed.at(i) == u'+' || trimmed.at(i) == u'-')
        ref.negative = trimmed.at(i++) == u'-';
    std::int64_t afterPoint = 0;
    bool point = false;
    for (; i < trimmed.size() && (trimmed.at(i).isDigit() || trimmed.at(i) == u'.'); ++i) {
        if (trimmed.at(i) == u'.') {
            point = true;
            continue;
        }
        ref.digits.append(static_cast<char>(trimmed.at(i).unicode()));
        if (point)
            ++afterPoint;
    }
    std::int64_t exponent = 0;
    if (i < trimmed.size()) {
        ++i; // E or e
        bool negative = false;
        if (trimmed.at(i) == u'+' || trimmed.at(i) == u'-')
            negative = trimmed.at(i++) == u'-';
        for (; i < trimmed.size(); ++i)
            exponent = std::min(kExponentSaturation, exponent * 10 + (trimmed.at(i).unicode() - u'0'));
        if (negative)
            exponent = -exponent;
    }
    qsizetype lead = 0;
    while (lead < ref.digits.size() && ref.digits.at(lead) == '0')
        ++lead;
    ref.digits.remove(0, lead);
    qsizetype trailing = 0;
    while (trailing < ref.digits.size() && ref.digits.at(ref.digits.size() - 1 - trailing) == '0')
        ++trailing;
    ref.digits.chop(trailing);
    ref.scale = exponent - afterPoint + trailing;
    return ref;
}

// The decimal text TExact::Text gives for the value: no exponent, no
// trailing zeros.
QString DecimalText(const TReference &ref)
{
    if (ref.digits.isEmpty())
        return QStringLiteral("0");
    QString digits = QString::fromLatin1(ref.digits);
    if (ref.scale >= 0) {
        digits += QString(static_cast<qsizetype>(ref.scale), u'0');
    } else {
        const qsizetype places = static_cast<qsizetype>(-ref.scale);
        if (digits.size() <= places)
            digits.prepend(QString(places + 1 - digits.size(), u'0'));
        digits.insert(digits.size() - places, u'.');
    }
    return ref.negative ? u'-' + digits : digits;
}

// m × 2^e
struct TBinary
{
    mpz_class m;
    long e = 0;
};

// The nearest m × 2^e to num / den (both > 0) with m of at most `bits`
// bits and e >= minExponent, ties to even: a binary floating point
// format's rounding, its subnormals included.
TBinary Nearest(const mpz_class &num, const mpz_class &den, long bits, long minExponent)
{
    // 2^k <= num / den < 2^(k+1)
    long k = static_cast<long>(mpz_sizeinbase(num.get_mpz_t(), 2)) - static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2));
    const bool below = k >= 0 ? num < mpz_class(den << k) : mpz_class(num << -k) < den;
    if (below)
        --k;
    const long e = std::max(k - (bits - 1), minExponent);
    mpz_class n = num;
    mpz_class d = den;
    if (e >= 0)
        d <<= e;
    else
        n <<= -e;
    mpz_class q;
    mpz_class r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), n.get_mpz_t(), d.get_mpz_t());
    const int half = cmp(mpz_class(r << 1), d);
    if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t())))
        ++q;
    return {q, e};
}

TBinary Nearest(const TBinary &x, long bits, long minExponent)
{
    if (x.e >= 0)
        return Nearest(mpz_class(x.m << x.e), mpz_class(1), bits, minExponent);
    return Nearest(x.m, mpz_class(mpz_class(1) << -x.e), bits, minExponent);
}

// A double's value; infinite beyond the double range.
double ToDouble(const TBinary &x, bool negative)
{
    const double magnitude = std::ldexp(x.m.get_d(), static_cast<int>(std::clamp(x.e, -100000L, 100000L)));
    return negative ? -magnitude : magnitude;
}

constexpr long kDoubleBits = 53;
constexpr long kDoubleMinExponent = -1074;
constexpr long kExtendedBits = 64;
constexpr long kExtendedMinExponent = -16445;

QString NotANumber(const QString &text)
{
    return u'\'' + InputExcerpt(text) + QStringLiteral("' は浮動小数点数ではありません");
}

QString BeyondTheLimit(const QString &text)
{
    return u'\'' + InputExcerpt(text) + QStringLiteral("' は小数点以下が 4000 桁を超えるため計算できません");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QString text = FuzzText(data, size);

    double classic = 0;
    try {
        classic = ParseNumber(text);
    } catch (const SoramiError &e) {
        FUZZ_CHECK(e.message() == NotANumber(text), e.message());
        try {
            const TExact exact = TExact::Parse(text);
            FUZZ_CHECK(false, u"the exact parser holds " + exact.Text() + u" for " + text);
        } catch (const SoramiError &exactError) {
            FUZZ_CHECK(exactError.message() == e.message(), exactError.message());
        }
        return 0;
    }

    const TReference ref = ReadReference(text);
    if (ref.places() > kPlacesLimit) {
        try {
            const TExact exact = TExact::Parse(text);
            FUZZ_CHECK(false, u"the exact parser holds " + exact.Text() + u" beyond the limit for " + text);
        } catch (const SoramiError &e) {
            FUZZ_CHECK(e.message() == BeyondTheLimit(text), e.message());
        }
        return 0;
    }

    TExact exact;
    try {
        exact = TExact::Parse(text);
    } catch (const SoramiError &e) {
        FUZZ_CHECK(false, e.message() + u" for a text of " + QString::number(ref.places()) + u" places");
    }
    FUZZ_CHECK(exact.Text() == DecimalText(ref), exact.Text() + u" for " + text);

    if (ref.digits.isEmpty()) {
        FUZZ_CHECK(classic == 0 && exact.Sign() == 0 && exact.ToDouble() == 0, text);
        return 0;
    }
    // Within the limit and the double range the scale lies in a few
    // thousand, so the powers of ten are cheap.
    const mpz_class digits(ref.digits.constData(), 10);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(ref.scale < 0 ? -ref.scale : ref.scale));
    const mpz_class num = ref.scale >= 0 ? mpz_class(digits * power) : digits;
    const mpz_class den = ref.scale >= 0 ? mpz_class(1) : power;

    // The classic basis reads the text in extended precision and stores
    // that as a double: two roundings, each to nearest.
    const TBinary extended = Nearest(num, den, kExtendedBits, kExtendedMinExponent);
    const double twice = ToDouble(Nearest(extended, kDoubleBits, kDoubleMinExponent), ref.negative);
    FUZZ_CHECK(std::isfinite(twice), text);
    // A value that vanishes in a double may come back as either zero; they
    // compare, print and compute alike.
    FUZZ_CHECK(classic == twice,
               QString::number(classic, 'g', 17) + u" read, " + QString::number(twice, 'g', 17) + u" expected for " + text);
    // Callers that store the exact value get its nearest double, one rounding.
    const double nearest = ToDouble(Nearest(num, den, kDoubleBits, kDoubleMinExponent), ref.negative);
    FUZZ_CHECK(exact.ToDouble() == nearest,
               QString::number(exact.ToDouble(), 'g', 17) + u" held, " + QString::number(nearest, 'g', 17) + u" nearest for " + text);
    FUZZ_CHECK(exact.Sign() == (ref.negative ? -1 : 1), text);
    return 0;
}
