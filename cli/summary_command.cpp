#include "cli/summary_command.h"

#include "cli/checker_args.h"
#include "cli/sheet_loader.h"
#include "cli/sheet_target.h"
#include "cli/standard_streams.h"
#include "platform/sorami_error.h"
#include "summary/check_rooms.h"
#include "summary/room_row.h"
#include "summary/run_totals.h"
#include "summary/summary_csv.h"
#include "summary/summary_json.h"
#include "summary/summary_table.h"

#include <cstdio>
#include <thread>

namespace sorami {
namespace {

constexpr int kFailed = 2;

int UsageError(const QString &message)
{
    WriteLine(stderr, message);
    WriteLine(stderr, CheckerUsage());
    return kFailed;
}

} // namespace

int RunSummary(const QByteArrayList &args)
{
    TCheckerArgs parsed;
    try {
        parsed = ParseSummaryArgs(args);
    } catch (const SoramiError &error) {
        return UsageError(error.message());
    }
    if (parsed.help || parsed.version)
        return PrintToStdout(parsed.help ? CheckerHelp() : CheckerVersion());
    const QVector<TRoomPath> lines = ExpandRoomPaths(parsed.paths);
    // Before any room is checked, so a refused sheet leaves nothing written.
    if (!parsed.sheetPath.isEmpty()) {
        if (const QString refusal = SheetTargetRefusal(parsed.sheetPath, lines); !refusal.isEmpty())
            return UsageError(refusal);
    }
    const int jobs = parsed.jobs > 0 ? parsed.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const QVector<TRoomResult> rooms = CheckRooms(lines, jobs, parsed.basis);
    const QVector<TRoomRow> rows = RoomRows(rooms);
    const TRunTotals totals = RunTotalsOf(rooms);

    // Per room and in room order, so the lines never depend on the workers.
    QString diagnostics;
    for (const TRoomRow &row : rows) {
        const TRoomResult &room = *row.result;
        for (const QString &prompt : room.prompts)
            diagnostics += room.file + QStringLiteral(": ") + prompt + u'\n';
        if (!room.error.isEmpty())
            diagnostics += room.file + QStringLiteral(": ") + room.error + u'\n';
        for (const QString &line : row.cannotJudge)
            diagnostics += room.file + QStringLiteral(": ") + line + u'\n';
    }
    int status = totals.exitStatus;
    if (!parsed.sheetPath.isEmpty()) {
        try {
            TSheetOptions options;
            options.moment = QDateTime::currentDateTime();
            options.advise = parsed.advise;
            options.basis = SheetBasisKindOf(parsed.basis);
            WriteSheetThroughModule(rooms, options, parsed.sheetPath);
        } catch (const SoramiError &error) {
            diagnostics += ErrorBoxText(error.message()) + u'\n';
            status = kFailed;
        }
    }
    const QByteArray diagnosticBytes = diagnostics.toUtf8();
    std::fwrite(diagnosticBytes.constData(), 1, static_cast<size_t>(diagnosticBytes.size()), stderr);

    QByteArray out;
    switch (parsed.format) {
    case TSummaryFormat::Text:
        out = SummaryTable(rows, totals, parsed.advise).toUtf8();
        break;
    case TSummaryFormat::Csv:
        out = SummaryCsv(rows, parsed.advise);
        break;
    case TSummaryFormat::Json:
        out = SummaryJson(rows, totals, parsed.advise);
        break;
    }
    // Output that did not arrive is a failure, not a result.
    StdoutLines stdoutLines;
    stdoutLines.WriteBytes(out);
    if (const int code = stdoutLines.Finish()) {
        WriteLine(stderr, StdoutErrorText(code));
        return kFailed;
    }
    return status;
}

} // namespace sorami
