#include "summary/room_check.h"

#include "checks/record_text.h"
#include "platform/file_io.h"
#include "platform/prompter.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "summary/advice.h"
#include "summary/to_pass.h"

#include <QVarLengthArray>

#include <exception>
#include <memory>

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

bool RunOne(const TCheckKindRow &row, TRoomProject &doc, TCalcLog &log, Prompter &prompter,
            QVector<TCheckResult> *results, std::shared_ptr<const TLawCheck> law)
{
    TClassicRun run = row.calculate(doc, prompter);
    const qsizetype before = log.Lines().size();
    row.commit(run.record.get(), doc, log);
    const TLawDifference difference = law ? row.compareBases(run.record.get(), *law) : TLawDifference();
    AppendLawNotice(log, difference.notice);
    if (results) {
        TCheckResult result;
        result.kind = row.kind;
        result.ng = run.ng;
        result.requiredArea = run.requiredArea;
        result.totalArea = run.totalArea;
        result.margin = ShownMargin(run.requiredArea, run.totalArea, run.ng);
        result.logLines = log.Lines().mid(before);
        result.lawDifference = difference;
        result.law = std::move(law);
        result.record = std::move(run.record);
        results->append(std::move(result));
    }
    return run.ng;
}

bool RunLawOne(const TCheckKindRow &row, TRoomProject &doc, TCalcLog &log, QVector<TCheckResult> *results,
               std::shared_ptr<const TLawCheck> computed)
{
    const TLawCheck &law = *computed;
    // 計　算 shows the panels, 決　定 records the verdict panel as shown.
    row.showLawPanels(law, doc);
    const qsizetype before = log.Lines().size();
    row.commitLaw(law, doc, log);
    const bool ng = law.judged && law.ng;
    if (results) {
        TCheckResult result;
        result.kind = row.kind;
        result.ng = ng;
        result.cannotJudge = !law.judged;
        if (law.judged) {
            result.requiredArea = law.required.ToDouble();
            result.totalArea = law.total.ToDouble();
            result.margin = law.total - law.required;
        }
        result.logLines = log.Lines().mid(before);
        result.law = std::move(computed);
        results->append(std::move(result));
    }
    return ng;
}

// Every ticked kind's law result of `doc` as it is.
QVarLengthArray<std::shared_ptr<const TLawCheck>, 4> LawResults(const TRoomProject &doc)
{
    QVarLengthArray<std::shared_ptr<const TLawCheck>, 4> laws;
    for (const TCheckKind kind : CheckKinds()) {
        const TCheckKindRow &row = KindRow(kind);
        laws.append(doc.*row.tick ? row.lawCompute(doc) : nullptr);
    }
    return laws;
}

} // namespace

bool RunTickedChecks(TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results)
{
    // The law basis reads the inputs before the classic 計　算 fills in a "1"
    // or empties a spec box; a record it judges otherwise says so.
    auto laws = LawResults(doc);
    bool ng = false;
    for (const TCheckKind kind : CheckKinds()) {
        const TCheckKindRow &row = KindRow(kind);
        if (doc.*row.tick)
            ng = RunOne(row, doc, log, prompter, results, std::move(laws[static_cast<int>(kind)])) || ng;
    }
    return ng;
}

bool RunTickedLawChecks(TRoomProject &doc, TCalcLog &log, QVector<TCheckResult> *results)
{
    // Every result from the document as it is, before any panel is written.
    auto laws = LawResults(doc);
    bool ng = false;
    for (const TCheckKind kind : CheckKinds()) {
        if (auto &law = laws[static_cast<int>(kind)])
            ng = RunLawOne(KindRow(kind), doc, log, results, std::move(law)) || ng;
    }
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
