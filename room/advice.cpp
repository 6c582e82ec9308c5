/*
 * Gathers the notes by handing each check to the function its kind's row may carry, along with the
 * whole list; a kind without one adds nothing.
 */
#include "room/advice.h"

namespace sorami {

QVector<TAdvisory> AdvisoriesFor(const TRoomProject &doc, const QVector<TCheckResult> &checks, const TNgOf &ngOf)
{
    QVector<TAdvisory> out;
    for (const TCheckResult &check : checks) {
        if (const auto notes = KindRow(check.kind).notes)
            notes(doc, check, checks, ngOf, out);
    }
    return out;
}

QString AdvisoryLine(const TAdvisory &advisory)
{
    return advisory.text + QStringLiteral("（") + advisory.article + QStringLiteral("）");
}

} // namespace sorami
