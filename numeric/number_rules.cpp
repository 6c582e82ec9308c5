#include "numeric/number_rules.h"

#include "platform/sorami_error.h"

#include <QByteArray>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

using namespace Qt::StringLiterals;

namespace sorami {
namespace {

// The rules rely on the 64-bit significand of x86-64 long double.
static_assert(LDBL_MANT_DIG == 64, "the number rules need a 64-bit-significand long double");

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The accepted number form without the surrounding blanks; empty when the
// text is not in that form.
QByteArray AcceptedNumberText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;

    qsizetype i = begin;
    if (i < end && (text.at(i) == u'+' || text.at(i) == u'-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < end; ++i) {
        const QChar c = text.at(i);
        if (IsDigit(c))
            ++digits;
        else if (c == u'.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return {};
    if (i < end && (text.at(i) == u'E' || text.at(i) == u'e')) {
        ++i;
        if (i < end && (text.at(i) == u'+' || text.at(i) == u'-'))
            ++i;
        int exponentDigits = 0;
        for (; i < end && IsDigit(text.at(i)); ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return {};
    }
    if (i != end)
        return {};
    // Only ASCII is left, so Latin-1 is exact.
    return text.mid(begin, end - begin).toLatin1();
}

// strtold must read "." whatever locale the application set.
locale_t CLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

constexpr int kSignificantDigits = 15;

using Digits = char[kSignificantDigits + 1];

// Adds one in the fifteenth place; a carry out of the first digit makes
// it "1" and the exponent one higher.
void RoundUp(Digits &digits, int &exponent)
{
    int i = kSignificantDigits - 1;
    for (; i >= 0 && digits[i] == '9'; --i)
        digits[i] = '0';
    if (i >= 0) {
        ++digits[i];
    } else {
        digits[0] = '1';
        ++exponent;
    }
}

// The 15 significant digits of `magnitude` (> 0, finite) rounded half up on
// its exact decimal value, and the decimal exponent of the first digit.
// 17 correctly rounded digits settle the rounding unless the two past the
// fifteenth read exactly "50": only then can the true tail lie on either
// side of the half, and the exact expansion (at most 767 digits for a
// double) decides.
void ExactSignificantDigits(double magnitude, Digits &digits, int &exponent)
{
    char buffer[800];
    auto scientific = [&](int precision) {
        const std::to_chars_result r =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, precision);
        *r.ptr = '\0';
        return r.ptr;
    };
    const char *end = scientific(kSignificantDigits + 1);
    // buffer is "d.dddddddddddddddde[+-]xx"
    if (buffer[kSignificantDigits + 1] == '5' && buffer[kSignificantDigits + 2] == '0')
        end = scientific(770);
    const char *e = buffer;
    while (*e != 'e')
        ++e;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), end, exponent);

    // Digits without the point; the first dropped one decides, the exact
    // tail after it never can: a tie rounds up, anything past it too.
    digits[0] = buffer[0];
    for (int i = 1; i < kSignificantDigits; ++i)
        digits[i] = buffer[i + 1];
    digits[kSignificantDigits] = '\0';
    if (buffer[kSignificantDigits + 1] >= '5')
        RoundUp(digits, exponent);
}

// The same from the shortest text that reads back to the double, which is
// far cheaper to make; false when that text cannot settle it. The shortest
// text s of k digits lies in the interval of decimals that read back to the
// exact value x, and no decimal of at most k digits lies between s and x
// (it would read back too and be shorter, or as short and nearer, and
// std::to_chars gives the nearest of the shortest). For k <= 15 that makes
// s the rounding itself: for a normal double x and s differ by at most half
// an ulp, under 1.12 units of the sixteenth digit, and a tie lies 5 units
// away. For k = 16 or 17 the half, a 16-digit decimal, does not lie between
// s and x either, so x lies on the side of it that s does, unless s is the
// half itself (k = 16, sixteenth digit 5): only then does the exact value
// decide. A subnormal double carries fewer digits and is left to the exact
// way.
bool ShortestSignificantDigits(double magnitude, Digits &digits, int &exponent)
{
    if (magnitude < DBL_MIN)
        return false;
    char buffer[32];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific).ptr;
    // buffer is "d[.ddd]e[+-]xx", at most 17 digits
    char all[17];
    int count = 0;
    all[count++] = buffer[0];
    const char *p = buffer + 1;
    if (*p == '.') {
        for (++p; *p != 'e'; ++p)
            all[count++] = *p;
    }
    const bool negative = p[1] == '-';
    int value = 0;
    for (p += 2; p < end; ++p)
        value = value * 10 + (*p - '0');
    exponent = negative ? -value : value;

