// The launcher that `sorami` on the PATH runs: it chooses the working folder,
// fills a new one with the samples without ever replacing a user's file, and
// starts the program there with the arguments still naming the same files.
// It runs as installed, in a copy of the installed layout whose program is a
// stand-in that prints its folder and arguments.
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami::test;

namespace {

const QString kSamples = QStringLiteral(SORAMI_SAMPLE_DIR);

// Prints the physical working folder, then each argument on a line.
const QByteArray kStandIn = "#!/bin/sh\npwd -P\nfor a do printf '%s\\n' \"$a\"; done\n";

struct TRun
{
    int exit = -1;
    QStringList out; // the folder the program ran in, then its arguments
    QByteArray err;
};

bool MakeExecutable(const QString &path)
{
    return QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner | QFile::ExeGroup
                                           | QFile::ExeOther);
}

bool CopyInto(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to);
}

QString Canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Directory entries, hidden ones included, so a left-over partial copy shows.
QStringList Entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void freshHomeGetsTheSamples();
    void userFilesAreNeverReplaced_data();
    void userFilesAreNeverReplaced();
    void currentFolderWithCatalogueIsUsed();
    void workFolderFromTheEnvironment();
    void argumentsKeepNamingTheSameFiles_data();
    void argumentsKeepNamingTheSameFiles();
    void startedThroughALink();
    void noFolderToWorkIn_data();
    void noFolderToWorkIn();

private:
    TRun Run(const QStringList &args = {}, const QString &launcher = {});

    std::unique_ptr<QTemporaryDir> root_;
    QString prefix_;
    QString home_;
    QString start_;
    QProcessEnvironment env_;
};

void TestLauncher::init()
{
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    prefix_ = root_->filePath(QStringLiteral("prefix"));
    home_ = root_->filePath(QStringLiteral("home"));
    start_ = root_->filePath(QStringLiteral("start"));
    QVERIFY(QDir().mkpath(home_));
    QVERIFY(QDir().mkpath(start_));

    const QString launcher = prefix_ + QStringLiteral("/" SORAMI_STAGED_LAUNCHER);
    QVERIFY(CopyInto(QStringLiteral(SORAMI_INSTALLED_LAUNCHER), launcher));
    QVERIFY(MakeExecutable(launcher));
    const QString program = prefix_ + QStringLiteral("/" SORAMI_STAGED_PROGRAM);
    QVERIFY(QDir().mkpath(QFileInfo(program).absolutePath()));
    QVERIFY(WriteAll(program, kStandIn));
    QVERIFY(MakeExecutable(program));
    const QString samples = prefix_ + QStringLiteral("/" SORAMI_STAGED_SAMPLES);
    QVERIFY(CopyInto(kSamples + QStringLiteral("/te.txt"), samples + QStringLiteral("/te.txt")));
    QVERIFY(CopyInto(kSamples + QStringLiteral("/help/help.htm"), samples + QStringLiteral("/help/help.htm")));

    env_ = QProcessEnvironment::systemEnvironment();
    env_.remove(QStringLiteral("SORAMI_WORK"));
    env_.insert(QStringLiteral("HOME"), home_);
}

TRun TestLauncher::Run(const QStringList &args, const QString &launcher)
{
    QProcess p;
    p.setProcessEnvironment(env_);
    p.setWorkingDirectory(start_);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(launcher.isEmpty() ? prefix_ + QStringLiteral("/" SORAMI_STAGED_LAUNCHER) : launcher, args);
    TRun run;
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit)
        return run;
    run.exit = p.exitCode();
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1);
    if (!out.isEmpty())
        run.out = out.split(u'\n');
    run.err = p.readAllStandardError();
    return run;
}

void TestLauncher::freshHomeGetsTheSamples()
{
    const TRun run = Run();
    QCOMPARE(run.exit, 0);
    const QString work = home_ + QStringLiteral("/Sorami");
    QCOMPARE(run.out, QStringList{Canonical(work)});
    QCOMPARE(ReadAll(work + QStringLiteral("/te.txt")), ReadAll(kSamples + QStringLiteral("/te.txt")));
    QCOMPARE(ReadAll(work + QStringLiteral("/help/help.htm")),
             ReadAll(kSamples + QStringLiteral("/help/help.htm")));
    QCOMPARE(Entries(work), QStringList({QStringLiteral("help"), QStringLiteral("te.txt")}));
    QCOMPARE(Entries(work + QStringLiteral("/help")), QStringList{QStringLiteral("help.htm")});
    // The user can edit the copies.
    QVERIFY(QFileInfo(work + QStringLiteral("/te.txt")).isWritable());
}

void TestLauncher::userFilesAreNeverReplaced_data()
{
    QTest::addColumn<bool>("ownCatalogue");
    QTest::addColumn<bool>("ownHelp");
    QTest::addColumn<bool>("catalogueIsDanglingLink");
    QTest::newRow("own catalogue, help page added") << true << false << false;
    QTest::newRow("own help page, catalogue added") << false << true << false;
    QTest::newRow("both own") << true << true << false;
    QTest::newRow("catalogue a link to a missing file") << false << false << true;
}

