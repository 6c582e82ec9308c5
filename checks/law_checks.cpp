#include "checks/law_checks.h"

namespace sorami {

QString BasisName(TBasis basis)
{
    return basis == TBasis::Law ? QStringLiteral("法令の規定どおり") : QStringLiteral("従来の計算");
}

QString LawBasisMark()
{
    return QStringLiteral("［法令の規定どおり］");
}

TLawChecks ComputeLawChecks(const TRoomProject &doc, bool onlyTicked)
{
    TLawChecks checks;
    if (!onlyTicked || doc.selectDaylight)
        checks.daylight = LawDaylight(doc);
    if (!onlyTicked || doc.selectVentilation)
        checks.vent = LawVent(doc);
    if (!onlyTicked || doc.selectSmoke)
        checks.smoke = LawSmoke(doc);
    return checks;
}

} // namespace sorami