    for (int i = 0; i < kSignificantDigits; ++i)
        digits[i] = i < count ? all[i] : '0';
    digits[kSignificantDigits] = '\0';
    if (count <= kSignificantDigits)
        return true;
    const char sixteenth = all[kSignificantDigits];
    if (sixteenth == '5' && count == kSignificantDigits + 1)
        return false;
    if (sixteenth >= '5')
        RoundUp(digits, exponent);
    return true;
}

void SignificantDigits(double magnitude, Digits &digits, int &exponent)
{
    if (!ShortestSignificantDigits(magnitude, digits, exponent))
        ExactSignificantDigits(magnitude, digits, exponent);
}

[[noreturn]] void ThrowNotNumber(const QString &text)
{
    throw SoramiError(u"'"_s + InputExcerpt(text) + u"' は浮動小数点数ではありません"_s);
}

} // namespace

double ParseNumber(const QString &text)
{
    const QByteArray accepted = AcceptedNumberText(text);
    if (accepted.isEmpty())
        ThrowNotNumber(text);
    // Converted in extended precision, then stored as a double.
    const long double wide = strtold_l(accepted.constData(), nullptr, CLocale());
    const double value = static_cast<double>(wide);
    // A magnitude beyond the double range is no usable number.
    if (!std::isfinite(value))
        ThrowNotNumber(text);
    return value;
}

int ParseInteger(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i == text.size())
        throw SoramiError(u"''"_s + InputExcerpt(text) + u"'' は整数ではありません"_s);
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!IsDigit(c))
            throw SoramiError(u"''"_s + InputExcerpt(text) + u"'' は整数ではありません"_s);
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            throw SoramiError(u"''"_s + InputExcerpt(text) + u"'' は整数ではありません"_s);
    }
    return static_cast<int>(negative ? -value : value);
}

double Round2(double x)
{
    // x * 100 stays in extended precision: a double just below a half must
    // not be rounded up to it (1.115 gives 1.11).
    const long double y = static_cast<long double>(x) * 100.0L;
    const long double t = truncl(y);
    const long double f = y - t;
    // The quotient is formed in extended precision, then stored.
    const long double q = (f >= 0.5L ? t + 1.0L : t) / 100.0L;
    return static_cast<double>(q);
}

QString FormatNumber(double x)
{
    if (x == 0)
        return QStringLiteral("0");
    if (std::isnan(x))
        return QStringLiteral("NAN");
    if (std::isinf(x))
        return x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    Digits digits;
    int exponent = 0;
    SignificantDigits(std::fabs(x), digits, exponent);
    int count = kSignificantDigits;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    // "-", up to 15 digits, and at most 18 zeros, a point or "E-308".
    char out[48];
    char *p = out;
    if (x < 0)
        *p++ = '-';
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            for (int i = 0; i < intDigits; ++i)
                *p++ = i < count ? digits[i] : '0';
            if (count > intDigits) {
                *p++ = '.';
                for (int i = intDigits; i < count; ++i)
                    *p++ = digits[i];
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -exponent - 1; ++i)
                *p++ = '0';
            for (int i = 0; i < count; ++i)
                *p++ = digits[i];
        }
    } else {
        *p++ = digits[0];
        if (count > 1) {
            *p++ = '.';
            for (int i = 1; i < count; ++i)
                *p++ = digits[i];
        }
        *p++ = 'E';
        p = std::to_chars(p, out + sizeof out, exponent).ptr;
    }
    return QString::fromLatin1(out, p - out);
}

QString ShortestNumberText(double x)
{
    char buffer[32];
    const char *end = std::to_chars(buffer, buffer + sizeof buffer, x).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

double MulStored(double a, double b)
{
    // Products run in extended precision and are stored once, at the end.
    return static_cast<double>(static_cast<long double>(a) * b);
}

double MulStored(double a, double b, double c)
{
    // Extended precision between the factors, one rounding to double.
    return static_cast<double>(static_cast<long double>(a) * b * c);
}

double MulStored(double a, double b, double c, double d)
{
    // Extended precision between the factors, one rounding to double.
    return static_cast<double>(static_cast<long double>(a) * b * c * d);
}

double DivStored(double a, double b)
{
    // The quotient is formed in extended precision (1 / 0.05 gives 20).
    return static_cast<double>(static_cast<long double>(a) / b);
}

double AddStored(double a, double b)
{
    // The sum is formed in extended precision and stored as a double.
    return static_cast<double>(static_cast<long double>(a) + b);
}

double MulDivSubStored(double a, double b, double c, double d)
{
    // The whole formula runs in extended precision and is stored once.
    return static_cast<double>(static_cast<long double>(a) * b / c - d);
}

} // namespace sorami
