#include "summary/run_totals.h"

namespace sorami {

TRunTotals RunTotalsOf(const TSummaryTotals &counts, TBasis basis)
{
    TRunTotals totals;
    totals.counts = counts;
    totals.basis = basis;
    totals.exitStatus = counts.error > 0 ? 2 : counts.ng > 0 ? 1 : 0;
    return totals;
}

TRunTotals RunTotalsOf(const QVector<TRoomResult> &rooms)
{
    return RunTotalsOf(Totals(rooms), rooms.isEmpty() ? TBasis::Classic : rooms.constFirst().basis);
}

} // namespace sorami
