#pragma once

#include "summary/byte_sink.h"
#include "summary/room_totals.h"
#include "summary/room_row.h"
#include "summary/run_totals.h"

#include <QByteArray>
#include <QVector>

namespace sorami {

// The summary for scripts: one UTF-8 JSON object with the program, its
// version, the basis, every room with its checks (rows, figures, log lines)
// and the totals. Classic basis: numbers are the stored doubles in their
// shortest exact form, a margin is the exact decimal of ShownMargin, and
// each check also has the law basis's verdict ("lawVerdict") and, where
// that differs, its figures and reason ("law"). Law basis: the law basis's
// exact figures; a check it cannot judge has "verdict": "error".
// With `advise`, each room also has "advisories": [{check, article, text}].
QByteArray SummaryJson(const QVector<TRoomRow> &rows, const TRunTotals &totals, bool advise);
// The same in parts: one room's object in UTF-8, and the summary of such
// objects handed to `write` piece by piece, so a room can be laid out as soon as it is checked.
QByteArray SummaryJsonRoom(const TRoomRow &row, bool advise);
void SummaryJson(const QVector<QByteArray> &rooms, const TRunTotals &totals, const TByteSink &write);
// The same from the rooms themselves.
QByteArray SummaryJson(const QVector<TRoomResult> &rooms, bool advise = false);

} // namespace sorami
