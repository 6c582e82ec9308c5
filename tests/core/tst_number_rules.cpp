/*
 * Checks, against tables of fixed examples, how texts become numbers, how numbers are rounded to
 * two places and turned into display text, and how a few formulas behave in their last bits. Tests
 * come in pairs: the slot ending in _data fills a table, and Qt Test then calls its partner once
 * per row, which fetches the columns by name and compares. Parsed, rounded and calculated doubles
 * are compared as 17-digit text, rejected input by its complete error message. Rows share no
 * state, so their order does not matter.
 */
#include "numeric/number_rules.h"
#include "platform/sorami_error.h"

#include <QtTest>

#include <cstdio>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

// Exact text of a double, so a comparison never hides a last-bit difference.
QByteArray Exact(double x)
{
    // Seventeen significant digits tell any two different finite doubles apart, while QCOMPARE on
    // doubles accepts a small relative difference. Sign and exponent included, such a text stays
    // far below 64 characters.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// A call that throws nothing yields an empty string, which equals none of the expected messages,
// so input accepted by mistake still fails its row.
QString ErrorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const SoramiError &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestNumberRules final : public QObject
{
    Q_OBJECT

private slots:
    void parseNumber_data();
    void parseNumber();
    void parseNumberRejects_data();
    void parseNumberRejects();
    void parseInteger_data();
    void parseInteger();
    void parseIntegerRejects_data();
    void parseIntegerRejects();
    void round2_data();
    void round2();
    void formatNumber_data();
    void formatNumber();
    void extendedFormulas_data();
    void extendedFormulas();
};

void TestNumberRules::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("blanks around") << u" 1.5 "_s << 1.5;
    QTest::newRow("exponent") << u"2e1"_s << 20.0;
    QTest::newRow("exponent upper, signed") << u"-1.5E+2"_s << -150.0;
    QTest::newRow("negative exponent") << u"5e-5"_s << 0.00005;
    QTest::newRow("plus sign") << u"+3"_s << 3.0;
    QTest::newRow("leading point") << u".5"_s << 0.5;
    QTest::newRow("trailing point") << u"7."_s << 7.0;
    QTest::newRow("0.1 nearest double") << u"0.1"_s << 0.1;
    // The text is much nearer to 1.69 than neighbouring doubles are to each other, so both must
    // give the same double.
    QTest::newRow("many digits") << u"1.68999999999999999999999"_s << 1.69;
    QTest::newRow("zero") << u"0"_s << 0.0;
}

void TestNumberRules::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Exact(ParseNumber(text)), Exact(expected));
}

void TestNumberRules::parseNumberRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("comma decimal") << u"1,5"_s;
    QTest::newRow("full-width") << u"１．５"_s;
    QTest::newRow("two points") << u"1.2.3"_s;
    QTest::newRow("sign only") << u"-"_s;
    QTest::newRow("point only") << u"."_s;
    QTest::newRow("blanks only") << u"  "_s;
    QTest::newRow("exponent without digits") << u"1e"_s;
    QTest::newRow("blank inside") << u"1 5"_s;
    QTest::newRow("tab") << u"\t1"_s;
    QTest::newRow("hex") << u"0x10"_s;
    QTest::newRow("inf word") << u"inf"_s;
    QTest::newRow("nan word") << u"nan"_s;
    // Well formed, but the largest double is about 1.8e308, so overflow has to be reported just
    // like malformed text.
    QTest::newRow("beyond double range") << u"1e400"_s;
}

void TestNumberRules::parseNumberRejects()
{
    QFETCH(QString, text);
    // The message must quote the text as it was passed, blanks included, between single
    // apostrophes.
    QCOMPARE(ErrorOf([&] { ParseNumber(text); }), u"'"_s + text + u"' は浮動小数点数ではありません"_s);
}

void TestNumberRules::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("plus seven") << u"+7"_s << 7;
    QTest::newRow("negative") << u"-12"_s << -12;
    QTest::newRow("leading zeros") << u"007"_s << 7;
    QTest::newRow("largest") << u"2147483647"_s << 2147483647;
    // 2147483648 does not fit an int, so the smallest value is built from its neighbour instead of
    // a negated literal.
    QTest::newRow("smallest") << u"-2147483648"_s << int(-2147483647 - 1);
}

void TestNumberRules::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(ParseInteger(text), expected);
}

void TestNumberRules::parseIntegerRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal") << u"7.0"_s;
    QTest::newRow("empty") << QString();
    QTest::newRow("sign only") << u"+"_s;
    // Blanks are an error here, although ParseNumber accepts them around its text.
    QTest::newRow("blank") << u" 7"_s;
    QTest::newRow("above range") << u"2147483648"_s;
    QTest::newRow("below range") << u"-2147483649"_s;
    QTest::newRow("very long") << u"99999999999999999999999"_s;
    QTest::newRow("full-width") << u"７"_s;
}

void TestNumberRules::parseIntegerRejects()
{
    QFETCH(QString, text);
    // Unlike the message for ParseNumber, this one puts two apostrophes on each side of the text.
    QCOMPARE(ErrorOf([&] { ParseInteger(text); }), u"''"_s + text + u"'' は整数ではありません"_s);
}

