/*
 * Feeds fixed texts through SplitFields and compares the resulting fields, then runs fitting rows
 * through FittingLine and SplitFields together to show that reading undoes writing. The split
 * table pins down the reading rules for commas, blanks, quotes and control characters; the round
 * trip relies on them for cells that need quoting. The last test fixes the exact text of a plain
 * and a blank row, which the round trip alone would leave open.
 */
#include "fittings/split_fields.h"
#include "fittings/fitting_list.h"

#include <QtTest>

using namespace sorami;
using namespace Qt::StringLiterals;

class TestSplitFields final : public QObject
{
    Q_OBJECT

private slots:
    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("fields");

        QTest::newRow("written form") << u"AW1,1.8,1.69,1"_s << QStringList{u"AW1"_s, u"1.8"_s, u"1.69"_s, u"1"_s};
        QTest::newRow("empty text") << QString() << QStringList{};
        QTest::newRow("only blanks") << u"   \t"_s << QStringList{};
        QTest::newRow("three commas") << u",,,"_s << QStringList{QString(), QString(), QString(), QString()};
        QTest::newRow("blank inside field splits") << u"W 1"_s << QStringList{u"W"_s, u"1"_s};
        QTest::newRow("blanks around fields lost") << u"  W1 , 1.8 ,1.69,  1  "_s
                                                   << QStringList{u"W1"_s, u"1.8"_s, u"1.69"_s, u"1"_s};
        QTest::newRow("consecutive commas") << u"A,,B"_s << QStringList{u"A"_s, QString(), u"B"_s};
        QTest::newRow("trailing comma adds field") << u"A,"_s << QStringList{u"A"_s, QString()};
        // A blank after the last comma takes the empty field away: "A," gives two fields, "A, "
        // gives one.
        QTest::newRow("comma then blank at end") << u"A, "_s << QStringList{u"A"_s};
        QTest::newRow("quoted with comma") << u"\"a,b\",c"_s << QStringList{u"a,b"_s, u"c"_s};
        QTest::newRow("doubled quote") << u"\"say \"\"hi\"\"\",x"_s << QStringList{u"say \"hi\""_s, u"x"_s};
        QTest::newRow("unclosed quote runs to end") << u"\"abc,def"_s << QStringList{u"abc,def"_s};
        // The closing quote ends the field even without a comma, so this text with one comma gives
        // three fields.
        QTest::newRow("text after closing quote") << u"\"ab\"cd,e"_s << QStringList{u"ab"_s, u"cd"_s, u"e"_s};
        QTest::newRow("ideographic space is ordinary") << u"窓　A,1"_s << QStringList{u"窓　A"_s, u"1"_s};
        QTest::newRow("heading literal") << u"　番号,建具記号, タテ(m), ヨコ(m), 開口率"_s << FittingHeading();
        // The literal is cut in two because the B would otherwise be read as a further digit of
        // the hexadecimal escape.
        QTest::newRow("control characters separate") << u"A\x01" "B"_s << QStringList{u"A"_s, u"B"_s};
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, fields);
        QCOMPARE(SplitFields(text), fields);
    }

    // Every text a user may type comes back unchanged from its written line.
    void fittingLineRoundTrip_data()
    {
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("plain") << QStringList{u"W1"_s, u"1.8"_s, u"1.69"_s, u"1"_s};
        QTest::newRow("blank row") << QStringList{QString(), QString(), QString(), QString()};
        QTest::newRow("comma") << QStringList{u"W,1"_s, u"1.8"_s, QString(), u"1"_s};
        // Outer blanks, and a cell holding just a tab, need quotes in the line, since unquoted
        // blanks around a field are dropped.
        QTest::newRow("blank inside") << QStringList{u"W 1"_s, u" 1.8"_s, u"1.69 "_s, u"\t"_s};
        QTest::newRow("leading quote") << QStringList{u"\"W1"_s, u"a\"b"_s, u"\""_s, u"\"\""_s};
        QTest::newRow("only last empty") << QStringList{u"W1"_s, u"1"_s, u"2"_s, QString()};
        QTest::newRow("only first filled") << QStringList{u"W1"_s, QString(), QString(), QString()};
    }

    void fittingLineRoundTrip()
    {
        QFETCH(QStringList, cells);
        TFittingRow row;
        row.symbol = cells.at(0);
        row.height = cells.at(1);
        row.width = cells.at(2);
        row.openingRatio = cells.at(3);
        // The row's number is left unset: the line carries four cells, in the order symbol,
        // height, width, opening ratio.
        QCOMPARE(SplitFields(FittingLine(row)), cells);
    }

    void ordinaryLinesStayUnquoted()
    {
        TFittingRow row;
        row.symbol = u"AW1"_s;
        row.height = u"1.8"_s;
        row.width = u"1.69"_s;
        row.openingRatio = u"1"_s;
        QCOMPARE(FittingLine(row), u"AW1,1.8,1.69,1"_s);
        QCOMPARE(FittingLine(TFittingRow()), u",,,"_s);
    }
};

QTEST_APPLESS_MAIN(TestSplitFields)
#include "tst_split_fields.moc"
