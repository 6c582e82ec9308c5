/*
 * Settles a run's exit status from its room counts.
 */
#include "summary/run_totals.h"

namespace sorami {

TRunTotals RunTotalsOf(const TSummaryTotals &counts, TBasis basis)
{
    TRunTotals totals;
    totals.counts = counts;
    totals.basis = basis;
    // One error outweighs any number of ＮＧ.
    totals.exitStatus = counts.error > 0 ? kExitFailed : counts.ng > 0 ? kExitSomeNg : kExitAllOk;
    return totals;
}

TRunTotals RunTotalsOf(const QVector<TRoomResult> &rooms)
{
    // The first room's basis stands for all.
    return RunTotalsOf(Totals(rooms), rooms.isEmpty() ? TBasis::Classic : rooms.constFirst().basis);
}

} // namespace sorami
