#pragma once

#include "report/report_layout.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QStringView>

class QPainter;

namespace sorami {

// The title of the report's print job, and of its PDF files.
inline constexpr QStringView kPrintJobTitle = u"Rave Report";

// The report's text face: Liberation Sans, metric-compatible with Arial, for
// Latin text and Noto Sans CJK JP for the Japanese characters it lacks.
QFont ReportFont(double points);

// Draws a filled-in page on the painter's device, millimetres turned into
// device units by its resolution, with the origin at the paper's top-left
// corner (a printer must be in full-page mode).
void DrawReportPage(QPainter &painter, const ReportPage &page);

// A page drawn on white at `dotsPerInch`, for previews and pictures.
QImage ReportPageImage(const ReportPage &page, const QSizeF &pageSizeMm, double dotsPerInch);

// A PDF document of the pages, each page of `pageSizeMm` without margins,
// titled as the report's print job or with `title`.
QByteArray ReportPdf(const QList<ReportPage> &pages, const QSizeF &pageSizeMm);
QByteArray ReportPdf(const QList<ReportPage> &pages, const QSizeF &pageSizeMm, const QString &title);

// What a PDF's document information says of it.
struct ReportPdfInfo
{
    QString title;
    QString author;  // empty: none
    QString subject; // empty: none
    QString creator;
};
QByteArray ReportPdf(const QList<ReportPage> &pages, const QSizeF &pageSizeMm, const ReportPdfInfo &info);

} // namespace sorami
