// Texts of any length on the calculation sheet: measured without overflow,
// wrapped over as many lines and pages as they need, never laid out as one
// line that the edge of the paper cuts off.
#include "sheet/calc_sheet.h"
#include "sheet/sheet_writer.h"
#include "sheet_fixture.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kLong = 600000;

// The width of `count` repeats of `unit`, from the width of a short run of
// them: the measure under test is not trusted with the long text.
double RunWidth(const QString &unit, qsizetype count, double points)
{
    return sheet_text::Width(unit.repeated(100), points) / (100.0 * static_cast<double>(unit.size()))
        * static_cast<double>(count);
}

} // namespace

class TestSheetLongText final : public QObject
{
    Q_OBJECT

private slots:
    // Every line fits and is as full as it can be (what begins the next
    // line would not fit on it), the lines hold the whole text, and the
    // long text's own width is what its characters add up to.
    void wrapsAnyLength_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("nextBegins"); // appended to a line, as the next line begins
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("width");
        QTest::newRow("kanji, the building lines") << u"邸"_s << u"邸"_s << kSheetBodyPoints << kSheetHeadWidth;
        QTest::newRow("kanji, a full line at 10 points") << u"邸"_s << u"邸"_s << 10.0 << kSheetRight - kSheetLeft;
        QTest::newRow("letters without a break") << u"a"_s << u"a"_s << 8.0 << 36.0;
        QTest::newRow("words") << u"Room "_s << u" Room"_s << kSheetBodyPoints << 150.0;
    }
    void wrapsAnyLength()
    {
        QFETCH(QString, unit);
        QFETCH(QString, nextBegins);
        QFETCH(double, points);
        QFETCH(double, width);
        const QString text = unit.repeated(kLong / unit.size());
        const double whole = RunWidth(unit, text.size(), points);
        QVERIFY2(qAbs(sheet_text::Width(text, points) - whole) < whole / 100,
                 qPrintable(QString::number(sheet_text::Width(text, points))));

        const QStringList lines = sheet_text::Wrap(text, points, width);
        QVERIFY2(static_cast<double>(lines.size()) >= whole / width, qPrintable(QString::number(lines.size())));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            QVERIFY2(sheet_text::Width(line, points) > 0 && sheet_text::Width(line, points) <= width, qPrintable(line));
            if (i + 1 < lines.size())
                QVERIFY2(sheet_text::Width(line + nextBegins, points) > width, qPrintable(QString::number(i)));
        }
        // Only the blanks that end a line are left out.
        QCOMPARE(lines.join(QString()).remove(u' '), QString(text).remove(u' '));
    }

    // A building name of 600,000 characters is printed whole on the summary
    // page and the pages after it, each line within its place.
    void buildingNameOverPages()
    {
        const QString name(kLong, u'邸');
        const TRoomResult room =
            ExampleRoom(u"ex_worked_all_three"_s, u"room.srm"_s, [&](TRoomProject &doc) { doc.buildingName = name; });
        TSheetOptions options;
        options.moment = QDateTime(QDate(2026, 12, 24), QTime(9, 5, 3));
        const QList<ReportPage> pages = CalculationSheetPages({room}, options);
        qsizetype printed = 0;
        qsizetype pagesWithIt = 0;
        for (const ReportPage &page : pages) {
            bool onPage = false;
            for (const ReportItem &item : page.items) {
                const qsizetype count = item.text.count(u'邸');
                if (count == 0)
                    continue;
                // The head's lines carry a label or the cut mark; the name's own lines are the name alone.
                QVERIFY2(RunWidth(u"邸"_s, count, item.fontPoints) <= item.width, qPrintable(page.name));
                if (count == item.text.size()) {
                    printed += count;
                    onPage = true;
                }
            }
            pagesWithIt += onPage ? 1 : 0;
        }
        QCOMPARE(printed, kLong);
        QVERIFY2(pagesWithIt > 100, qPrintable(QString::number(pagesWithIt)));
    }

    // A path breaks after a "/" where the line can hold the name before it;
    // a name longer than a line breaks as any text does.
    void pathsWrapAtSeparators_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("lines");
        const QString name = u"155号室 洋室0 南側の子供部屋.srm"_s;
        const QString folder = u"aaaaaaaaaa/"_s;
        QTest::newRow("fits") << u"house/2F/a.srm"_s << 40.0 << QStringList{u"house/2F/a.srm"_s};
        QTest::newRow("after the folders") << u"house/2F/"_s + name << sheet_text::Width(name, 8) + 0.5
                                           << QStringList{u"house/2F/"_s, name};
        QTest::newRow("after each folder") << folder + folder + u"a.srm"_s << sheet_text::Width(folder, 8) + 0.5
                                           << QStringList{folder, folder, u"a.srm"_s};
    }
    void pathsWrapAtSeparators()
    {
        QFETCH(QString, path);
        QFETCH(double, width);
        QFETCH(QStringList, lines);
        QCOMPARE(sheet_text::WrapPath(path, 8, width), lines);
    }

    // A paragraph that would start at the foot of a page goes whole to the
    // next one, never leaving a line of it behind; a longer one than a
    // page can hold fills the page first.
    void paragraphKeptWhole_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::addColumn<bool>("whole");
        QTest::newRow("two lines") << 8 << true;
        QTest::newRow("more than a page") << 2000 << false;
    }
    void paragraphKeptWhole()
    {
        QFETCH(int, repeats);
        QFETCH(bool, whole);
        TSheetWriter writer(u"従来の計算"_s, u"2026/12/24"_s, u"foot"_s);
        writer.NewPage();
        // Room for one line of body text above the foot.
        for (int k = 0; k < 58; ++k)
            writer.Paragraph(u"x"_s);
        const QString note = u"平成12年建設省告示第1436号第四号イ、"_s.repeated(repeats);
        writer.Paragraph(note);
        const QList<ReportPage> pages = writer.Finish();
        QVERIFY(pages.size() >= 2);
        qsizetype onFirst = 0;
        for (const ReportItem &item : pages.first().items)
            onFirst += item.text.startsWith(u"平成"_s) || item.text.startsWith(u"第"_s) ? 1 : 0;
        QCOMPARE(onFirst == 0, whole);
    }
};

QTEST_MAIN(TestSheetLongText)
#include "tst_sheet_long_text.moc"
