#include "cli/checker.h"

#include "checks/law_record.h"
#include "platform/prompter.h"
#include "cli/checker_args.h"
#include "cli/save_target.h"
#include "cli/standard_streams.h"
#include "cli/summary_command.h"
#include "room/room_state.h"
#include "summary/run_totals.h"
#include "output/calc_log.h"
#include "platform/backup_notice.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QDir>
#include <QStringList>

#include <cstdio>
#include <exception>

namespace sorami {
namespace {

constexpr int kAllOk = kExitAllOk;
constexpr int kSomeNg = kExitSomeNg;
constexpr int kFailed = kExitFailed;

// Prompts go out as they arise, so they stay in order with the error line.
class StderrPrompter final : public Prompter
{
public:
    void Inform(const QString &text) override
    {
        WriteLine(stderr, text);
        std::fflush(stderr);
    }
};

} // namespace

int RunChecker(const QByteArrayList &rawArgs)
{
    if (!rawArgs.isEmpty() && rawArgs.first() == "--summary")
        return RunSummary(rawArgs.mid(1));
    QStringList args;
    for (const QByteArray &arg : rawArgs)
        args.append(QString::fromLocal8Bit(arg));
    TCheckerArgs parsed;
    try {
        parsed = ParseCheckerArgs(args);
    } catch (const SoramiError &error) {
        WriteLine(stderr, error.message());
        WriteLine(stderr, CheckerUsage());
        return kFailed;
    }
    if (parsed.help || parsed.version)
        return PrintToStdout(parsed.help ? CheckerHelp() : CheckerVersion());
    // Before anything runs, so a refused name leaves nothing written.
    if (!parsed.savePath.isEmpty()) {
        if (const QString refusal = SaveTargetRefusal(parsed.savePath, parsed.projectPath); !refusal.isEmpty()) {
            WriteLine(stderr, refusal);
            WriteLine(stderr, CheckerUsage());
            return kFailed;
        }
    }

    // The document as the window has it at start-up, before any te.txt.
    TRoomProject doc = StartupProject();
    TCalcLog log;
    StderrPrompter prompter;
    int status = kAllOk;
    QStringList errorLines;
    try {
        ReadProjectFile(doc, parsed.projectPath);
        // The room run as the summary runs it. In the law basis every check
        // runs, and one that cannot be judged is an error of its own.
        TRoomState room(parsed.basis);
        QVector<TCheckResult> results;
        status = room.RunTicked(doc, log, prompter, &results) ? kSomeNg : kAllOk;
        for (const TCheckResult &result : results) {
            if (result.cannotJudge)
                errorLines.append(CannotJudgeLine(*LawResultOf(result)));
        }
        if (!errorLines.isEmpty())
            status = kFailed;
        // A run that failed writes no file; a project it replaces is kept.
        if (status != kFailed && !parsed.savePath.isEmpty()) {
            const TKeptWrite kept = WriteProjectFileKeepingBackups(doc, parsed.savePath);
            if (!kept.backup.isEmpty()) {
                WriteLine(stderr, QStringLiteral("--save: %1 を置き換えました。前の内容は %2 に残してあります。")
                                          .arg(parsed.savePath, QDir::toNativeSeparators(kept.backup))
                                      + RemovedBackupsText(kept.removed, kNumberedBackups));
                std::fflush(stderr);
            }
        }
    } catch (const SoramiError &error) {
        errorLines = QStringList{ErrorBoxText(error.message())};
        status = kFailed;
    } catch (const std::exception &error) {
        errorLines = QStringList{QString::fromLocal8Bit(error.what())};
        status = kFailed;
    }

    // The records that went through are printed even when a later step failed.
    StdoutLines out;
    for (const QString &line : log.Lines())
        out.Write(line);
    const int outputError = out.Finish();
    if (status == kFailed) {
        for (const QString &line : errorLines)
            WriteLine(stderr, line);
    }
    // Output that did not arrive is a failure, whatever the checks said.
    if (outputError != 0) {
        WriteLine(stderr, StdoutErrorText(outputError));
        status = kFailed;
    }
    return status;
}

} // namespace sorami
