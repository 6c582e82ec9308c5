#include "cli/checker.h"

#include "checks/prompter.h"
#include "cli/checker_args.h"
#include "cli/summary_command.h"
#include "summary/room_check.h"
#include "output/calc_log.h"
#include "platform/sorami_error.h"
#include "platform/system_error_text.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <cerrno>
#include <cstdio>
#include <exception>

namespace sorami {
namespace {

constexpr int kAllOk = 0;
constexpr int kSomeNg = 1;
constexpr int kFailed = 2;

bool WriteLine(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    return std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream)
        == static_cast<size_t>(bytes.size());
}

// Standard output as a whole: every line written and flushed, or the
// error that lost some of it (a full disk, a closed pipe).
class StdoutLines final
{
public:
    void Write(const QString &text)
    {
        if (m_error == 0 && !WriteLine(stdout, text))
            m_error = errno != 0 ? errno : EIO;
    }
    // 0 when everything reached the file, else the errno.
    int Finish()
    {
        if (std::fflush(stdout) != 0 && m_error == 0)
            m_error = errno != 0 ? errno : EIO;
        if (std::ferror(stdout) && m_error == 0)
            m_error = EIO;
        return m_error;
    }

private:
    int m_error = 0;
};

QString StdoutErrorText(int code)
{
    return ErrorBoxText(QStringLiteral("標準出力に書き込めません。") + SystemErrorText(code));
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
        StdoutLines out;
        out.Write(CheckerUsage());
        if (const int code = out.Finish()) {
            WriteLine(stderr, StdoutErrorText(code));
            return kFailed;
        }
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
    StdoutLines out;
    for (const QString &line : log.Lines())
        out.Write(line);
    const int outputError = out.Finish();
    if (status == kFailed)
        WriteLine(stderr, errorText);
    // Output that did not arrive is a failure, whatever the checks said.
    if (outputError != 0) {
        WriteLine(stderr, StdoutErrorText(outputError));
        status = kFailed;
    }
    return status;
}

} // namespace sorami