void TestLauncher::userFilesAreNeverReplaced()
{
    QFETCH(bool, ownCatalogue);
    QFETCH(bool, ownHelp);
    QFETCH(bool, catalogueIsDanglingLink);
    const QString work = home_ + QStringLiteral("/Sorami");
    const QString catalogue = work + QStringLiteral("/te.txt");
    const QString help = work + QStringLiteral("/help/help.htm");
    const QString linkTarget = root_->filePath(QStringLiteral("elsewhere/te.txt"));
    const QByteArray myCatalogue = "W1,1.8,1.6,0.5\r\n";
    const QByteArray myHelp = "<p>mine</p>\n";
    QVERIFY(QDir().mkpath(work + QStringLiteral("/help")));
    if (ownCatalogue)
        QVERIFY(WriteAll(catalogue, myCatalogue));
    if (ownHelp)
        QVERIFY(WriteAll(help, myHelp));
    if (catalogueIsDanglingLink)
        QVERIFY(QFile::link(linkTarget, catalogue));

    const TRun run = Run();
    QCOMPARE(run.exit, 0);
    QCOMPARE(run.out, QStringList{Canonical(work)});
    if (catalogueIsDanglingLink) {
        QCOMPARE(QFileInfo(catalogue).symLinkTarget(), linkTarget);
        QVERIFY(!QFileInfo::exists(linkTarget));
    } else {
        QCOMPARE(ReadAll(catalogue), ownCatalogue ? myCatalogue : ReadAll(kSamples + QStringLiteral("/te.txt")));
    }
    QCOMPARE(ReadAll(help), ownHelp ? myHelp : ReadAll(kSamples + QStringLiteral("/help/help.htm")));
    QCOMPARE(Entries(work), QStringList({QStringLiteral("help"), QStringLiteral("te.txt")}));
    QCOMPARE(Entries(work + QStringLiteral("/help")), QStringList{QStringLiteral("help.htm")});
}

void TestLauncher::currentFolderWithCatalogueIsUsed()
{
    const QByteArray myCatalogue = "D1,2,0.8,1\r\n";
    QVERIFY(WriteAll(start_ + QStringLiteral("/te.txt"), myCatalogue));
    const TRun run = Run();
    QCOMPARE(run.exit, 0);
    QCOMPARE(run.out, QStringList{Canonical(start_)});
    QCOMPARE(ReadAll(start_ + QStringLiteral("/te.txt")), myCatalogue);
    // Neither the folder in use nor the home folder gets anything.
    QCOMPARE(Entries(start_), QStringList{QStringLiteral("te.txt")});
    QCOMPARE(Entries(home_), QStringList{});
}

void TestLauncher::workFolderFromTheEnvironment()
{
    const QString work = root_->filePath(QStringLiteral("projects/rooms"));
    env_.insert(QStringLiteral("SORAMI_WORK"), work);
    const TRun run = Run();
    QCOMPARE(run.exit, 0);
    QCOMPARE(run.out, QStringList{Canonical(work)});
    QCOMPARE(ReadAll(work + QStringLiteral("/te.txt")), ReadAll(kSamples + QStringLiteral("/te.txt")));
    QCOMPARE(Entries(home_), QStringList{});
}

void TestLauncher::argumentsKeepNamingTheSameFiles_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expected"); // "@" stands for the starting folder
    QTest::newRow("no argument") << QStringList{} << QStringList{};
    QTest::newRow("file in the starting folder") << QStringList{QStringLiteral("room.srm")}
                                                 << QStringList{QStringLiteral("@/room.srm")};
    QTest::newRow("file below it, with blanks") << QStringList{QStringLiteral("floor 1/居室 A.srm")}
                                                << QStringList{QStringLiteral("@/floor 1/居室 A.srm")};
    QTest::newRow("file above it") << QStringList{QStringLiteral("../room.srm")}
                                   << QStringList{QStringLiteral("@/../room.srm")};
    QTest::newRow("absolute name") << QStringList{QStringLiteral("/data/room.srm")}
                                   << QStringList{QStringLiteral("/data/room.srm")};
    QTest::newRow("options untouched, order kept")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("a.srm"), QStringLiteral("/b.srm")}
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("@/a.srm"), QStringLiteral("/b.srm")};
}

void TestLauncher::argumentsKeepNamingTheSameFiles()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expected);
    const TRun run = Run(args);
    QCOMPARE(run.exit, 0);
    QStringList want{Canonical(home_ + QStringLiteral("/Sorami"))};
    for (const QString &e : std::as_const(expected))
        want.append(e.startsWith(u'@') ? Canonical(start_) + e.mid(1) : e);
    QCOMPARE(run.out, want);
}

void TestLauncher::startedThroughALink()
{
    const QString link = root_->filePath(QStringLiteral("links/sorami"));
    QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
    QVERIFY(QFile::link(prefix_ + QStringLiteral("/" SORAMI_STAGED_LAUNCHER), link));
    const TRun run = Run({}, link);
    QCOMPARE(run.exit, 0);
    QCOMPARE(run.out, QStringList{Canonical(home_ + QStringLiteral("/Sorami"))});
    QCOMPARE(ReadAll(home_ + QStringLiteral("/Sorami/te.txt")), ReadAll(kSamples + QStringLiteral("/te.txt")));
}

void TestLauncher::noFolderToWorkIn_data()
{
    QTest::addColumn<bool>("homeSet");
    QTest::newRow("no HOME, no SORAMI_WORK") << false;
    QTest::newRow("~/Sorami is a file") << true;
}

// The program is not started at all, so it cannot write a catalogue into
// some other folder; the reason goes to standard error.
void TestLauncher::noFolderToWorkIn()
{
    QFETCH(bool, homeSet);
    const QString blocker = home_ + QStringLiteral("/Sorami");
    if (homeSet)
        QVERIFY(WriteAll(blocker, "notes\n"));
    else
        env_.remove(QStringLiteral("HOME"));
    const TRun run = Run({QStringLiteral("room.srm")});
    QCOMPARE(run.exit, 1);
    QCOMPARE(run.out, QStringList{});
    QVERIFY2(run.err.contains("sorami: "), run.err.constData());
    if (homeSet)
        QCOMPARE(ReadAll(blocker), QByteArray("notes\n"));
    QCOMPARE(Entries(start_), QStringList{});
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
