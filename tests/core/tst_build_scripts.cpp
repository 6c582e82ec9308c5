// What a developer's first commands do: the run command builds the program
// (not the tests) and refuses to start a window where there is no display.
#include "checker_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami::test;

namespace {

const QString kSource = QStringLiteral(SORAMI_SOURCE_DIR);

} // namespace

class TestBuildScripts : public QObject
{
    Q_OBJECT

private slots:
    void appPresetBuildsTheProgramOnly();
    void runRefusesWithoutADisplay();
};

// The targets the app build links by default, configured in a folder of the
// test's own.
void TestBuildScripts::appPresetBuildsTheProgramOnly()
{
    QTemporaryDir build;
    QVERIFY(build.isValid());
    const TRun configure = RunProgram(QStringLiteral(SORAMI_CMAKE),
                               {QStringLiteral("-S"), kSource, QStringLiteral("--preset"), QStringLiteral("app"),
                                QStringLiteral("-B"), build.path()});
    QVERIFY2(configure.exit == 0, configure.err.constData());
    const TRun commands = RunProgram(QStringLiteral(SORAMI_NINJA),
                              {QStringLiteral("-C"), build.path(), QStringLiteral("-t"), QStringLiteral("commands"),
                               QStringLiteral("all")});
    QVERIFY2(commands.exit == 0, commands.err.constData());
    QStringList linked;
    const QRegularExpression output(QStringLiteral(" -o (\\S+)"));
    for (const QByteArray &line : commands.out.split('\n')) {
        const QRegularExpressionMatch m = output.match(QString::fromUtf8(line));
        if (m.hasMatch() && !m.captured(1).endsWith(QLatin1String(".o")))
            linked.append(m.captured(1));
    }
    QVERIFY2(linked.contains(QStringLiteral("sorami")), qPrintable(linked.join(u' ')));
    QVERIFY2(linked.contains(QStringLiteral("sorami-check")), qPrintable(linked.join(u' ')));
    const QStringList tests = linked.filter(QStringLiteral("tst_"));
    QVERIFY2(tests.isEmpty(), qPrintable(tests.join(u' ')));
}

// A window nobody can see would run until someone kills it: run.sh says why
// it does not start, before it installs or builds anything.
void TestBuildScripts::runRefusesWithoutADisplay()
{
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    QVERIFY(QDir().mkpath(tree.filePath(QStringLiteral("scripts"))));
    const QString run = tree.filePath(QStringLiteral("scripts/run.sh"));
    QVERIFY(QFile::copy(kSource + QStringLiteral("/scripts/run.sh"), run));
    // Stands in for the set-up that installs and builds.
    const QString setup = tree.filePath(QStringLiteral("scripts/setup.sh"));
    WriteBytes(setup, "#!/bin/sh\ntouch \"$(dirname \"$0\")/../setup-ran\"\n");
    QVERIFY(QFile::setPermissions(setup, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const TRun result = RunProgram(QStringLiteral("bash"), {run}, {}, {}, env);
    QCOMPARE(result.exit, 1);
    QVERIFY2(result.err.startsWith("run.sh: no display"), result.err.constData());
    QVERIFY(!QFile::exists(tree.filePath(QStringLiteral("setup-ran"))));
    QCOMPARE(QDir(tree.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("scripts")});
}

QTEST_GUILESS_MAIN(TestBuildScripts)
#include "tst_build_scripts.moc"
