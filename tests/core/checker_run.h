#pragma once

// sorami-check and other programs as processes, for the tests of their command lines.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace sorami::test {

struct TRun
{
    int exit = -1; // -1 when it did not finish normally
    QByteArray out;
    QByteArray err;
};

// Runs `program` with `args` in `workDir` (the current folder when empty),
// its standard input empty and its standard output into `stdoutFile` when given.
inline TRun RunProgram(const QString &program, const QStringList &args, const QString &workDir = {},
                       const QString &stdoutFile = {},
                       const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(program, args);
    TRun run;
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exit = p.exitCode();
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// Runs sorami-check with `args`, as RunProgram does.
inline TRun RunChecker(const QStringList &args, const QString &workDir = {}, const QString &stdoutFile = {})
{
    return RunProgram(QStringLiteral(SORAMI_CHECK_EXE), args, workDir, stdoutFile);
}

// Runs `sh -c script` with "$0" the checker, for arguments that only a
// shell makes: names that are not UTF-8 (QProcess passes UTF-8 only).
inline TRun RunCheckerInShell(const QString &script, const QString &workDir)
{
    return RunProgram(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(SORAMI_CHECK_EXE)},
                      workDir);
}

} // namespace sorami::test
