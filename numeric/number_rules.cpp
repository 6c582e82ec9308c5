#include "numeric/number_rules.h"

#include "platform/sorami_error.h"

#include <QByteArray>

#include <cfloat>
#include <cmath>
#include <cstdio>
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

// printf has no locale argument: the C locale is set for this thread while
// it runs, so a comma-decimal user locale cannot change the digits read.
class CNumericScope final
{
public:
    CNumericScope() : m_previous(uselocale(CLocale())) {}
    ~CNumericScope() { uselocale(m_previous); }
    CNumericScope(const CNumericScope &) = delete;
    CNumericScope &operator=(const CNumericScope &) = delete;

private:
    locale_t m_previous;
};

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

    // 770 digits hold the exact decimal value of any double, so the
    // rounding to 15 digits below sees the true value, ties included.
    char buffer[800];
    const CNumericScope cNumeric;
    std::snprintf(buffer, sizeof buffer, "%.770e", std::fabs(x));
    const char *p = buffer;
    QByteArray digits;
    digits.append(*p++);
    if (*p == '.')
        ++p;
    while (*p >= '0' && *p <= '9')
        digits.append(*p++);
    int exponent = std::atoi(p + 1); // after the 'e'

    QByteArray kept = digits.left(15);
    if (digits.size() > 15 && digits.at(15) >= '5') {
        int i = 14;
        for (; i >= 0 && kept.at(i) == '9'; --i)
            kept[i] = '0';
        if (i >= 0) {
            kept[i] = static_cast<char>(kept.at(i) + 1);
        } else {
            kept.prepend('1');
            kept.chop(1);
            ++exponent;
        }
    }
    while (kept.size() > 1 && kept.endsWith('0'))
        kept.chop(1);

    QString out;
    if (x < 0)
        out += u'-';
    const QString sig = QString::fromLatin1(kept);
    if (exponent >= -4 && exponent < 15) {
        if (exponent >= 0) {
            const int intDigits = exponent + 1;
            if (sig.size() <= intDigits) {
                out += sig + QString(intDigits - sig.size(), u'0');
            } else {
                out += sig.left(intDigits) + u'.' + sig.mid(intDigits);
            }
        } else {
            out += u"0."_s + QString(-exponent - 1, u'0') + sig;
        }
    } else {
        out += sig.left(1);
        if (sig.size() > 1)
            out += u'.' + sig.mid(1);
        out += u'E' + QString::number(exponent);
    }
    return out;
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
