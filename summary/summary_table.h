#pragma once

#include "summary/byte_sink.h"
#include "summary/room_totals.h"
#include "summary/room_row.h"
#include "summary/run_totals.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace sorami {

// Columns a text takes on a terminal: wide and full-width characters two,
// every other character one.
int DisplayWidth(const QString &text);

// The summary as a table for a terminal: a heading, one line per room
// (file, 建物名, 部屋名, 床面積, then each check's verdict with its required
// area and sum, "-" when not ticked, or the room's error), then the totals
// with the basis they were computed in. Each line ends with "\n". A column
// is as wide as its widest cell, at most 40 columns; a wider cell is
// printed whole and moves the rest of its line along.
// In the classic basis a verdict the law basis reverses or cannot judge
// ends in "※", and a line under the room gives the law basis's finding.
// With `advise`, each room's notes follow it, one line each.
QString SummaryTable(const QVector<TRoomRow> &rows, const TRunTotals &totals, bool advise);

// One room's part of the table, laid out as soon as the room is checked:
// its cells, the widths of all but the last, and the lines under it.
struct TTableRoom
{
    QStringList cells;
    QVector<int> widths;
    QString below;
};
TTableRoom SummaryTableRoom(const TRoomRow &row, bool advise);
// The table of such parts, in UTF-8, handed to `write` a line or a room at a time.
void SummaryTable(const QVector<TTableRoom> &rooms, const TRunTotals &totals, const TByteSink &write);
// The same from the rooms themselves.
QString SummaryTable(const QVector<TRoomResult> &rooms, bool advise = false);

} // namespace sorami
