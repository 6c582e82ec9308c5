#include "print/report_text.h"
#include "report/report_layout.h"
#include "platform/text_codec.h"

#include <QtTest>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

const QSizeF kA4(210, 297);
const QString kDateLine = u"Soramiplus0.06   2014/10/21 9:05:03"_s;

QString Blanks(int count)
{
    return QString(count, u' ');
}

QStringList StoredReportLines()
{
    return ReportTextLines(FillParameters(StoredReportLayout(), {{u"cr"_s, kDateLine}}), kA4);
}

} // namespace

class TestReportText final : public QObject
{
    Q_OBJECT

private slots:
    void cells_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cells");
        QTest::newRow("ASCII") << u"Nsw 12.5"_s << 8;
        QTest::newRow("full-width letters") << u"ＳＷＳ"_s << 6;
        QTest::newRow("kanji and ASCII") << u"深度(m)"_s << 7;
        QTest::newRow("half-width katakana") << u"ｱｲｳ"_s << 3;
        QTest::newRow("square metre and times") << u"㎡×"_s << 4;
        QTest::newRow("not in code page 932") << u"a\U0001F600b"_s << 3;
        QTest::newRow("empty") << QString() << 0;
    }

    void cells()
    {
        QFETCH(QString, text);
        QFETCH(int, cells);
        QCOMPARE(TextCells(text), cells);
    }

    // One text on an otherwise empty page; the line it lands on as printed.
    void placement_data()
    {
        QTest::addColumn<ReportItem>("item");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("left at the corner") << TextItem(0, 0, 50, u"abc"_s) << 0 << u"abc"_s;
        // 13 mm is 5.12 cells, 10 mm is 2.36 lines
        QTest::newRow("left, nearest cell") << TextItem(13, 10, 35, u"ＳＷＳ試験結果"_s) << 2
                                            << Blanks(5) + u"ＳＷＳ試験結果"_s;
        // 51 + 20 = 71 mm, less four cells of 2.54 mm: 60.84 mm, cell 23.95
        QTest::newRow("right aligned") << TextItem(51, 25, 20, u"12.5"_s, ReportAlign::Right) << 6
                                       << Blanks(24) + u"12.5"_s;
        QTest::newRow("right aligned full-width") << TextItem(51, 25, 20, u"深度"_s, ReportAlign::Right) << 6
                                                  << Blanks(24) + u"深度"_s;
        // 147 + (17 - 8 x 2.54) / 2 = 145.34 mm, cell 57.22
        QTest::newRow("centred full-width") << TextItem(147, 19, 17, u"換算Ｎ値"_s, ReportAlign::Centre) << 4
                                            << Blanks(57) + u"換算Ｎ値"_s;
        // 271 mm is line 64.02
        QTest::newRow("bottom of the page") << TextItem(100, 271, 100, kDateLine) << 64 << Blanks(39) + kDateLine;
        // 200 mm is cell 78.74: three of 82 cells are left
        QTest::newRow("cut at the right edge") << TextItem(200, 0, 10, u"abcdef"_s) << 0 << Blanks(79) + u"abc"_s;
        QTest::newRow("full-width not fitting") << TextItem(203, 0, 10, u"ab漢"_s) << 0 << Blanks(80) + u"ab"_s;
        QTest::newRow("control characters as blanks") << TextItem(0, 0, 50, u"a\tb\nc"_s) << 0 << u"a b c"_s;
        QTest::newRow("trailing blanks dropped") << TextItem(0, 0, 50, u"ab   "_s) << 0 << u"ab"_s;
    }

    void placement()
    {
        QFETCH(ReportItem, item);
        QFETCH(int, line);
        QFETCH(QString, expected);
        const QStringList lines = PageTextLines(ReportPage{u"P"_s, {item}}, kA4);
        QCOMPARE(lines.size(), 70);
        QCOMPARE(lines.at(line), expected);
        for (int i = 0; i < lines.size(); ++i) {
            if (i != line)
                QVERIFY2(lines.at(i).isEmpty(), qPrintable(lines.at(i)));
        }
    }

    // A later item wins the cells it shares with an earlier one; half of a
    // two-cell character is never left behind.
    void overwriting_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<double>("secondLeftMm");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ASCII over ASCII") << u"abcdef"_s << 2 * 2.54 << u"XY"_s << u"abXYef"_s;
        QTest::newRow("onto the right half") << u"漢字"_s << 1 * 2.54 << u"x"_s << u" x字"_s;
        QTest::newRow("onto the left half") << u"漢字"_s << 2 * 2.54 << u"x"_s << u"漢x"_s;
        QTest::newRow("full-width across two") << u"漢字"_s << 1 * 2.54 << u"Ｘ"_s << u" Ｘ"_s;
        QTest::newRow("full-width over ASCII") << u"abcd"_s << 1 * 2.54 << u"Ｘ"_s << u"aＸd"_s;
    }

    void overwriting()
    {
        QFETCH(QString, first);
        QFETCH(double, secondLeftMm);
        QFETCH(QString, second);
        QFETCH(QString, expected);
        const ReportPage page{u"P"_s, {TextItem(0, 0, 50, first), TextItem(secondLeftMm, 0, 50, second)}};
        QCOMPARE(PageTextLines(page, kA4).at(0), expected);
    }

    void shapesDoNotPrint()
    {
        ReportPage page = StoredReportLayout().pages.at(0);
        page.items.erase(std::remove_if(page.items.begin(), page.items.end(),
                                        [](const ReportItem &item) {
                                            return item.kind == ReportItemKind::FixedText ||
                                                   item.kind == ReportItemKind::Field;
                                        }),
                         page.items.end());
        QCOMPARE(page.items.size(), 15);
        QCOMPARE(PageTextLines(page, kA4), QStringList(70, QString()));
    }

    // The stored report as text: every line of every page.
    void storedReport()
    {
        const QStringList lines = StoredReportLines();
        QCOMPARE(lines.size(), 4 * 70);
        for (int page = 0; page < 4; ++page) {
            QStringList expected(70, QString());
            if (page == 0) {
                expected[2] = Blanks(5) + u"ＳＷＳ試験結果"_s;
                expected[4] = Blanks(21) + u"深度(m) Wsw(kN)"_s + Blanks(5) + u"Nsw"_s + Blanks(6) + u"土質"_s +
                              Blanks(3) + u"換算Ｎ値"_s;
            } else {
                expected[0] = u"\f"_s;
            }
            expected[64] = Blanks(39) + kDateLine;
            expected[66] = Blanks(42) + QString::number(page + 1);
            QCOMPARE(lines.mid(page * 70, 70), expected);
        }
    }

    void fileBytes()
    {
        const QByteArray bytes =
            ReportTextFile(FillParameters(StoredReportLayout(), {{u"cr"_s, kDateLine}}), kA4);
        QCOMPARE(bytes, EncodeLines(StoredReportLines()));
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 4 * 70 + 1);
        QVERIFY(lines.last().isEmpty());
        // "ＳＷＳ試験結果" in code page 932, then CR
        QCOMPARE(lines.at(2), QByteArray("     \x82\x72\x82\x76\x82\x72\x8E\x8E\x8C\xB1\x8C\x8B\x89\xCA\r"));
        QCOMPARE(lines.at(64), QByteArray(39, ' ') + kDateLine.toLatin1() + '\r');
        QCOMPARE(lines.at(70), QByteArray("\f\r"));
        QCOMPARE(lines.at(70 + 66), QByteArray(42, ' ') + "2\r");
    }
};

QTEST_GUILESS_MAIN(TestReportText)
#include "tst_report_text.moc"
