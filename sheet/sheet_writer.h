#pragma once

#include "report/report_layout.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace sorami {

// The sheet's page: A4 portrait, millimetres from the top left.
inline constexpr double kSheetPageWidth = 210;
inline constexpr double kSheetPageHeight = 297;
inline constexpr double kSheetLeft = 15;
inline constexpr double kSheetRight = 195;
inline constexpr double kSheetBodyPoints = 9;
// The building lines at the head of a page are this wide.
inline constexpr double kSheetHeadWidth = 116;

// Texts measured and broken into lines in the report's face, as they print.
namespace sheet_text {
// Millimetres, for a text of any length.
double Width(const QString &text, double points);
// Lines no wider than `widthMm`, broken where the Unicode line-breaking
// rules allow (between Japanese characters, after a blank), else between
// any two characters; nothing is left out, however long the text. Blanks
// that end a line are dropped.
QStringList Wrap(const QString &text, double points, double widthMm);
// The same, at most `maxLines` lines: when the text needs more, the last
// line shows as much as fits before `cutMark`, and `*cut` is set.
// A path's lines: broken after a "/" where one is near enough, a name
// longer than a line as Wrap breaks it.
QStringList WrapPath(const QString &path, double points, double widthMm);
QStringList WrapAtMost(const QString &text, double points, double widthMm, int maxLines, const QString &cutMark,
                       bool *cut = nullptr);
} // namespace sheet_text

// A table column: its heading (a group's columns share one heading over
// them, and then `heading` is the column's own line below it), the unit or
// second heading line, width in mm and alignment.
struct TSheetColumn
{
    QString heading;
    QString unit;
    double width = 10;
    ReportAlign align = ReportAlign::Left;
    QString group;
    bool path = false; // cells are paths (WrapPath)
};

TSheetColumn SheetColumn(const QString &heading, const QString &unit, double width,
                         ReportAlign align = ReportAlign::Left, const QString &group = QString());

struct TSheetTable
{
    QList<TSheetColumn> columns;
    QList<QStringList> rows;
    double points = 8;
};

// The columns of a ventilation or smoke-exhaust table, in either basis:
// mark, symbol, タテ×ヨコ, for smoke 有効高さ and 算入高さ, 開口率, 数量, area.
QList<TSheetColumn> OpeningColumns(bool smoke, const QString &areaHeading);

// Where an item landed, to change its text once the pages are known.
struct TSheetItemRef
{
    qsizetype page = -1;
    qsizetype item = -1;
};

// Lays out the sheet top to bottom. Every page starts with the head (the
// building lines on the left, the basis and the date on the right) and
// ends with the footer and "n / N"; a page that goes on with what the last
// one began repeats the continuation heading, and a table its headings.
class TSheetWriter final
{
public:
    TSheetWriter(const QString &basisName, const QString &dateText, const QString &footer);

    // The building lines of the pages started from now on.
    void SetHead(const QStringList &buildingLines);
    // What a continued page repeats first; empty: nothing.
    void SetContinuation(const QStringList &lines);
    // A page for something new (no continuation heading).
    void NewPage();
    // Goes on on a new page unless `heightMm` fits on this one.
    void Need(double heightMm);
    void Space(double heightMm);
    double LineHeight(double points) const;
    bool AtPageTop() const;

    // A wrapped paragraph; lines after the first indented by `hangMm`.
    void Paragraph(const QString &text, double points = kSheetBodyPoints, double indentMm = 0, double hangMm = 0);
    // A label with its value wrapped beside it.
    void Labelled(const QString &label, const QString &value, double labelWidthMm,
                  double points = kSheetBodyPoints, bool path = false);
    // One line of texts at given offsets from the left margin.
    void Row(const QList<std::pair<double, QString>> &texts, const QList<double> &points);
    void Rule(double lineWidth = 0.5);
    // A wrapped paragraph in a frame, kept on one page.
    void Boxed(const QString &text, double points, double indentMm);
    // Labelled lines in a frame under a heading, kept on one page.
    void LabelledBox(const QString &heading, const QList<std::pair<QString, QString>> &rows, double labelWidthMm,
                     double points);
    // The line under the footer of the pages started from now on.
    void SetFootNote(const QString &text);
    // A table; every cell wraps, rows split across pages where they must.
    // With `refColumn`, the first line's item of that column in each row.
    QVector<TSheetItemRef> Table(const TSheetTable &table, int refColumn = -1);

    qsizetype PageCount() const { return m_pages.size(); }
    // 1-based, of the page being written.
    int PageNumber() const { return static_cast<int>(m_pages.size()); }
    ReportItem &ItemAt(const TSheetItemRef &ref) { return m_pages[ref.page].items[ref.item]; }
    // The pages with "n / N" on each.
    QList<ReportPage> Finish();

private:
    // A frame from `left` to the right margin, `height` down from here.
    void Frame(double left, double height, double lineWidth);
    void StartPage(bool continued);
    TSheetItemRef Text(double left, double width, const QString &text, double points,
                       ReportAlign align = ReportAlign::Left, double top = -1);
    void TableHeading(const TSheetTable &table);

    QList<ReportPage> m_pages;
    QString m_basisName;
    QString m_dateText;
    QString m_footer;
    QString m_footNote;
    QStringList m_head;
    QStringList m_continuation;
    const TSheetTable *m_table = nullptr; // the table being written, for its headings on a new page
    double m_y = 0;
};

} // namespace sorami
