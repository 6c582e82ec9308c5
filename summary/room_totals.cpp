/*
 * Counts rooms by status, and the checks marked as differing in the law basis. Totals adds a list
 * room by room through AddToTotals; operator+= joins partial counts to the same sums.
 */
#include "summary/room_totals.h"


namespace sorami {

void AddToTotals(TSummaryTotals &totals, const TRoomResult &room)
{
    ++totals.rooms;
    // Counts checks, not rooms: one room with two differing checks adds 2.
    for (const TCheckResult &check : room.checks)
        totals.lawDiffers += check.lawDifference.differs ? 1 : 0;
    switch (room.status) {
    case TRoomStatus::Ok:
        ++totals.ok;
        break;
    case TRoomStatus::Ng:
        ++totals.ng;
        break;
    case TRoomStatus::Error:
        ++totals.error;
        break;
    }
}

TSummaryTotals &operator+=(TSummaryTotals &totals, const TSummaryTotals &more)
{
    totals.rooms += more.rooms;
    totals.ok += more.ok;
    totals.ng += more.ng;
    totals.error += more.error;
    totals.lawDiffers += more.lawDiffers;
    return totals;
}

TSummaryTotals Totals(const QVector<TRoomResult> &rooms)
{
    TSummaryTotals totals;
    for (const TRoomResult &room : rooms)
        AddToTotals(totals, room);
    return totals;
}

} // namespace sorami
