#pragma once

// One room checked for the summaries (TRoomResult from room/ with what would
// pass and the notes), and what many rooms come to.

#include "room/margin.h"
#include "room/room_result.h"
#include "room/ticked_checks.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace sorami {

// Reads `path` into a fresh start-up document, runs its ticked checks in
// `basis` (CheckRoom of room/), and adds what would pass and the
// notes; errors end up in the result, never thrown.
TRoomResult CheckRoomFile(const QString &path, TBasis basis = TBasis::Classic);
// The same for a path as the system's bytes, listed as `shown`.
TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown, TBasis basis = TBasis::Classic);

// The same for the bytes of a project file, listed as `file`.
TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file, TBasis basis = TBasis::Classic);

struct TSummaryTotals
{
    int rooms = 0;
    int ok = 0;
    int ng = 0;
    int error = 0;
    int lawDiffers = 0; // classic basis: checks the law basis reverses or cannot judge
};
TSummaryTotals Totals(const QVector<TRoomResult> &rooms);
// `room` counted into `totals`.
void AddToTotals(TSummaryTotals &totals, const TRoomResult &room);
TSummaryTotals &operator+=(TSummaryTotals &totals, const TSummaryTotals &more);

} // namespace sorami
