#include "summary/room_check.h"

#include "checks/law_daylight.h"
#include "checks/law_opening.h"
#include "checks/law_record.h"
#include "checks/record_text.h"
#include "platform/file_io.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "summary/advice.h"
#include "summary/to_pass.h"

#include <exception>

namespace sorami {
namespace {

class CollectingPrompter final : public Prompter
{
public:
    explicit CollectingPrompter(QStringList &prompts) : m_prompts(prompts) {}
    void Inform(const QString &text) override { m_prompts.append(text); }

private:
    QStringList &m_prompts;
};

template <typename Calc, typename Law, typename Calculate, typename Commit>
bool RunOne(TCheckKind kind, TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results,
            Calculate calculate, Commit commit, std::optional<Calc> TCheckResult::*slot,
            std::shared_ptr<const Law> law, std::shared_ptr<const Law> TCheckResult::*lawSlot)
{
    Calc calc;
    calculate(doc, calc, prompter);
    const qsizetype before = log.Lines().size();
    commit(calc, doc, log);
    const TLawDifference difference = law ? CompareBases(calc, *law) : TLawDifference();
    AppendLawNotice(log, difference.notice);
    const bool ng = IsNg(calc);
    if (results) {
        TCheckResult result;
        result.kind = kind;
        result.ng = ng;
        result.requiredArea = calc.requiredArea;
        result.totalArea = calc.totalArea;
        result.margin = ShownMargin(calc.requiredArea, calc.totalArea, ng);
        result.logLines = log.Lines().mid(before);
        result.lawDifference = difference;
        result.*lawSlot = std::move(law);
        result.*slot = std::move(calc);
        results->append(std::move(result));
    }
    return ng;
}

// The law result of `doc` when it is wanted.
template <typename Law>
std::shared_ptr<const Law> LawOf(bool wanted, Law (*compute)(const TRoomProject &), const TRoomProject &doc)
{
    return wanted ? std::make_shared<const Law>(compute(doc)) : nullptr;
}

template <typename Law>
bool RunLawOne(TCheckKind kind, TRoomProject &doc, TCalcLog &log, QVector<TCheckResult> *results,
               const std::shared_ptr<const Law> &computed,
               void (*commit)(const Law &, const TRoomProject &, TCalcLog &),
               std::shared_ptr<const Law> TCheckResult::*slot)
{
    const Law &law = *computed;
    // 計　算 shows the panels, 決　定 records the verdict panel as shown.
    ShowLawPanels(law, doc);
    const qsizetype before = log.Lines().size();
    commit(law, doc, log);
    const bool ng = law.judged && law.ng;
    if (results) {
        TCheckResult result;
        result.kind = kind;
        result.ng = ng;
        result.cannotJudge = !law.judged;
        if (law.judged) {
            result.requiredArea = law.required.ToDouble();
            result.totalArea = law.total.ToDouble();
            result.margin = law.total - law.required;
        }
        result.logLines = log.Lines().mid(before);
        result.*slot = computed;
        results->append(std::move(result));
    }
    return ng;
}

} // namespace

bool RunTickedChecks(TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results)
{
    // The law basis reads the inputs before the classic 計　算 fills in a "1"
    // or empties a spec box; a record it judges otherwise says so.
    const auto lawDaylight = LawOf(doc.selectDaylight, &LawDaylight, doc);
    const auto lawVent = LawOf(doc.selectVentilation, &LawVent, doc);
    const auto lawSmoke = LawOf(doc.selectSmoke, &LawSmoke, doc);
    bool ng = false;
    if (doc.selectDaylight)
        ng = RunOne<TDaylightCalc>(TCheckKind::Daylight, doc, log, prompter, results, CalculateDaylight,
                                   CommitDaylight, &TCheckResult::daylight, lawDaylight, &TCheckResult::lawDaylight)
            || ng;
    if (doc.selectVentilation)
        ng = RunOne<TVentCalc>(TCheckKind::Ventilation, doc, log, prompter, results, CalculateVent, CommitVent,
                               &TCheckResult::vent, lawVent, &TCheckResult::lawVent)
            || ng;
    if (doc.selectSmoke)
        ng = RunOne<TSmokeCalc>(TCheckKind::Smoke, doc, log, prompter, results, CalculateSmoke, CommitSmoke,
                                &TCheckResult::smoke, lawSmoke, &TCheckResult::lawSmoke)
            || ng;
    return ng;
}

bool RunTickedLawChecks(TRoomProject &doc, TCalcLog &log, QVector<TCheckResult> *results)
{
    // Every result from the document as it is, before any panel is written.
    const auto lawDaylight = LawOf(doc.selectDaylight, &LawDaylight, doc);
    const auto lawVent = LawOf(doc.selectVentilation, &LawVent, doc);
    const auto lawSmoke = LawOf(doc.selectSmoke, &LawSmoke, doc);
    bool ng = false;
    if (lawDaylight)
        ng = RunLawOne(TCheckKind::Daylight, doc, log, results, lawDaylight, &CommitLawDaylight,
                       &TCheckResult::lawDaylight)
            || ng;
    if (lawVent)
        ng = RunLawOne(TCheckKind::Ventilation, doc, log, results, lawVent, &CommitLawVent, &TCheckResult::lawVent)
            || ng;
    if (lawSmoke)
        ng = RunLawOne(TCheckKind::Smoke, doc, log, results, lawSmoke, &CommitLawSmoke, &TCheckResult::lawSmoke)
            || ng;
    return ng;
}

namespace {

// What would pass and the notes, from the inputs as they were read.
void AddToPassAndNotes(TRoomResult &room, const TRoomProject &snapshot)
{
    for (TCheckResult &check : room.checks) {
        if (check.ng)
            check.toPass = SuggestionsToPass(snapshot, check, room.basis);
    }
    room.advisories = AdvisoriesFor(snapshot, room.checks);
}

// Reads the room with `read`, then runs its checks; nothing is thrown.
template <typename Read>
TRoomResult CheckRoom(const QString &file, TBasis basis, Read read)
{
    TRoomResult room;
    room.file = file;
    room.basis = basis;
    room.document = StartupProject();
    CollectingPrompter prompter(room.prompts);
    TCalcLog log;
    try {
        read(room.document);
        room.building = room.document.buildingName;
        room.room = room.document.roomName;
        room.floorAreaText = room.document.floorAreaText;
        if (basis == TBasis::Law) {
            // The law basis writes only panels, so the document stays its own snapshot.
            RunTickedLawChecks(room.document, log, &room.checks);
            AddToPassAndNotes(room, room.document);
        } else {
            const TRoomProject snapshot = room.document;
            RunTickedChecks(room.document, log, prompter, &room.checks);
            AddToPassAndNotes(room, snapshot);
        }
    } catch (const SoramiError &error) {
        room.error = ErrorBoxText(error.message());
    } catch (const std::exception &error) {
        room.error = ErrorBoxText(QString::fromLocal8Bit(error.what()));
    }
    room.status = StatusOf(room);
    return room;
}

} // namespace

TRoomResult CheckRoomFile(const QString &path, TBasis basis)
{
    return CheckRoom(path, basis, [&](TRoomProject &doc) { ReadProjectFile(doc, path); });
}

TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown, TBasis basis)
{
    return CheckRoom(shown, basis,
                     [&](TRoomProject &doc) { doc = ParseProjectFile(ReadFileBytes(path, shown), doc); });
}

TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file, TBasis basis)
{
    return CheckRoom(file, basis, [&](TRoomProject &doc) { doc = ParseProjectFile(bytes, doc); });
}

const TLawCheck *LawResultOf(const TCheckResult &check)
{
    if (check.lawDaylight)
        return check.lawDaylight.get();
    if (check.lawVent)
        return check.lawVent.get();
    if (check.lawSmoke)
        return check.lawSmoke.get();
    return nullptr;
}

bool LawNg(const TCheckResult &check)
{
    const TLawCheck *law = LawResultOf(check);
    return law && law->judged && law->ng;
}

TRoomStatus StatusOf(const TRoomResult &room)
{
    if (!room.error.isEmpty())
        return TRoomStatus::Error;
    bool ng = false;
    for (const TCheckResult &check : room.checks) {
        if (check.cannotJudge)
            return TRoomStatus::Error;
        ng = ng || check.ng;
    }
    return ng ? TRoomStatus::Ng : TRoomStatus::Ok;
}

const TCheckResult *FindCheck(const TRoomResult &room, TCheckKind kind)
{
    for (const TCheckResult &check : room.checks) {
        if (check.kind == kind)
            return &check;
    }
    return nullptr;
}

QString CheckTitle(TCheckKind kind)
{
    switch (kind) {
    case TCheckKind::Daylight:
        return QStringLiteral("採光");
    case TCheckKind::Ventilation:
        return QStringLiteral("換気");
    case TCheckKind::Smoke:
        return QStringLiteral("排煙");
    }
    return {};
}

void AddToTotals(TSummaryTotals &totals, const TRoomResult &room)
{
    ++totals.rooms;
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