// The expected values agree with adding half a hundredth and then cutting toward zero, which
// treats positive and negative numbers differently.
void TestNumberRules::round2_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");
    QTest::newRow("exact half 0.125") << 0.125 << 0.13;
    QTest::newRow("1.225 up") << 1.225 << 1.23;
    // The double for 1.115 is slightly below 1.115. Multiplied by 100 in plain double it would
    // become exactly 111.5 and round up to 1.12, so the tiny shortfall must survive inside Round2.
    // The next row tests the same with 2.675.
    QTest::newRow("1.115 stays below the half") << 1.115 << 1.11;
    QTest::newRow("2.675 stays below the half") << 2.675 << 2.67;
    QTest::newRow("-1.237 toward zero") << -1.237 << -1.23;
    QTest::newRow("-1.235 toward zero") << -1.235 << -1.23;
    // -0.29 + 0.005 = -0.285, and cutting toward zero leaves -0.28: a negative value that already
    // has two places still moves.
    QTest::newRow("-0.29 lies beyond") << -0.29 << -0.28;
    QTest::newRow("0.14 unchanged") << 0.14 << 0.14;
    QTest::newRow("1/7 ratio") << 1.0 / 7.0 << 0.14;
    QTest::newRow("0.216") << 0.216 << 0.22;
    QTest::newRow("1.521") << 1.521 << 1.52;
    QTest::newRow("0.676") << 0.676 << 0.68;
    QTest::newRow("1.014") << 1.014 << 1.01;
    QTest::newRow("zero") << 0.0 << 0.0;
    QTest::newRow("whole number") << 3.0 << 3.0;
}

void TestNumberRules::round2()
{
    QFETCH(double, x);
    QFETCH(double, expected);
    QCOMPARE(Exact(Round2(x)), Exact(expected));
}

// At most 15 significant digits are shown, without trailing zeros. The rows place the change to
// scientific form below 0.0001 and from 1E15 upward; the exponent has no plus sign and no padding.
void TestNumberRules::formatNumber_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0.14") << 0.14 << u"0.14"_s;
    QTest::newRow("3.0") << 3.0 << u"3"_s;
    QTest::newRow("one third") << 1.0 / 3.0 << u"0.333333333333333"_s;
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << u"0.3"_s;
    QTest::newRow("0.1 + 0.7") << 0.1 + 0.7 << u"0.8"_s;
    QTest::newRow("12.36") << 12.36 << u"12.36"_s;
    QTest::newRow("0.0001 fixed") << 0.0001 << u"0.0001"_s;
    QTest::newRow("0.00001 scientific") << 0.00001 << u"1E-5"_s;
    QTest::newRow("0.00005 scientific") << 0.00005 << u"5E-5"_s;
    QTest::newRow("1e15 scientific") << 1e15 << u"1E15"_s;
    QTest::newRow("1.5e20") << 1.5e20 << u"1.5E20"_s;
    QTest::newRow("largest fixed") << 999999999999999.0 << u"999999999999999"_s;
    // The form is chosen after rounding: 15 digits turn this value into 1E15, although the number
    // itself is still below the limit.
    QTest::newRow("rounds up into scientific") << 999999999999999.6 << u"1E15"_s;
    QTest::newRow("negative") << -0.28 << u"-0.28"_s;
    QTest::newRow("negative scientific") << -1.25e-7 << u"-1.25E-7"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("24.5") << 24.5 << u"24.5"_s;
    QTest::newRow("small fixed with zeros") << 0.000123 << u"0.000123"_s;
    QTest::newRow("integer with zeros") << 1200.0 << u"1200"_s;
    QTest::newRow("fifteen digits kept") << 1.23456789012345 << u"1.23456789012345"_s;
    QTest::newRow("sixteenth digit rounds up") << 1.234567890123456 << u"1.23456789012346"_s;
}

void TestNumberRules::formatNumber()
{
    QFETCH(double, x);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumber(x), expected);
}

// The formulas run while the table is being filled; a row carries the finished value, its exact
// expected double and the text a user would see.
void TestNumberRules::extendedFormulas_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0.5 x 2.23 rounds to 1.11") << Round2(MulStored(0.5, 2.23)) << 1.11 << u"1.11"_s;
    QTest::newRow("1 / 0.05 shows 20") << DivStored(1, 0.05) << 20.0 << u"20"_s;
    QTest::newRow("1 / 0.1 shows 10") << DivStored(1, 0.1) << 10.0 << u"10"_s;
    QTest::newRow("1 / 0.02 shows 50") << DivStored(1, 0.02) << 50.0 << u"50"_s;
    QTest::newRow("12.5 x 0.14") << Round2(MulStored(12.5, 0.14)) << 1.75 << u"1.75"_s;
    QTest::newRow("24.5 x 0.05 rounds up") << Round2(MulStored(24.5, 0.05)) << 1.23 << u"1.23"_s;
    // Rounded to double at each step, 15 / 3.2 would be 4.6875 and the result the double nearest
    // 3.2875. The expected value is one step lower, so the quotient has to keep its extra bits
    // until the subtraction is done.
    QTest::newRow("6 x 2.5 / 3.2 - 1.4") << MulDivSubStored(6, 2.5, 3.2, 1.4) << 3.2874999999999996
                                         << u"3.2875"_s;
    QTest::newRow("1.8 x 1.69 x 0.5 x 1") << Round2(MulStored(1.8, 1.69, 0.5, 1)) << 1.52 << u"1.52"_s;
    // The stored sum is not the double nearest 0.8, yet 15 digits show it as 0.8. Comparisons see
    // the former, users the latter.
    QTest::newRow("0.1 + 0.7 stored") << AddStored(0.1, 0.7) << 0.7999999999999999 << u"0.8"_s;
}

void TestNumberRules::extendedFormulas()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QFETCH(QString, shown);
    QCOMPARE(Exact(value), Exact(expected));
    QCOMPARE(FormatNumber(value), shown);
}

// No application object is created; the rules under test need none.
QTEST_APPLESS_MAIN(TestNumberRules)
#include "tst_number_rules.moc"
