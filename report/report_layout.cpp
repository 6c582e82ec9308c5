#include "report/report_layout.h"

namespace sorami {

ReportItem TextItem(double left, double top, double width, const QString &text, ReportAlign align, double points)
{
    ReportItem item;
    item.kind = ReportItemKind::FixedText;
    item.left = left;
    item.top = top;
    item.width = width;
    item.align = align;
    item.fontPoints = points;
    item.text = text;
    return item;
}

namespace {

constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;
constexpr double kRuleWidth = 1; // points

ReportItem Field(double left, double top, double width, const QString &parameter,
                 ReportAlign align = ReportAlign::Left, double points = 10)
{
    ReportItem item = TextItem(left, top, width, QString(), align, points);
    item.kind = ReportItemKind::Field;
    item.parameter = parameter;
    return item;
}

// Parameters of a numbered family are named like "h[1]".
QString Indexed(const char *family, int index)
{
    return QLatin1String(family) + u'[' + QString::number(index) + u']';
}

ReportItem HorizontalLine(double left, double top, double length)
{
    return HorizontalLineItem(left, top, length, kRuleWidth);
}

ReportItem VerticalLine(double left, double top, double length)
{
    ReportItem item = HorizontalLine(left, top, 0);
    item.height = length;
    return item;
}

ReportItem Frame(double left, double top, double width, double height)
{
    ReportItem item;
    item.kind = ReportItemKind::Rectangle;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.lineWidth = kRuleWidth;
    return item;
}

// The date line and the page number close every page.
void AddPageFooter(ReportPage &page, int pageNumber)
{
    page.items << Field(100, 271, 100, QStringLiteral("cr"));
    page.items << TextItem(107, 280, 14, QString::number(pageNumber));
}

ReportPage TablePage()
{
    ReportPage page{QStringLiteral("Page1"), {}};
    page.items << TextItem(13, 10, 35, QStringLiteral("ＳＷＳ試験結果"), ReportAlign::Left, 12);
    page.items << Field(102, 10, 98, QStringLiteral("ti"), ReportAlign::Right);
    page.items << Frame(48, 18, 120, 246);
    for (double x : {72, 96, 120, 144})
        page.items << VerticalLine(x, 18, 246);
    for (int y = 24; y <= 240; y += 24)
        page.items << HorizontalLine(48, y, 120);

    struct Heading
    {
        const char16_t *text;
        double left;
        double width;
    };
    const Heading headings[] = {
        {u"深度(m)", 53, 17}, {u"Wsw(kN)", 75, 17}, {u"Nsw", 103, 10}, {u"土質", 124, 17}, {u"換算Ｎ値", 147, 17},
    };
    for (const Heading &heading : headings)
        page.items << TextItem(heading.left, 19, heading.width, QString::fromUtf16(heading.text), ReportAlign::Centre);

    // Five cells a row, forty rows, 24 mm apart across and 6 mm down.
    for (int i = 1; i <= 200; ++i)
        page.items << Field(51 + 24 * ((i - 1) % 5), 25 + 6 * ((i - 1) / 5), 20, Indexed("h", i), ReportAlign::Right);
    AddPageFooter(page, 1);
    return page;
}

ReportPage SecondPage()
{
    ReportPage page{QStringLiteral("Page2"), {}};
    page.items << Field(102, 10, 98, QStringLiteral("ti"), ReportAlign::Right);
    page.items << Field(25, 19, 150, Indexed("ty", 1), ReportAlign::Left, 12);
    page.items << Field(30, 25, 150, Indexed("ty", 0));
    for (int i = 2; i <= 48; ++i)
        page.items << Field(30, 30 + 5 * (i - 2), 150, Indexed("ty", i));
    AddPageFooter(page, 2);
    return page;
}

ReportPage ThirdPage()
{
    ReportPage page{QStringLiteral("Page3"), {}};
    page.items << Field(25, 19, 150, Indexed("k", 1), ReportAlign::Left, 12);
    const char *const lines[] = {"t1", "t2", "t3", "t4"};
    for (int n = 0; n < 4; ++n)
        page.items << Field(30, 26 + 6 * n, 175, QLatin1String(lines[n]));
    for (int i = 2; i <= 25; ++i)
        page.items << Field(30, 50 + 6 * (i - 2), 150, Indexed("k", i));
    AddPageFooter(page, 3);
    return page;
}

ReportPage FourthPage()
{
    ReportPage page{QStringLiteral("Page4"), {}};
    for (int i = 26; i <= 55; ++i)
        page.items << Field(30, 44 + 6 * (i - 26), 150, Indexed("k", i));
    AddPageFooter(page, 4);
    return page;
}

} // namespace

ReportItem HorizontalLineItem(double left, double top, double length, double lineWidth)
{
    ReportItem item;
    item.kind = ReportItemKind::Line;
    item.left = left;
    item.top = top;
    item.width = length;
    item.lineWidth = lineWidth;
    return item;
}

const ReportLayout &StoredReportLayout()
{
    static const ReportLayout layout{QStringLiteral("Report1"),
                                     QSizeF(kA4WidthMm, kA4HeightMm),
                                     {TablePage(), SecondPage(), ThirdPage(), FourthPage()}};
    return layout;
}

ReportPage FillPage(const ReportPage &page, const ReportParameters &parameters)
{
    ReportPage filled = page;
    for (ReportItem &item : filled.items) {
        if (item.kind == ReportItemKind::Field)
            item.text = parameters.value(item.parameter);
    }
    return filled;
}

QList<ReportPage> FillParameters(const ReportLayout &layout, const ReportParameters &parameters)
{
    QList<ReportPage> pages;
    for (const ReportPage &page : layout.pages)
        pages << FillPage(page, parameters);
    return pages;
}

} // namespace sorami
