#pragma once

#include "summary/room_check.h"

#include <QVector>

namespace sorami {

// What a summary run comes to, worked out once for its writers and its
// exit status.
struct TRunTotals
{
    TSummaryTotals counts;
    TBasis basis = TBasis::Classic; // the basis the rooms were checked in (classic when there are none)
    int exitStatus = 0;             // sorami-check's: 2 any error, 1 any ＮＧ, else 0
};

TRunTotals RunTotalsOf(const QVector<TRoomResult> &rooms);
// The same from the rooms' counts and the basis they were checked in.
TRunTotals RunTotalsOf(const TSummaryTotals &counts, TBasis basis);

} // namespace sorami
