#include "numeric/exact_decimal.h"
#include "platform/sorami_error.h"

#include <QtTest>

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

QTEST_APPLESS_MAIN(TestExactDecimal)
#include "tst_exact_decimal.moc"
