#pragma once

#include "report/report_layout.h"
#include "sheet/sheet_options.h"
#include "summary/room_totals.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QVector>

namespace sorami {

// The calculation sheet (計算書) as pages of the report's items, A4
// portrait: the summary first (title, building, basis, date, version and
// one line per room), then each room from a new page with every ticked
// check's table of openings, sum, required area with its formula, the
// articles, verdict and margin, what would pass and (with `advise`) the
// notes. Every page is headed by the building, the basis and the date, and
// numbered "n / N".
QList<ReportPage> CalculationSheetPages(const QVector<TRoomResult> &rooms, const TSheetOptions &options);

// The sheet as a PDF document (fonts embedded, text searchable), titled
// with CalculationSheetTitle.
QByteArray CalculationSheetPdf(const QVector<TRoomResult> &rooms, const TSheetOptions &options);

// "採光・換気・排煙 計算書 " and the building the rooms name, or
// "（複数の建物）" when they name several.
QString CalculationSheetTitle(const QVector<TRoomResult> &rooms);

// The classic basis, with or without the notes.
QList<ReportPage> CalculationSheetPages(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise);
QByteArray CalculationSheetPdf(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise);

} // namespace sorami
