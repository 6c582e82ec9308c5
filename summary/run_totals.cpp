#include "summary/run_totals.h"

namespace sorami {

TRunTotals RunTotalsOf(const QVector<TRoomResult> &rooms)
{
    TRunTotals totals;
    totals.counts = Totals(rooms);
    totals.basis = rooms.isEmpty() ? TBasis::Classic : rooms.constFirst().basis;
    totals.exitStatus = totals.counts.error > 0 ? 2 : totals.counts.ng > 0 ? 1 : 0;
    return totals;
}

} // namespace sorami
