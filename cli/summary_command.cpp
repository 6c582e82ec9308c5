#include "cli/summary_command.h"

#include "cli/checker_args.h"
#include "cli/sheet_loader.h"
#include "cli/sheet_target.h"
#include "cli/standard_streams.h"
#include "platform/sorami_error.h"
#include "summary/check_rooms.h"
#include "summary/summary_csv.h"
#include "summary/summary_json.h"
#include "summary/summary_table.h"

#include <QFile>

#include <cstdio>
#include <thread>

namespace sorami {
namespace {

constexpr int kFailed = 2;

enum class TFormat { Text, Csv, Json };

struct TSummaryArgs
{
    TFormat format = TFormat::Text;
    int jobs = 0; // 0: one per processor
    QString sheetPath; // empty: no sheet
    bool advise = false;
    bool help = false;
    bool version = false;
    QByteArrayList paths; // as the system gives them: a name need not be UTF-8
};

// Reads the value of an option given as "--name VALUE" or "--name=VALUE".
bool TakeValue(const QByteArrayList &args, qsizetype &i, const QByteArray &name, QByteArray &value)
{
    const QByteArray &arg = args.at(i);
    if (arg == name) {
        if (i + 1 >= args.size())
            throw SoramiError(QLatin1String(name) + QStringLiteral(" の値がありません"));
        value = args.at(++i);
        return true;
    }
    if (arg.startsWith(QByteArray(name + '='))) {
        value = arg.mid(name.size() + 1);
        return true;
    }
    return false;
}

TSummaryArgs ParseSummaryArgs(const QByteArrayList &args)
{
    TSummaryArgs parsed;
    bool optionsEnded = false;
    // An option given twice is refused: which one was meant cannot be known.
    QByteArrayList given;
    const auto once = [&](const char *name) {
        if (given.contains(name))
            throw SoramiError(QLatin1String(name) + QStringLiteral(" が二度以上指定されています"));
        given.append(name);
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray &arg = args.at(i);
        if (optionsEnded || !arg.startsWith('-') || arg.size() == 1) {
            if (arg.isEmpty())
                throw SoramiError(QStringLiteral("空のパスは指定できません"));
            parsed.paths.append(arg);
            continue;
        }
        QByteArray raw;
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help" || arg == "-h") {
            once("--help");
            parsed.help = true;
        } else if (arg == "--version") {
            once("--version");
            parsed.version = true;
        } else if (arg == "--advise") {
            once("--advise");
            parsed.advise = true;
        } else if (TakeValue(args, i, "--format", raw)) {
            once("--format");
            const QString value = QString::fromLocal8Bit(raw);
            if (value == u"text")
                parsed.format = TFormat::Text;
            else if (value == u"csv")
                parsed.format = TFormat::Csv;
            else if (value == u"json")
                parsed.format = TFormat::Json;
            else
                throw SoramiError(QStringLiteral("--format には text、csv、json のどれかを指定してください: ")
                                  + value);
        } else if (TakeValue(args, i, "--sheet", raw)) {
            once("--sheet");
            if (raw.isEmpty())
                throw SoramiError(QStringLiteral("--sheet には書き出す PDF ファイルの名前を指定してください"));
            parsed.sheetPath = QFile::decodeName(raw);
            // The writer names files in UTF-8: another name would be written under a different one.
            if (QFile::encodeName(parsed.sheetPath) != raw)
                throw SoramiError(QStringLiteral("--sheet のファイル名が UTF-8 ではありません: ") + ShownPath(raw));
        } else if (TakeValue(args, i, "--jobs", raw)) {
            once("--jobs");
            const QString value = QString::fromLocal8Bit(raw);
            bool ok = false;
            parsed.jobs = value.toInt(&ok);
            if (!ok || parsed.jobs < 1 || parsed.jobs > 1024)
                throw SoramiError(QStringLiteral("--jobs には 1 から 1024 までの整数を指定してください: ") + value);
        } else {
            throw SoramiError(QStringLiteral("不明なオプションです: ") + QString::fromLocal8Bit(arg));
        }
    }
    if (parsed.paths.isEmpty() && !parsed.help && !parsed.version)
        throw SoramiError(QStringLiteral("プロジェクトファイルかフォルダを指定してください"));
    return parsed;
}

int UsageError(const QString &message)
{
    WriteLine(stderr, message);
    WriteLine(stderr, CheckerUsage());
    return kFailed;
}

} // namespace

int RunSummary(const QByteArrayList &args)
{
    TSummaryArgs parsed;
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
    const QVector<TRoomResult> rooms = CheckRooms(lines, jobs);

    // Per room and in room order, so the lines never depend on the workers.
    QString diagnostics;
    for (const TRoomResult &room : rooms) {
        for (const QString &prompt : room.prompts)
            diagnostics += room.file + QStringLiteral(": ") + prompt + u'\n';
        if (!room.error.isEmpty())
            diagnostics += room.file + QStringLiteral(": ") + room.error + u'\n';
    }
    int status = SummaryExitStatus(rooms);
    if (!parsed.sheetPath.isEmpty()) {
        try {
            WriteSheetThroughModule(rooms, QDateTime::currentDateTime(), parsed.advise, parsed.sheetPath);
        } catch (const SoramiError &error) {
            diagnostics += ErrorBoxText(error.message()) + u'\n';
            status = kFailed;
        }
    }
    const QByteArray diagnosticBytes = diagnostics.toUtf8();
    std::fwrite(diagnosticBytes.constData(), 1, static_cast<size_t>(diagnosticBytes.size()), stderr);

    QByteArray out;
    switch (parsed.format) {
    case TFormat::Text:
        out = SummaryTable(rooms, parsed.advise).toUtf8();
        break;
    case TFormat::Csv:
        out = SummaryCsv(rooms, parsed.advise);
        break;
    case TFormat::Json:
        out = SummaryJson(rooms, parsed.advise);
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
