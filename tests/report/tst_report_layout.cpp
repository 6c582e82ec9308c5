/*
 * Checks the stored four-page report layout by turning each item into one line of text and
 * comparing lines. Describe builds the line from a real item, while Text and Shape build the
 * expected line from plain numbers, so the three must keep the same format. The data-driven tests
 * look up single items by page and line, and the counting tests then make sure that nothing is
 * missing, doubled or extra. The last test fills in parameters and compares the result with the
 * stored layout item by item.
 */
#include "report/report_layout.h"

#include <QtTest>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

// The switch has no default; a value outside the four kinds falls through to the empty string.
QString KindName(ReportItemKind kind)
{
    switch (kind) {
    case ReportItemKind::FixedText:
        return QStringLiteral("text");
    case ReportItemKind::Field:
        return QStringLiteral("field");
    case ReportItemKind::Line:
        return QStringLiteral("line");
    case ReportItemKind::Rectangle:
        return QStringLiteral("rectangle");
    }
    return {};
}

QString AlignName(ReportAlign align)
{
    switch (align) {
    case ReportAlign::Left:
        return QStringLiteral("left");
    case ReportAlign::Centre:
        return QStringLiteral("centre");
    case ReportAlign::Right:
        return QStringLiteral("right");
    }
    return {};
}

// Everything the page prints from, in one comparable line.
QString Describe(const ReportItem &item)
{
    QString line = KindName(item.kind) + u' ';
    // A field is described by its parameter name and not by its text, so its line stays the same
    // once the parameters have been filled in. The last test relies on this.
    line += item.kind == ReportItemKind::Field ? item.parameter : item.text;
    line += QStringLiteral(" at %1,%2 size %3x%4").arg(item.left).arg(item.top).arg(item.width).arg(item.height);
    // Alignment and font size are added for text and fields, line width for lines and rectangles.
    // A page number reads "text 3 at 107,280 size 14x0 left 10pt".
    if (item.kind == ReportItemKind::FixedText || item.kind == ReportItemKind::Field)
        line += QStringLiteral(" %1 %2pt").arg(AlignName(item.align)).arg(item.fontPoints);
    else
        line += QStringLiteral(" lw %1").arg(item.lineWidth);
    return line;
}

QString Text(const QString &kind, const QString &content, int left, int top, int width, const char *align = "left",
             int points = 10)
{
    // The height is fixed at 0, so an item stored with another height would not match. The
    // two-string arg call fills %1 and %2 in one pass, and the calls after it take %3 onwards in
    // order.
    return QStringLiteral("%1 %2 at %3,%4 size %5x0 %6 %7pt")
        .arg(kind, content)
        .arg(left)
        .arg(top)
        .arg(width)
        .arg(QLatin1String(align))
        .arg(points);
}

QString Shape(const QString &kind, int left, int top, int width, int height)
{
    // The two spaces after %1 are deliberate: Describe writes the kind, a space, the item's text,
    // which is empty for a shape, and then " at". A line width of 1 is part of the expectation.
    return QStringLiteral("%1  at %2,%3 size %4x%5 lw 1").arg(kind).arg(left).arg(top).arg(width).arg(height);
}

// Pages are counted from 0 here, so Page1 is index 0. The index must be in range, as at() does not
// tolerate any other.
QStringList PageDescriptions(int page)
{
    QStringList lines;
    for (const ReportItem &item : StoredReportLayout().pages.at(page).items)
        lines << Describe(item);
    return lines;
}

} // namespace

class TestReportLayout final : public QObject
{
    Q_OBJECT

private slots:
    void report()
    {
        const ReportLayout &layout = StoredReportLayout();
        QCOMPARE(layout.name, QStringLiteral("Report1"));
        QCOMPARE(layout.pageSizeMm, QSizeF(210, 297));
        QStringList names;
        for (const ReportPage &page : layout.pages)
            names << page.name;
        QCOMPARE(names, QStringList({u"Page1"_s, u"Page2"_s, u"Page3"_s, u"Page4"_s}));
    }

