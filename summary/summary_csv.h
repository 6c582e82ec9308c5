#pragma once

#include "summary/byte_sink.h"
#include "summary/room_totals.h"
#include "summary/room_row.h"

#include <QByteArray>
#include <QVector>

namespace sorami {

// The summary for spreadsheets: UTF-8 with a byte-order mark, CR LF, quoted
// where a field holds a comma, a double quote or a line break; one heading
// row with the same columns whatever the options, then one row per room.
// Figures are plain numbers: areas in their shortest exact form, margins
// exact, a floor area that reads as a number as its decimal. A text cell
// that a spreadsheet would take for a formula (one that begins with = + -
// @, a tab or a CR) starts with an apostrophe. With `advise` the 注意 column
// holds the room's notes, one per line.
QByteArray SummaryCsv(const QVector<TRoomRow> &rows, bool advise);
// The same in parts: one room's row in UTF-8, ending in CR LF, and the
// summary of such rows handed to `write` piece by piece, so a room can be laid out as soon as it is checked.
QByteArray SummaryCsvRow(const TRoomRow &row, bool advise);
void SummaryCsv(const QVector<QByteArray> &rows, const TByteSink &write);
// The same from the rooms themselves.
QByteArray SummaryCsv(const QVector<TRoomResult> &rooms, bool advise = false);

} // namespace sorami
