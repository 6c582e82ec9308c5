#include "numeric/exact_decimal.h"
#include "platform/sorami_error.h"

#include <QtTest>

#include <gmpxx.h>

#include <climits>
#include <string>
#include <vector>

using namespace sorami;

class TestExactDecimal final : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseRejects();
    void rounding_data();
    void rounding();
    void arithmeticStaysExact();
    void agreesWithGmp();
};

void TestExactDecimal::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<double>("nearest");
    QTest::newRow("integer") << u"12"_qs << u"12"_qs << 12.0;
    QTest::newRow("blanks and sign") << u"  +1.69 "_qs << u"1.69"_qs << 1.69;
    QTest::newRow("negative") << u"-0.5"_qs << u"-0.5"_qs << -0.5;
    // 0.1 has no exact double; its text is exact here.
    QTest::newRow("tenth") << u"0.1"_qs << u"0.1"_qs << 0.1;
    QTest::newRow("trailing zeros") << u"2.500"_qs << u"2.5"_qs << 2.5;
    QTest::newRow("leading point") << u".25"_qs << u"0.25"_qs << 0.25;
    QTest::newRow("exponent") << u"1.5E2"_qs << u"150"_qs << 150.0;
    QTest::newRow("negative exponent") << u"1E-5"_qs << u"0.00001"_qs << 1e-5;
    QTest::newRow("zero") << u"-0.000"_qs << u"0"_qs << 0.0;
    QTest::newRow("long fraction") << u"0.123456789012345678901"_qs << u"0.123456789012345678901"_qs
                                   << 0.123456789012345678901;
}

void TestExactDecimal::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, exact);
    QFETCH(double, nearest);
    const TExact value = TExact::Parse(text);
    QCOMPARE(value.Text(), exact);
    QCOMPARE(value.ToDouble(), nearest);
}

void TestExactDecimal::parseRejects()
{
    // The classic basis's own message, so both bases name a bad input alike.
    for (const QString &text : {u""_qs, u"1,5"_qs, u"abc"_qs, u"1e"_qs}) {
        try {
            TExact::Parse(text);
            QFAIL(qPrintable(u"accepted: "_qs + text));
        } catch (const SoramiError &error) {
            QVERIFY2(error.message().endsWith(u"' は浮動小数点数ではありません"_qs), qPrintable(error.message()));
        }
    }
    QVERIFY_THROWS_EXCEPTION(SoramiError, TExact::Parse(u"1e-99999"_qs));
}

void TestExactDecimal::rounding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<QString>("down");
    QTest::addColumn<QString>("up");
    QTest::newRow("area") << u"9.126"_qs << 2 << u"9.12"_qs << u"9.13"_qs;
    QTest::newRow("already on the step") << u"1.51"_qs << 2 << u"1.51"_qs << u"1.51"_qs;
    QTest::newRow("negative") << u"-0.001"_qs << 2 << u"-0.01"_qs << u"0"_qs;
    QTest::newRow("coefficient") << u"1.6999"_qs << 3 << u"1.699"_qs << u"1.7"_qs;
    QTest::newRow("integer places") << u"2.5"_qs << 0 << u"2"_qs << u"3"_qs;
}

void TestExactDecimal::rounding()
{
    QFETCH(QString, value);
    QFETCH(int, places);
    QFETCH(QString, down);
    QFETCH(QString, up);
    QCOMPARE(TExact::Parse(value).Down(places).Text(), down);
    QCOMPARE(TExact::Parse(value).Up(places).Text(), up);
}

void TestExactDecimal::arithmeticStaysExact()
{
    const TExact seventh = TExact::Fraction(1, 7);
    QCOMPARE(seventh.Text(), u"1/7"_qs);
    // 21 / 7 is 3 exactly; 21 × 0.14 would be 2.94.
    QCOMPARE((TExact(21) * seventh).Text(), u"3"_qs);
    QCOMPARE(Up2(TExact::Parse(u"12.5"_qs) * seventh).Text(), u"1.79"_qs);
    // 0.1 + 0.2 is 0.3, which binary doubles miss.
    QVERIFY(TExact::Parse(u"0.1"_qs) + TExact::Parse(u"0.2"_qs) == TExact::Parse(u"0.3"_qs));
    QCOMPARE(Down2(TExact::Parse(u"0.9"_qs) * TExact::Parse(u"1.2"_qs) * TExact::Parse(u"0.7"_qs) * TExact(2)).Text(),
             u"1.51"_qs);
}

namespace {

// The decimal text of an exact value, worked out on GMP alone.
QString OracleText(const mpq_class &value)
{
    mpz_class rest = value.get_den();
    const unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(2).get_mpz_t());
    const unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (rest != 1)
        return QString::fromStdString(value.get_str());
    const unsigned long places = std::max(twos, fives);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
    const mpz_class scaled = value.get_num() * power / value.get_den();
    std::string digits = mpz_class(abs(scaled)).get_str();
    if (digits.size() <= places)
        digits.insert(0, places + 1 - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - places, 1, '.');
    return QString::fromStdString((scaled < 0 ? "-" : "") + digits);
}

