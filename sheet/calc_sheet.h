#pragma once

#include "report/report_layout.h"
#include "summary/room_check.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QVector>

namespace sorami {

// The calculation sheet (計算書) as pages of the report's items, A4
// portrait: the title, date, version and summary table first, then each
// room from a new page with every ticked check's rows, sum, required area
// with its formula, verdict and log lines; "n / N" on every page.
// With `advise`, each check's notes follow its verdict.
QList<ReportPage> CalculationSheetPages(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise);

// The sheet as a PDF document (fonts embedded, text searchable).
QByteArray CalculationSheetPdf(const QVector<TRoomResult> &rooms, const QDateTime &moment, bool advise);

} // namespace sorami
