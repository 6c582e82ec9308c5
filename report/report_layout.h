#pragma once

#include <QHash>
#include <QList>
#include <QSizeF>
#include <QString>

namespace sorami {

enum class ReportItemKind { FixedText, Field, Line, Rectangle };

enum class ReportAlign { Left, Centre, Right };

// One item of a stored page. Positions and sizes are millimetres from the
// top-left corner of the page. A text's box is `width` wide and as high as
// its font; a line runs `width` to the right or `height` down from its start.
struct ReportItem
{
    ReportItemKind kind = ReportItemKind::FixedText;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;      // lines and rectangles only
    ReportAlign align = ReportAlign::Left;
    double fontPoints = 10; // texts only
    double lineWidth = 0;   // lines and rectangles, in points
    QString text;           // a fixed text, or a field's value once filled in
    QString parameter;      // fields only: the name of the bound parameter
};

// A fixed text at its place, in millimetres from the page's top left.
// A rule `length` millimetres to the right of its start, `lineWidth` points thick.
ReportItem HorizontalLineItem(double left, double top, double length, double lineWidth);
ReportItem TextItem(double left, double top, double width, const QString &text, ReportAlign align = ReportAlign::Left,
                    double points = 10);

struct ReportPage
{
    QString name;
    QList<ReportItem> items;
};

struct ReportLayout
{
    QString name;
    QSizeF pageSizeMm;
    QList<ReportPage> pages; // in print order
};

using ReportParameters = QHash<QString, QString>;

// The one stored report, Report1: four A4 pages, Page1 to Page4.
const ReportLayout &StoredReportLayout();

// A page as printed: every field shows its parameter's value, empty for a
// parameter that was never given one.
ReportPage FillPage(const ReportPage &page, const ReportParameters &parameters);

// The pages as printed: every field shows its parameter's value, empty for a
// parameter that was never given one.
QList<ReportPage> FillParameters(const ReportLayout &layout, const ReportParameters &parameters);

} // namespace sorami
