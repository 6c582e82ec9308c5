#pragma once

#include "summary/room_totals.h"

#include <QVector>

namespace sorami {

// sorami-check's exit statuses, of both forms: every check ＯＫ (or none
// ticked), some check ＮＧ, or an error (usage, a file, a calculation, a
// check that cannot be judged, output that cannot be written).
inline constexpr int kExitAllOk = 0;
inline constexpr int kExitSomeNg = 1;
inline constexpr int kExitFailed = 2;

// What a summary run comes to, worked out once for its writers and its
// exit status.
struct TRunTotals
{
    TSummaryTotals counts;
    TBasis basis = TBasis::Classic; // the basis the rooms were checked in (classic when there are none)
    int exitStatus = kExitAllOk;    // kExitFailed for any error, else kExitSomeNg for any ＮＧ
};

TRunTotals RunTotalsOf(const QVector<TRoomResult> &rooms);
// The same from the rooms' counts and the basis they were checked in.
TRunTotals RunTotalsOf(const TSummaryTotals &counts, TBasis basis);

} // namespace sorami
