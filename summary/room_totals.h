#pragma once

// What the rooms of a run come to: how many passed, failed or stopped.

#include "room/margin.h"
#include "room/room_result.h"
#include "room/ticked_checks.h"

#include <QVector>

namespace sorami {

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
