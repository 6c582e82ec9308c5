#include "app/window/basis_notices.h"

#include "checks/law_daylight.h"
#include "checks/law_difference.h"
#include "checks/law_opening.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"

namespace sorami {
namespace {

class TSilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

template <typename Calc, typename Calculate>
bool RunOnCopy(const TRoomProject &doc, Calc &record, Calculate calculate)
{
    TRoomProject copy = doc;
    Calc calc = record;
    TSilentPrompter silent;
    try {
        calculate(copy, calc, silent);
    } catch (const SoramiError &) {
        return false;
    }
    record = calc;
    return true;
}

template <typename Calc, typename Law>
QString NoticeOf(bool classicWentThrough, const Calc &classic, const Law &law)
{
    if (classicWentThrough)
        return CompareBases(classic, law).notice;
    // That the law basis cannot judge needs no classic numbers.
    return law.judged ? QString() : CompareBases(Calc(), law).notice;
}

} // namespace

bool ClassicOnCopy(const TRoomProject &doc, TDaylightCalc &record)
{
    return RunOnCopy(doc, record, &CalculateDaylight);
}

bool ClassicOnCopy(const TRoomProject &doc, TVentCalc &record)
{
    return RunOnCopy(doc, record, &CalculateVent);
}

bool ClassicOnCopy(const TRoomProject &doc, TSmokeCalc &record)
{
    return RunOnCopy(doc, record, &CalculateSmoke);
}

std::array<QString, 3> NoticesOf(const TRoomProject &doc, TDaylightCalc daylight, TVentCalc vent, TSmokeCalc smoke)
{
    return {NoticeOf(ClassicOnCopy(doc, daylight), daylight, LawDaylight(doc)),
            NoticeOf(ClassicOnCopy(doc, vent), vent, LawVent(doc)),
            NoticeOf(ClassicOnCopy(doc, smoke), smoke, LawSmoke(doc))};
}

} // namespace sorami
