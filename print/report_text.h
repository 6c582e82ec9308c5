#pragma once

#include "report/report_layout.h"

#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QStringList>

namespace sorami {

// The plain-text rendering: a page is a grid of character cells, 10 to the
// inch across and 6 to the inch down (A4: 82 columns, 70 lines). Each text
// starts at the cell nearest to where its aligned box puts its left edge, in
// whole cells; lines and rectangles do not appear. Text that falls outside the
// page is cut off, and a later item overwrites an earlier one in the cells
// they share.
inline constexpr double kTextCharactersPerInch = 10;
inline constexpr double kTextLinesPerInch = 6;

// Cells a text takes: two for a character that code page 932 stores in two
// bytes (the full-width ones), one for every other, so that a line's cells and
// its bytes in the file agree.
int TextCells(const QString &text);

// One page, every line of the page, trailing blanks removed.
QStringList PageTextLines(const ReportPage &page, const QSizeF &pageSizeMm);

// All pages one after the other, each the full page of lines; every page
// after the first starts with a form feed so a printer starts a new sheet.
QStringList ReportTextLines(const QList<ReportPage> &pages, const QSizeF &pageSizeMm);

// The text file: those lines in code page 932, CR LF after each.
QByteArray ReportTextFile(const QList<ReportPage> &pages, const QSizeF &pageSizeMm);

} // namespace sorami
