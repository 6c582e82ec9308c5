// The general number format against its slow, exact definition, over
// random doubles of every magnitude and over the cases that decide a
// rounding: ties at the fifteenth digit, their neighbours, powers of ten,
// the notation boundaries and subnormals. SORAMI_FORMAT_CASES sets how many
// cases each family draws; the fuzz build checks further doubles without end.
#include "format_number_oracle.h"

#include "numeric/number_rules.h"

#include <QtTest>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <random>

using namespace sorami;
using namespace sorami::test;

namespace {

int CasesPerFamily()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("SORAMI_FORMAT_CASES", &ok);
    return ok && n > 0 ? n : 40000;
}

double FromDecimal(const std::string &text)
{
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Counts the doubles that were checked and fails on the first difference.
class Checker final
{
public:
    bool Check(double x)
    {
        for (const double v : {x, -x}) {
            const QString got = FormatNumber(v);
            const QString want = OracleFormatNumber(v);
            if (got != want) {
                char exact[32];
                *std::to_chars(exact, exact + sizeof exact - 1, v).ptr = '\0';
                QTest::qFail(qPrintable(QStringLiteral("%1: %2, exact definition %3")
                                            .arg(QLatin1String(exact), got, want)),
                             __FILE__, __LINE__);
                return false;
            }
        }
        ++checked;
        return true;
    }
    // x and the doubles next to it on either side.
    bool CheckAround(double x, int steps)
    {
        if (!Check(x))
            return false;
        double up = x, down = x;
        for (int i = 0; i < steps; ++i) {
            up = std::nextafter(up, DBL_MAX);
            down = std::nextafter(down, 0.0);
            if (!Check(up) || (down > 0 && !Check(down)))
                return false;
        }
        return true;
    }
    qint64 checked = 0;
};

} // namespace

class TestFormatNumberProperty final : public QObject
{
    Q_OBJECT

private slots:
    void sameAsExactDefinition_data();
    void sameAsExactDefinition();
};

void TestFormatNumberProperty::sameAsExactDefinition_data()
{
    QTest::addColumn<QString>("family");
    for (const char *family : {"random bits", "random short decimals", "near fifteen-digit ties", "exact ties",
                               "powers of ten", "boundaries", "subnormals"})
        QTest::newRow(family) << QString::fromLatin1(family);
}

void TestFormatNumberProperty::sameAsExactDefinition()
{
    QFETCH(QString, family);
    const int n = CasesPerFamily();
    std::mt19937_64 random(20261224);
    Checker checker;

    if (family == QLatin1String("random bits")) {
        // Every finite double is equally likely: all magnitudes, subnormals too.
        while (checker.checked < n) {
            const double x = std::bit_cast<double>(random() & 0x7fffffffffffffffULL);
            if (std::isfinite(x) && !checker.Check(x))
                return;
        }
    } else if (family == QLatin1String("random short decimals")) {
        // What people type: a few digits and a small exponent.
        std::uniform_int_distribution<int> length(1, 17), exponent(-12, 20);
        while (checker.checked < n) {
            std::string text;
            const int digits = length(random);
            for (int i = 0; i < digits; ++i)
                text += char('0' + random() % 10);
            text += 'e' + std::to_string(exponent(random) - digits);
            const double x = FromDecimal(text);
            if (x != 0 && !checker.Check(x))
                return;
        }
    } else if (family == QLatin1String("near fifteen-digit ties")) {
        // d.dddddddddddddd5 x 10^e read as the nearest double, and its
        // neighbours: the cases where the sixteenth and seventeenth digits
        // read "50" and the exact tail decides.
        std::uniform_int_distribution<std::int64_t> mantissa(100000000000000, 999999999999999);
        std::uniform_int_distribution<int> exponent(-322, 307);
        while (checker.checked < n) {
            std::string text = std::to_string(mantissa(random)) + '5';
            text.insert(1, ".");
            text += 'e' + std::to_string(exponent(random));
            if (!checker.CheckAround(FromDecimal(text), 2))
                return;
        }
    } else if (family == QLatin1String("exact ties")) {
        // q / 2^k is exactly a sixteen-digit decimal ending in 5 when
        // 5^k q has sixteen digits; and the sixteen-digit integers ending in
        // 5, times 1 or 10.
        const std::int64_t low = 1000000000000000, high = 10000000000000000;
        std::int64_t five = 1;
        for (int k = 1; k <= 22 && checker.checked < n; ++k) {
            five *= 5;
            const std::int64_t qLow = (low + five - 1) / five, qHigh = (high - 1) / five;
            std::uniform_int_distribution<std::int64_t> q(qLow, qHigh);
            for (int i = 0; i < n / 22 + 2; ++i) {
                const std::int64_t odd = q(random) | 1;
                if (odd > qHigh)
                    continue;
                if (!checker.CheckAround(std::ldexp(double(odd), -k), 1))
                    return;
            }
        }
        std::uniform_int_distribution<std::int64_t> n16(100000000000000, 999999999999999);
        for (int i = 0; i < n / 4; ++i) {
            const std::int64_t tie = n16(random) * 10 + 5;
            if (!checker.CheckAround(double(tie), 1) || !checker.CheckAround(double(tie) * 10, 1))
                return;
        }
    } else if (family == QLatin1String("powers of ten")) {
        for (int e = -323; e <= 308; ++e)
            if (!checker.CheckAround(FromDecimal("1e" + std::to_string(e)), 3))
                return;
    } else if (family == QLatin1String("boundaries")) {
        // Where the notation changes, where fifteen nines round up, the ends
        // of the double range.
        for (const char *text : {"1e15", "999999999999999", "999999999999999.5", "9.99999999999999e14",
                                 "0.0001", "0.000099999999999999995", "9.999999999999995e-5", "1e-4",
                                 "0.99999999999999995", "9.9999999999999995", "1.7976931348623157e308",
                                 "1.79769313486231e308", "1.797693134862315e308", "2.2250738585072014e-308",
                                 "0.1", "0.7999999999999999", "1.115", "2.675", "0.125"})
            if (!checker.CheckAround(FromDecimal(text), 8))
                return;
        if (!checker.Check(DBL_MAX) || !checker.Check(DBL_MIN) || !checker.Check(DBL_TRUE_MIN))
            return;
    } else if (family == QLatin1String("subnormals")) {
        std::uniform_int_distribution<std::uint64_t> bits(1, 0x000fffffffffffffULL);
        while (checker.checked < n / 4)
            if (!checker.Check(std::bit_cast<double>(bits(random))))
                return;
        for (std::uint64_t b = 1; b < 2000; ++b)
            if (!checker.Check(std::bit_cast<double>(b)))
                return;
    }
    QVERIFY2(checker.checked > 0, "the family drew no case");
}

QTEST_APPLESS_MAIN(TestFormatNumberProperty)
#include "tst_format_number_property.moc"
