#include "app/window/basis_notices.h"

#include "app/window/result_panels.h"

#include "checks/daylight_check.h"
#include "checks/law_daylight.h"
#include "checks/law_difference.h"
#include "checks/law_opening.h"
#include "checks/law_record.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"

namespace sorami {
namespace {

class TSilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

// The calculation on `copy`, which takes its writes.
template <typename Calc, typename Calculate>
bool RunOn(TRoomProject &copy, Calc &record, Calculate calculate)
{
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

template <typename Calc, typename Calculate>
bool RunOnCopy(const TRoomProject &doc, Calc &record, Calculate calculate)
{
    TRoomProject copy = doc;
    return RunOn(copy, record, calculate);
}

template <typename Calc, typename Law>
QString NoticeOf(bool classicWentThrough, const Calc &classic, const Law &law)
{
    if (classicWentThrough)
        return CompareBases(classic, law).notice;
    // That the law basis cannot judge needs no classic numbers.
    return law.judged ? QString() : CompareBases(Calc(), law).notice;
}

// One tab's panels of the document: its rows' results, its sum, its verdict.
template <typename Row>
struct TTabPanels
{
    std::array<Row, kTabRows> TRoomProject::*rows;
    QString TRoomProject::*sum;
    QString TRoomProject::*verdict;
};

const TTabPanels<TDaylightInputRow> kDaylightPanels{&TRoomProject::daylightRows, &TRoomProject::daylightSumText,
                                                    &TRoomProject::daylightVerdictText};
const TTabPanels<TVentInputRow> kVentPanels{&TRoomProject::ventRows, &TRoomProject::ventSumText,
                                            &TRoomProject::ventVerdictText};
const TTabPanels<TSmokeInputRow> kSmokePanels{&TRoomProject::smokeRows, &TRoomProject::smokeSumText,
                                              &TRoomProject::smokeVerdictText};

template <typename Row>
bool SamePanels(const TRoomProject &one, const TRoomProject &other, const TTabPanels<Row> &panels)
{
    for (int k = 0; k < kTabRows; ++k) {
        if ((one.*panels.rows)[k].resultText != (other.*panels.rows)[k].resultText)
            return false;
    }
    return one.*panels.sum == other.*panels.sum && one.*panels.verdict == other.*panels.verdict;
}

template <typename Row>
void TakePanels(const TRoomProject &from, TRoomProject &to, const TTabPanels<Row> &panels)
{
    for (int k = 0; k < kTabRows; ++k)
        (to.*panels.rows)[k].resultText = (from.*panels.rows)[k].resultText;
    to.*panels.sum = from.*panels.sum;
    to.*panels.verdict = from.*panels.verdict;
}

// One tab of ShowResultsInBasis: `doc` holds its panels as クリア leaves
// them; a tab that showed no result in `snapshot` keeps them so.
template <typename Calc, typename Law, typename Row>
QString ShowTabInBasis(const TRoomProject &snapshot, TRoomProject &doc, TBasis basis, const TTabPanels<Row> &panels,
                       void (*calculate)(TRoomProject &, Calc &, Prompter &), Law (*lawCheck)(const TRoomProject &))
{
    if (SamePanels(snapshot, doc, panels))
        return {};
    const Law law = lawCheck(snapshot);
    if (basis == TBasis::Law) {
        ShowLawPanels(law, doc);
        return {};
    }
    TRoomProject copy = snapshot;
    Calc calc;
    const bool wentThrough = RunOn(copy, calc, calculate);
    if (wentThrough)
        TakePanels(copy, doc, panels);
    return NoticeOf(wentThrough, calc, law);
}

} // namespace

std::array<QString, 3> NoticesOf(const TRoomProject &doc)
{
    TDaylightCalc daylight;
    TVentCalc vent;
    TSmokeCalc smoke;
    return {NoticeOf(RunOnCopy(doc, daylight, &CalculateDaylight), daylight, LawDaylight(doc)),
            NoticeOf(RunOnCopy(doc, vent, &CalculateVent), vent, LawVent(doc)),
            NoticeOf(RunOnCopy(doc, smoke, &CalculateSmoke), smoke, LawSmoke(doc))};
}

std::array<QString, 3> ShowResultsInBasis(TRoomProject &doc, TBasis basis)
{
    const TRoomProject snapshot = doc;
    ClearResultPanels(doc);
    return {ShowTabInBasis(snapshot, doc, basis, kDaylightPanels, &CalculateDaylight, &LawDaylight),
            ShowTabInBasis(snapshot, doc, basis, kVentPanels, &CalculateVent, &LawVent),
            ShowTabInBasis(snapshot, doc, basis, kSmokePanels, &CalculateSmoke, &LawSmoke)};
}

} // namespace sorami
