#include "cli/checker.h"

#include "checks/prompter.h"
#include "cli/checker_args.h"
#include "cli/summary_command.h"
#include "summary/room_check.h"
#include "output/calc_log.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <cstdio>
#include <exception>

namespace sorami {
namespace {

constexpr int kAllOk = 0;
constexpr int kSomeNg = 1;
constexpr int kFailed = 2;

void WriteLine(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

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

int RunChecker(const QStringList &args)
{
    if (!args.isEmpty() && args.first() == u"--summary")
        return RunSummary(args.mid(1));
    TCheckerArgs parsed;
    try {
        parsed = ParseCheckerArgs(args);
    } catch (const SoramiError &error) {
        WriteLine(stderr, error.message());
        WriteLine(stderr, CheckerUsage());
        return kFailed;
    }
    if (parsed.help) {
        WriteLine(stdout, CheckerUsage());
        return kAllOk;
    }

    // The document as the window has it at start-up, before any te.txt.
    TRoomProject doc = StartupProject();
    TCalcLog log;
    StderrPrompter prompter;
    int status = kAllOk;
    QString errorText;
    try {
        ReadProjectFile(doc, parsed.projectPath);
        status = RunTickedChecks(doc, log, prompter) ? kSomeNg : kAllOk;
        if (!parsed.savePath.isEmpty())
            WriteProjectFile(doc, parsed.savePath);
    } catch (const SoramiError &error) {
        errorText = ErrorBoxText(error.message());
        status = kFailed;
    } catch (const std::exception &error) {
        errorText = QString::fromLocal8Bit(error.what());
        status = kFailed;
    }

    // The records that went through are printed even when a later step failed.
    for (const QString &line : log.Lines())
        WriteLine(stdout, line);
    std::fflush(stdout);
    if (status == kFailed)
        WriteLine(stderr, errorText);
    return status;
}

} // namespace sorami
