#pragma once

// sorami-check run as a process, its streams and exit status kept.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace sorami::test {

struct TCheckerRun
{
    int exit = -1; // -1: did not run or did not end normally
    QByteArray out;
    QByteArray err;
};

// Runs the checker the build made, in `workDir` (empty: the current
// folder), its standard output into `stdoutFile` when one is named.
inline TCheckerRun RunCheckerProcess(const QStringList &args, const QString &workDir = {},
                                     const QString &stdoutFile = {})
{
    QProcess p;
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral(SORAMI_CHECK_EXE), args);
    TCheckerRun run;
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exit = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

} // namespace sorami::test