mpq_class OracleRound(const mpq_class &value, int places, bool up)
{
    mpz_class unit;
    mpz_ui_pow_ui(unit.get_mpz_t(), 10, static_cast<unsigned long>(places));
    mpz_class scaled;
    const mpz_class numerator = value.get_num() * unit;
    if (up)
        mpz_cdiv_q(scaled.get_mpz_t(), numerator.get_mpz_t(), value.get_den_mpz_t());
    else
        mpz_fdiv_q(scaled.get_mpz_t(), numerator.get_mpz_t(), value.get_den_mpz_t());
    mpq_class result(scaled, unit);
    result.canonicalize();
    return result;
}

struct TOperand
{
    TExact exact;
    mpq_class oracle;
};

// Values around every limit of a 64-bit numerator and denominator, small
// everyday ones and some beyond 64 bits, each with its GMP twin.
std::vector<TOperand> Operands()
{
    std::vector<TOperand> out;
    const long limits[] = {0, 1, -1, 2, 7, 10, -100, 1000, 3037000499L, 3037000500L, (1L << 62), -(1L << 62),
                           LONG_MAX, LONG_MAX - 1, LONG_MIN, LONG_MIN + 1, 999999999999999999L,
                           4052555153018976267L /* 3^39 */};
    for (long n : limits)
        out.push_back({TExact(n), mpq_class(mpz_class(n))});
    const long denominators[] = {3, 7, 1000, -1024, LONG_MAX, LONG_MIN + 1, (1L << 62) + 1};
    for (long n : {1L, -5L, LONG_MAX, LONG_MIN + 1, 123456789L}) {
        for (long d : denominators) {
            mpq_class q{mpz_class(n), mpz_class(d)};
            q.canonicalize();
            out.push_back({TExact::Fraction(n, d), q});
        }
    }
    const char *texts[] = {"1.8", "-0.5", "12.5", "0.000000000000000001", "0.0000000000000000001",
                           "123456789012345678", "1234567890123456789", "9.223372036854775807e18",
                           "9.223372036854775808e18", "-9.223372036854775808e18", "1e30", "1.5e-25",
                           "  +2.500e1 ", "0.9999999999999999999"};
    for (const char *text : texts) {
        // The exact value of the decimal text, read on GMP.
        std::string t(text);
        t.erase(0, t.find_first_not_of(' '));
        t.erase(t.find_last_not_of(' ') + 1);
        long exponent = 0;
        const size_t e = t.find_first_of("eE");
        if (e != std::string::npos) {
            exponent = std::stol(t.substr(e + 1));
            t.erase(e);
        }
        const size_t point = t.find('.');
        if (point != std::string::npos) {
            exponent -= static_cast<long>(t.size() - point - 1);
            t.erase(point, 1);
        }
        if (t[0] == '+')
            t.erase(0, 1);
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
        mpq_class q = exponent >= 0 ? mpq_class(mpz_class(t, 10) * power) : mpq_class(mpz_class(t, 10), power);
        q.canonicalize();
        out.push_back({TExact::Parse(QString::fromLatin1(text)), q});
    }
    return out;
}

} // namespace

void TestExactDecimal::agreesWithGmp()
{
    const std::vector<TOperand> operands = Operands();
    for (const TOperand &a : operands)
        QCOMPARE(a.exact.Text(), OracleText(a.oracle));
    for (const TOperand &a : operands) {
        for (int places : {0, 2, 3, 18, 19}) {
            QCOMPARE(a.exact.Down(places).Text(), OracleText(OracleRound(a.oracle, places, false)));
            QCOMPARE(a.exact.Up(places).Text(), OracleText(OracleRound(a.oracle, places, true)));
        }
        for (const TOperand &b : operands) {
            const QByteArray what = (a.exact.Text() + u" and "_qs + b.exact.Text()).toUtf8();
            QVERIFY2((a.exact + b.exact).Text() == OracleText(a.oracle + b.oracle), what);
            QVERIFY2((a.exact - b.exact).Text() == OracleText(a.oracle - b.oracle), what);
            QVERIFY2((a.exact * b.exact).Text() == OracleText(a.oracle * b.oracle), what);
            if (sgn(b.oracle) != 0)
                QVERIFY2((a.exact / b.exact).Text() == OracleText(a.oracle / b.oracle), what);
            QVERIFY2((a.exact < b.exact) == (a.oracle < b.oracle), what);
            QVERIFY2((a.exact == b.exact) == (a.oracle == b.oracle), what);
            QVERIFY2(a.exact.Sign() == sgn(a.oracle), what);
            // A result beyond 64 bits that comes back within them.
            QVERIFY2((a.exact * b.exact - a.exact * b.exact + a.exact).Text() == OracleText(a.oracle), what);
        }
    }
}

QTEST_APPLESS_MAIN(TestExactDecimal)
#include "tst_exact_decimal.moc"
