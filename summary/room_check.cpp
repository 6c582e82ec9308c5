#include "summary/room_check.h"

#include "checks/prompter.h"
#include "platform/file_io.h"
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

template <typename Calc, typename Calculate, typename Commit>
bool RunOne(TCheckKind kind, TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results,
            Calculate calculate, Commit commit, std::optional<Calc> TCheckResult::*slot)
{
    Calc calc;
    calculate(doc, calc, prompter);
    const qsizetype before = log.Lines().size();
    commit(calc, doc, log);
    const bool ng = IsNg(calc);
    if (results) {
        TCheckResult result;
        result.kind = kind;
        result.ng = ng;
        result.requiredArea = calc.requiredArea;
        result.totalArea = calc.totalArea;
        result.margin = ShownMargin(calc.requiredArea, calc.totalArea, ng);
        result.logLines = log.Lines().mid(before);
        result.*slot = calc;
        results->append(result);
    }
    return ng;
}

} // namespace

bool RunTickedChecks(TRoomProject &doc, TCalcLog &log, Prompter &prompter, QVector<TCheckResult> *results)
{
    bool ng = false;
    if (doc.selectDaylight)
        ng = RunOne<TDaylightCalc>(TCheckKind::Daylight, doc, log, prompter, results, CalculateDaylight,
                                   CommitDaylight, &TCheckResult::daylight)
            || ng;
    if (doc.selectVentilation)
        ng = RunOne<TVentCalc>(TCheckKind::Ventilation, doc, log, prompter, results, CalculateVent, CommitVent,
                               &TCheckResult::vent)
            || ng;
    if (doc.selectSmoke)
        ng = RunOne<TSmokeCalc>(TCheckKind::Smoke, doc, log, prompter, results, CalculateSmoke, CommitSmoke,
                                &TCheckResult::smoke)
            || ng;
    return ng;
}

namespace {

// Reads the room with `read`, then runs its checks; nothing is thrown.
template <typename Read>
TRoomResult CheckRoom(const QString &file, Read read)
{
    TRoomResult room;
    room.file = file;
    room.document = StartupProject();
    CollectingPrompter prompter(room.prompts);
    TCalcLog log;
    try {
        read(room.document);
        room.building = room.document.buildingName;
        room.room = room.document.roomName;
        room.floorAreaText = room.document.floorAreaText;
        RunTickedChecks(room.document, log, prompter, &room.checks);
        for (TCheckResult &check : room.checks) {
            if (check.ng)
                check.toPass = SuggestionsToPass(room.document, check);
        }
        room.advisories = AdvisoriesFor(room.document, room.checks);
    } catch (const SoramiError &error) {
        room.error = ErrorBoxText(error.message());
    } catch (const std::exception &error) {
        room.error = ErrorBoxText(QString::fromLocal8Bit(error.what()));
    }
    room.status = StatusOf(room);
    return room;
}

} // namespace

TRoomResult CheckRoomFile(const QString &path)
{
    return CheckRoom(path, [&](TRoomProject &doc) { ReadProjectFile(doc, path); });
}

TRoomResult CheckRoomFile(const QByteArray &path, const QString &shown)
{
    return CheckRoom(shown, [&](TRoomProject &doc) { doc = ParseProjectFile(ReadFileBytes(path, shown), doc); });
}

TRoomResult CheckRoomBytes(const QByteArray &bytes, const QString &file)
{
    return CheckRoom(file, [&](TRoomProject &doc) { doc = ParseProjectFile(bytes, doc); });
}

TRoomStatus StatusOf(const TRoomResult &room)
{
    if (!room.error.isEmpty())
        return TRoomStatus::Error;
    for (const TCheckResult &check : room.checks) {
        if (check.ng)
            return TRoomStatus::Ng;
    }
    return TRoomStatus::Ok;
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

TSummaryTotals Totals(const QVector<TRoomResult> &rooms)
{
    TSummaryTotals totals;
    for (const TRoomResult &room : rooms) {
        ++totals.rooms;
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
    return totals;
}

int SummaryExitStatus(const QVector<TRoomResult> &rooms)
{
    const TSummaryTotals totals = Totals(rooms);
    return totals.error > 0 ? 2 : totals.ng > 0 ? 1 : 0;
}

} // namespace sorami
