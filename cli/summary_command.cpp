#include "cli/summary_command.h"

#include "cli/author_file.h"
#include "cli/checker_args.h"
#include "cli/sheet_loader.h"
#include "cli/sheet_target.h"
#include "cli/standard_streams.h"
#include "platform/room_paths.h"
#include "platform/sorami_error.h"
#include "summary/check_rooms.h"
#include "summary/room_row.h"
#include "summary/run_totals.h"
#include "summary/summary_csv.h"
#include "summary/summary_json.h"
#include "summary/summary_table.h"

#include <QFileInfo>

#include <cstdio>
#include <thread>

namespace sorami {
namespace {

constexpr int kFailed = kExitFailed;

int UsageError(const QString &message)
{
    WriteLine(stderr, message);
    WriteLine(stderr, CheckerUsage());
    return kFailed;
}

// What the run keeps of a room once it is checked: its lines for the
// chosen format and for standard error, and its counts. The room's result
// itself, far larger, is kept only for the sheet.
struct TRoomPiece
{
    QByteArray diagnostics; // UTF-8
    TSummaryTotals counts;
    TBasis basis = TBasis::Classic;
    TTableRoom table;       // text
    QByteArray bytes;       // CSV or JSON, UTF-8
};

TRoomPiece PieceOf(const TRoomResult &room, TSummaryFormat format, bool advise)
{
    const TRoomRow row = RoomRowOf(room);
    TRoomPiece piece;
    QString diagnostics;
    for (const QString &prompt : room.prompts)
        diagnostics += room.file + QStringLiteral(": ") + prompt + u'\n';
    if (!room.error.isEmpty())
        diagnostics += room.file + QStringLiteral(": ") + room.error + u'\n';
    for (const QString &line : row.cannotJudge)
        diagnostics += room.file + QStringLiteral(": ") + line + u'\n';
    piece.diagnostics = diagnostics.toUtf8();
    AddToTotals(piece.counts, room);
    piece.basis = room.basis;
    switch (format) {
    case TSummaryFormat::Text:
        piece.table = SummaryTableRoom(row, advise);
        break;
    case TSummaryFormat::Csv:
        piece.bytes = SummaryCsvRow(row, advise);
        break;
    case TSummaryFormat::Json:
        piece.bytes = SummaryJsonRoom(row, advise);
        break;
    }
    return piece;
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
    TSheetAuthor author;
    if (!parsed.authorPath.isEmpty()) {
        try {
            author = ReadAuthorFile(parsed.authorPath);
        } catch (const SoramiError &error) {
            return UsageError(error.message());
        }
    }
    const QVector<TRoomPath> lines = ExpandRoomPaths(parsed.paths);
    // Before any room is checked, so a refused sheet leaves nothing written.
    if (!parsed.sheetPath.isEmpty()) {
        if (const QString refusal = SheetTargetRefusal(parsed.sheetPath, lines); !refusal.isEmpty())
            return UsageError(refusal);
    }
    const int jobs = parsed.jobs > 0 ? parsed.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const auto piece = [&](const TRoomResult &room) { return PieceOf(room, parsed.format, parsed.advise); };
    QVector<TRoomResult> rooms; // only for the sheet
    QVector<TRoomPiece> pieces;
    if (parsed.sheetPath.isEmpty()) {
        pieces = CheckRoomsKeeping(lines, jobs, parsed.basis, piece);
    } else {
        rooms = CheckRooms(lines, jobs, parsed.basis);
        pieces = MakeInParallel(rooms.size(), jobs, [&](qsizetype i) { return piece(rooms.at(i)); });
    }
    TSummaryTotals counts;
    qsizetype size = 0;
    for (const TRoomPiece &room : pieces) {
        counts += room.counts;
        size += room.diagnostics.size();
    }
    const TRunTotals totals =
        RunTotalsOf(counts, pieces.isEmpty() ? TBasis::Classic : pieces.constFirst().basis);

    // Per room and in room order, so the lines never depend on the workers.
    QByteArray diagnostics;
    diagnostics.reserve(size);
    for (const TRoomPiece &room : pieces)
        diagnostics += room.diagnostics;
    int status = totals.exitStatus;
    if (!parsed.sheetPath.isEmpty()) {
        try {
            TSheetOptions options;
            options.moment = QDateTime::currentDateTime();
            options.advise = parsed.advise;
            options.basis = SheetBasisKindOf(parsed.basis);
            options.author = author;
            for (const QByteArray &path : parsed.paths) {
                if (QFileInfo(QFile::decodeName(path)).isDir())
                    options.folders << ShownPath(path);
            }
            WriteSheetThroughModule(rooms, options, parsed.sheetPath);
        } catch (const SoramiError &error) {
            diagnostics += (ErrorBoxText(error.message()) + u'\n').toUtf8();
            status = kFailed;
        }
    }
    std::fwrite(diagnostics.constData(), 1, static_cast<size_t>(diagnostics.size()), stderr);

    QVector<QByteArray> texts;
    QVector<TTableRoom> table;
    if (parsed.format == TSummaryFormat::Text)
        table.reserve(pieces.size());
    else
        texts.reserve(pieces.size());
    for (TRoomPiece &room : pieces) {
        if (parsed.format == TSummaryFormat::Text)
            table.append(std::move(room.table));
        else
            texts.append(std::move(room.bytes));
    }
    pieces = {};
    // Output that did not arrive is a failure, not a result.
    StdoutLines stdoutLines;
    const TByteSink write = [&stdoutLines](const QByteArray &bytes) { stdoutLines.WriteBytes(bytes); };
    switch (parsed.format) {
    case TSummaryFormat::Text:
        SummaryTable(table, totals, write);
        break;
    case TSummaryFormat::Csv:
        SummaryCsv(texts, write);
        break;
    case TSummaryFormat::Json:
        SummaryJson(texts, totals, write);
        break;
    }
    if (const int code = stdoutLines.Finish()) {
        WriteLine(stderr, StdoutErrorText(code));
        return kFailed;
    }
    return status;
}

} // namespace sorami