    void fixedItems_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("item");
        const QString text = QStringLiteral("text");
        const QString field = QStringLiteral("field");
        // These two items are expected on all four pages at the same place. The page number is
        // fixed text: index 2 carries "3".
        for (int page = 0; page < 4; ++page) {
            QTest::addRow("Page%d date line", page + 1) << page << Text(field, QStringLiteral("cr"), 100, 271, 100);
            QTest::addRow("Page%d page number", page + 1) << page << Text(text, QString::number(page + 1), 107, 280, 14);
        }
        QTest::newRow("Page1 title") << 0 << Text(text, QStringLiteral("ＳＷＳ試験結果"), 13, 10, 35, "left", 12);
        QTest::newRow("Page1 heading field") << 0 << Text(field, QStringLiteral("ti"), 102, 10, 98, "right");
        QTest::newRow("Page1 frame") << 0 << Shape(QStringLiteral("rectangle"), 48, 18, 120, 246);
        for (int x : {72, 96, 120, 144})
            QTest::addRow("Page1 column line x=%d", x) << 0 << Shape(QStringLiteral("line"), x, 18, 0, 246);
        // The first line closes a heading band 6 high, from 18 to 24. The rest follow every 24
        // down to 240, and the frame ends at 18 + 246 = 264. That leaves ten bands, each holding
        // four rows of cells 6 high: 40 rows of five make the 200 cells.
        for (int y : {24, 48, 72, 96, 120, 144, 168, 192, 216, 240})
            QTest::addRow("Page1 row line y=%d", y) << 0 << Shape(QStringLiteral("line"), 48, y, 120, 0);
        QTest::newRow("Page1 heading depth") << 0 << Text(text, QStringLiteral("深度(m)"), 53, 19, 17, "centre");
        QTest::newRow("Page1 heading load") << 0 << Text(text, QStringLiteral("Wsw(kN)"), 75, 19, 17, "centre");
        QTest::newRow("Page1 heading turns") << 0 << Text(text, QStringLiteral("Nsw"), 103, 19, 10, "centre");
        QTest::newRow("Page1 heading soil") << 0 << Text(text, QStringLiteral("土質"), 124, 19, 17, "centre");
        QTest::newRow("Page1 heading N value") << 0 << Text(text, QStringLiteral("換算Ｎ値"), 147, 19, 17, "centre");
        QTest::newRow("Page2 heading field") << 1 << Text(field, QStringLiteral("ti"), 102, 10, 98, "right");
        QTest::newRow("Page2 first line") << 1 << Text(field, QStringLiteral("ty[1]"), 25, 19, 150, "left", 12);
        QTest::newRow("Page2 ty[0]") << 1 << Text(field, QStringLiteral("ty[0]"), 30, 25, 150);
        QTest::newRow("Page3 first line") << 2 << Text(field, QStringLiteral("k[1]"), 25, 19, 150, "left", 12);
        QTest::newRow("Page3 t1") << 2 << Text(field, QStringLiteral("t1"), 30, 26, 175);
        QTest::newRow("Page3 t2") << 2 << Text(field, QStringLiteral("t2"), 30, 32, 175);
        QTest::newRow("Page3 t3") << 2 << Text(field, QStringLiteral("t3"), 30, 38, 175);
        QTest::newRow("Page3 t4") << 2 << Text(field, QStringLiteral("t4"), 30, 44, 175);
    }

    void fixedItems()
    {
        QFETCH(int, page);
        QFETCH(QString, item);
        // The whole line has to match, so a shift of one unit or a changed font size fails just as
        // a missing or doubled item does.
        QCOMPARE(PageDescriptions(page).count(item), 1);
    }

    // Numbered fields at their places: the first and last of each family
    // and, for the five-across grid, the ends of a row and one inside.
    void numberedFields_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("align");
        const QString right = QStringLiteral("right");
        const QString left = QStringLiteral("left");
        // Cell n stands in column (n - 1) % 5 and row (n - 1) / 5, at left 51 + 24 * column and
        // top 25 + 6 * row. For h[103] that is column 2, row 20, giving 99 and 145; for h[200] it
        // is column 4, row 39, giving 147 and 259.
        QTest::newRow("h[1]") << 0 << QStringLiteral("h[1]") << 51 << 25 << 20 << right;
        QTest::newRow("h[5]") << 0 << QStringLiteral("h[5]") << 147 << 25 << 20 << right;
        QTest::newRow("h[6]") << 0 << QStringLiteral("h[6]") << 51 << 31 << 20 << right;
        QTest::newRow("h[103]") << 0 << QStringLiteral("h[103]") << 99 << 145 << 20 << right;
        QTest::newRow("h[200]") << 0 << QStringLiteral("h[200]") << 147 << 259 << 20 << right;
        // These lines step by 5: from ty[2] at 30, 46 steps reach ty[48] at 260. ty[0] and ty[1]
        // are left to the fixed items because ty[1] has its own position and font size.
        QTest::newRow("ty[2]") << 1 << QStringLiteral("ty[2]") << 30 << 30 << 150 << left;
        QTest::newRow("ty[48]") << 1 << QStringLiteral("ty[48]") << 30 << 260 << 150 << left;
        // These lines step by 6: 23 steps from 50 reach 188 on Page3, and 29 steps from 44 reach
        // 218 on Page4. Page3 starts lower because t1 to t4 stand above, the last of them at 44.
        QTest::newRow("k[2]") << 2 << QStringLiteral("k[2]") << 30 << 50 << 150 << left;
        QTest::newRow("k[25]") << 2 << QStringLiteral("k[25]") << 30 << 188 << 150 << left;
        QTest::newRow("k[26]") << 3 << QStringLiteral("k[26]") << 30 << 44 << 150 << left;
        QTest::newRow("k[55]") << 3 << QStringLiteral("k[55]") << 30 << 218 << 150 << left;
    }

    void numberedFields()
    {
        QFETCH(int, page);
        QFETCH(QString, name);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(QString, align);
        // The temporary from toLatin1 lives until the end of the full expression, so the pointer
        // stays valid while Text reads it. The point size is left at its default of 10.
        const QString item = Text(QStringLiteral("field"), name, left, top, width, align.toLatin1().constData());
        QCOMPARE(PageDescriptions(page).count(item), 1);
    }

    // Each numbered field of a family is on its page exactly once.
    void everyNumberedFieldOnce_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Both ends of a range are included. ty counts from 0, the others from 1, and k runs on
        // from Page3 to Page4 without a gap or overlap.
        QTest::newRow("h") << 0 << QStringLiteral("h") << 1 << 200;
        QTest::newRow("ty") << 1 << QStringLiteral("ty") << 0 << 48;
        QTest::newRow("k on Page3") << 2 << QStringLiteral("k") << 1 << 25;
        QTest::newRow("k on Page4") << 3 << QStringLiteral("k") << 26 << 55;
    }

    void everyNumberedFieldOnce()
    {
        QFETCH(int, page);
        QFETCH(QString, family);
        QFETCH(int, first);
        QFETCH(int, last);
        QStringList fields;
        for (const ReportItem &item : StoredReportLayout().pages.at(page).items) {
            // Fixed text is left out, so a label that happened to read like a field name could not
            // be counted as the field.
            if (item.kind == ReportItemKind::Field)
                fields << item.parameter;
        }
        for (int i = first; i <= last; ++i) {
            const QString name = family + u'[' + QString::number(i) + u']';
            // Stops at the first name that is missing or doubled and prints it, for example h[7].
            QVERIFY2(fields.count(name) == 1, qPrintable(name));
        }
    }

    // Nothing beyond the items above: the table form, then fields only.
    void itemsPerPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("items");
        // title, heading field, frame, 4 column lines, 10 row lines,
        // 5 headings, 200 cells, date line, page number
        QTest::newRow("Page1") << 0 << 224;
        // heading field, ty[0] to ty[48], date line, page number
        QTest::newRow("Page2") << 1 << 52;
        // k[1] to k[25], t1 to t4, date line, page number
        QTest::newRow("Page3") << 2 << 31;
        // k[26] to k[55], date line, page number
        QTest::newRow("Page4") << 3 << 32;
    }

    void itemsPerPage()
    {
        QFETCH(int, page);
        QFETCH(int, items);
        const QStringList lines = PageDescriptions(page);
        QCOMPARE(lines.size(), items);
        // A set drops equal lines, so this fails if two items on a page share the same
        // description, even when the total is right.
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), items);
    }

    void onlyTheDateLineIsFilledIn()
    {
        const QString line = QStringLiteral("Soramiplus0.06   2014/10/21 9:05:03");
        // Two values are passed, but only cr names a field in the layout. The loop below shows
        // that unbound adds no item and changes no text.
        const QList<ReportPage> pages =
            FillParameters(StoredReportLayout(), {{QStringLiteral("cr"), line}, {QStringLiteral("unbound"), QStringLiteral("x")}});
        QCOMPARE(pages.size(), 4);
        for (qsizetype p = 0; p < pages.size(); ++p) {
            const QList<ReportItem> &stored = StoredReportLayout().pages.at(p).items;
            const QList<ReportItem> &filled = pages.at(p).items;
            // Equal sizes are checked first because the inner loop uses the same index in both
            // lists.
            QCOMPARE(filled.size(), stored.size());
            for (qsizetype i = 0; i < filled.size(); ++i) {
                const ReportItem &item = filled.at(i);
                QString expected = stored.at(i).text;
                // A field without a value becomes empty and does not keep its stored text or show
                // its name; items of the other kinds keep their stored text.
                if (item.kind == ReportItemKind::Field)
                    expected = item.parameter == u"cr" ? line : QString();
                QCOMPARE(item.text, expected);
                // Filled text does not enter a field's description, so this compares what must not
                // change: parameter name, position, size, alignment and font.
                QCOMPARE(Describe(item), Describe(stored.at(i)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestReportLayout)
#include "tst_report_layout.moc"
