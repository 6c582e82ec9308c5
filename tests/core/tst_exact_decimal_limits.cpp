// The texts the exact parser of the law basis holds and those it refuses:
// the limit of 4000 decimal places, huge exponents and long digit strings,
// each read exactly or refused with the limit named, never overflowing.
#include "numeric/exact_decimal.h"
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <QtTest>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

QString Zeros(qsizetype n)
{
    return QString(n, u'0');
}

QString Refusal(const QString &text)
{
    return u"'"_s + InputExcerpt(text) + u"' は小数点以下が 4000 桁を超えるため計算できません"_s;
}

} // namespace

class TestExactDecimalLimits final : public QObject
{
    Q_OBJECT

private slots:
    // Within the limit, whatever the length of the text or its exponent.
    void heldExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("exact");
        QTest::newRow("4000 places") << u"0."_s + Zeros(3999) + u'5' << u"0."_s + Zeros(3999) + u'5';
        QTest::newRow("4000 places by the exponent") << u"0.5e-3999"_s << u"0."_s + Zeros(3999) + u'5';
        QTest::newRow("4000 places, digits and exponent") << Zeros(3) + u"25.5e-3999"_s << u"0."_s + Zeros(3997) + u"255"_s;
        QTest::newRow("places that are trailing zeros") << u"1.5"_s + Zeros(6000) << u"1.5"_s;
        QTest::newRow("leading zeros") << Zeros(100000) + u"2.5"_s << u"2.5"_s;
        QTest::newRow("a long exponent of zeros") << u"1.5e-"_s + Zeros(100) + u"1"_s << u"0.15"_s;
        QTest::newRow("places taken back by a large exponent")
            << u"0."_s + Zeros(1000) + u"1e1005"_s << u"10000"_s;
        QTest::newRow("zero with a huge exponent") << u"-0.0e-99999999999999999999"_s << u"0"_s;
        QTest::newRow("many digits, few places") << u"1"_s + Zeros(300) + u".25"_s << u"1"_s + Zeros(300) + u".25"_s;
    }
    void heldExactly()
    {
        QFETCH(QString, text);
        QFETCH(QString, exact);
        try {
            QCOMPARE(TExact::Parse(text).Text(), exact);
        } catch (const SoramiError &error) {
            QFAIL(qPrintable(error.message()));
        }
    }

    // Beyond it, refused before any arithmetic, with the limit named; the
    // classic basis reads the same text as it always has.
    void beyondTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("classic");
        QTest::newRow("4001 places") << u"0."_s + Zeros(4000) + u'1' << 0.0;
        QTest::newRow("4001 places by the exponent") << u"1e-4001"_s << 0.0;
        QTest::newRow("an exponent beyond 64 bits") << u"0.5e-99999999999999999999"_s << 0.0;
        QTest::newRow("the most negative 64-bit exponent") << u"1e-9223372036854775808"_s << 0.0;
        QTest::newRow("an exponent of 40 digits") << u"-5E-9999999999999999999999999999999999999999"_s << -0.0;
        QTest::newRow("a million digits after the point") << u"0."_s + QString(1000000, u'7') << 0.7777777777777778;
        QTest::newRow("a subnormal double") << u"4.9"_s + QString(4000, u'1') + u"e-324"_s << 4.9e-324;
    }
    void beyondTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(double, classic);
        try {
            TExact::Parse(text);
            QFAIL("accepted");
        } catch (const SoramiError &error) {
            QCOMPARE(error.message(), Refusal(text));
        }
        QCOMPARE(ParseNumber(text), classic);
    }

    // What the classic basis refuses, the exact parser refuses with its
    // message, however the text's digits and exponent balance.
    void refusedAsTheClassicBasisRefuses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("beyond the double range") << u"1e400"_s;
        QTest::newRow("an exponent of five digits against 1001 places") << u"0."_s + Zeros(1000) + u"1e10005"_s;
        QTest::newRow("an exponent of 20 digits against 9999 places")
            << u"0."_s + Zeros(9998) + u"1e99999999999999999999"_s;
        QTest::newRow("a sign and nothing else") << u"-"_s;
    }
    void refusedAsTheClassicBasisRefuses()
    {
        QFETCH(QString, text);
        QString classic;
        try {
            ParseNumber(text);
        } catch (const SoramiError &error) {
            classic = error.message();
        }
        QVERIFY(!classic.isEmpty());
        try {
            TExact::Parse(text);
            QFAIL("accepted");
        } catch (const SoramiError &error) {
            QCOMPARE(error.message(), classic);
        }
    }
};

QTEST_APPLESS_MAIN(TestExactDecimalLimits)
#include "tst_exact_decimal_limits.moc"
