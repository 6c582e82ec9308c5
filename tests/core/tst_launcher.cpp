// The launcher that `sorami` on the PATH runs: it chooses the working folder,
// fills a new one with the samples without ever replacing a user's file, and
// starts the program there with the arguments still naming the same files.
// It runs as installed, in a copy of the installed layout whose program is a
// stand-in that prints its folder and arguments; the build folder's launcher
// runs the real program for what needs no window.
#include "sorami_version.h"
#include "test_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami::test;

namespace {

const QString kSamples = QStringLiteral(SORAMI_SAMPLE_DIR);
// What the launcher copies into a working folder keeps its checksums here.
const QString kManifest = QStringLiteral(".sorami-copies");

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

// A line of the copies' manifest: the file's SHA-256 and its name.
QByteArray ManifestLine(const QString &file, const QByteArray &name)
{
    return QCryptographicHash::hash(ReadAll(file), QCryptographicHash::Sha256).toHex() + "  " + name + '\n';
}

bool CopyInto(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to);
}

QString Canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// The command line of the installed desktop entry, split at blanks (the
// entry quotes nothing).
QStringList DesktopExec()
{
    const QList<QByteArray> lines = ReadAll(QStringLiteral(SORAMI_DESKTOP_ENTRY)).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5)).split(u' ', Qt::SkipEmptyParts);
    }
    return {};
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
    void desktopStartsUseTheWorkingFolder_data();
    void desktopStartsUseTheWorkingFolder();
    void programAnswersWithoutAWorkingFolder_data();
    void programAnswersWithoutAWorkingFolder();
    void answersNeedNoDisplay_data();
    void answersNeedNoDisplay();
    void helpPagesFollowTheInstalledOnes_data();
    void helpPagesFollowTheInstalledOnes();

private:
    TRun Run(const QStringList &args = {}, const QString &launcher = {});
    QString StagedSamples() const { return prefix_ + QStringLiteral("/" SORAMI_STAGED_SAMPLES); }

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
    QCOMPARE(Entries(work), QStringList({kManifest, QStringLiteral("help"), QStringLiteral("te.txt")}));
    QCOMPARE(Entries(work + QStringLiteral("/help")), QStringList{QStringLiteral("help.htm")});
    // The help page's checksum, in the form sha256sum checks; the catalogue
    // is the user's from now on and has none.
    QCOMPARE(ReadAll(work + u'/' + kManifest), ManifestLine(kSamples + QStringLiteral("/help/help.htm"), "help/help.htm"));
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
    // Only a copy the launcher made is recorded.
    QStringList entries{QStringLiteral("help"), QStringLiteral("te.txt")};
    if (!ownHelp)
        entries.prepend(kManifest);
    QCOMPARE(Entries(work), entries);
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
    QTest::newRow("a lone dash is a file") << QStringList{QStringLiteral("-")} << QStringList{QStringLiteral("@/-")};
    QTest::newRow("a dash name after --") << QStringList{QStringLiteral("--"), QStringLiteral("-a.srm")}
                                          << QStringList{QStringLiteral("@/-a.srm")};
    QTest::newRow("--help after --") << QStringList{QStringLiteral("--"), QStringLiteral("--help")}
                                     << QStringList{QStringLiteral("@/--help")};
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
    QTest::addColumn<QString>("blocked"); // "file", "proc", "no home", "empty home"
    QTest::addColumn<bool>("fromDesktop");
    for (const bool desktop : {false, true}) {
        const char *how = desktop ? ", menu start" : ", terminal start";
        QTest::addRow("~/Sorami is a file%s", how) << QStringLiteral("file") << desktop;
        QTest::addRow("SORAMI_WORK in /proc%s", how) << QStringLiteral("proc") << desktop;
        QTest::addRow("no HOME, no SORAMI_WORK%s", how) << QStringLiteral("no home") << desktop;
        QTest::addRow("HOME empty%s", how) << QStringLiteral("empty home") << desktop;
    }
}

// The program's window is not started at all, so it cannot write a
// catalogue into some other folder. The reason goes to standard error; a
// start from the desktop, where nobody reads that, also shows it in the
// program's error box (the program started only to show it).
void TestLauncher::noFolderToWorkIn()
{
    QFETCH(QString, blocked);
    QFETCH(bool, fromDesktop);
    const QString blocker = home_ + QStringLiteral("/Sorami");
    QString reason;
    if (blocked == u"file") {
        QVERIFY(WriteAll(blocker, "notes\n"));
        reason = QStringLiteral("作業フォルダ %1 を作成できません。同じ名前のファイルがあります").arg(blocker);
    } else if (blocked == u"proc") {
        env_.insert(QStringLiteral("SORAMI_WORK"), QStringLiteral("/proc/nope"));
        reason = QStringLiteral("作業フォルダ /proc/nope を作成できません");
    } else {
        if (blocked == u"no home")
            env_.remove(QStringLiteral("HOME"));
        else
            env_.insert(QStringLiteral("HOME"), QString());
        reason = QStringLiteral("作業フォルダを決められません。環境変数 HOME が設定されていません（SORAMI_WORK で作業フォルダを指定できます）");
    }
    QStringList args{QStringLiteral("room.srm")};
    if (fromDesktop)
        args.prepend(QStringLiteral("--desktop"));
    const TRun run = Run(args);
    QCOMPARE(run.exit, 1);
    QCOMPARE(QString::fromUtf8(run.err), QStringLiteral("sorami: ") + reason + u'\n');
    if (fromDesktop)
        QCOMPARE(run.out, QStringList({Canonical(start_), QStringLiteral("--show-error"), reason}));
    else
        QCOMPARE(run.out, QStringList{});
    if (blocked == u"file")
        QCOMPARE(ReadAll(blocker), QByteArray("notes\n"));
    QCOMPARE(Entries(start_), QStringList{});
}

void TestLauncher::desktopStartsUseTheWorkingFolder_data()
{
    QTest::addColumn<QString>("project"); // empty: a start from the menu
    QTest::addColumn<bool>("workFromEnvironment");
    QTest::newRow("menu") << QString() << false;
    QTest::newRow("project from a file manager") << QStringLiteral("rooms/room 1.srm") << false;
    QTest::newRow("project, SORAMI_WORK set") << QStringLiteral("rooms/room 1.srm") << true;
}

// A file manager starts the desktop entry in whatever folder it shows; a
// te.txt there is some other file of the user's and is never touched.
void TestLauncher::desktopStartsUseTheWorkingFolder()
{
    QFETCH(QString, project);
    QFETCH(bool, workFromEnvironment);
    const QByteArray shopping = "shopping: milk\n";
    QVERIFY(WriteAll(start_ + QStringLiteral("/te.txt"), shopping));
    const QString work = workFromEnvironment ? root_->filePath(QStringLiteral("work")) : home_ + QStringLiteral("/Sorami");
    if (workFromEnvironment)
        env_.insert(QStringLiteral("SORAMI_WORK"), work);
    QString file;
    if (!project.isEmpty()) {
        file = root_->filePath(project);
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QVERIFY(WriteAll(file, "0\n"));
    }

    QStringList exec = DesktopExec();
    QVERIFY(!exec.isEmpty());
    QCOMPARE(exec.takeFirst(), QStringLiteral("sorami"));
    QStringList args;
    for (const QString &field : std::as_const(exec)) {
        if (field == u"%f") {
            if (!file.isEmpty())
                args.append(file);
        } else {
            args.append(field);
        }
    }
    const TRun run = Run(args);
    QCOMPARE(run.exit, 0);
    QStringList want{Canonical(work)};
    if (!file.isEmpty())
        want.append(file);
    QCOMPARE(run.out, want);
    QCOMPARE(ReadAll(start_ + QStringLiteral("/te.txt")), shopping);
    QCOMPARE(Entries(start_), QStringList{QStringLiteral("te.txt")});
    QCOMPARE(ReadAll(work + QStringLiteral("/te.txt")), ReadAll(kSamples + QStringLiteral("/te.txt")));
}

void TestLauncher::programAnswersWithoutAWorkingFolder_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("passed"); // what the program gets
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringList{QStringLiteral("--help")};
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << QStringList{QStringLiteral("-h")};
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringList{QStringLiteral("--version")};
    QTest::newRow("--version with a project")
        << QStringList{QStringLiteral("room.srm"), QStringLiteral("--version")}
        << QStringList{QStringLiteral("room.srm"), QStringLiteral("--version")};
    QTest::newRow("from the desktop") << QStringList{QStringLiteral("--desktop"), QStringLiteral("--help")}
                                      << QStringList{QStringLiteral("--help")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << QStringList{QStringLiteral("--bogus")};
    QTest::newRow("a Qt option") << QStringList{QStringLiteral("-reverse"), QStringLiteral("a.srm")}
                                 << QStringList{QStringLiteral("-reverse"), QStringLiteral("a.srm")};
    QTest::newRow("the program's own error box")
        << QStringList{QStringLiteral("--show-error"), QStringLiteral("x")}
        << QStringList{QStringLiteral("--show-error"), QStringLiteral("x")};
    QTest::newRow("two projects") << QStringList{QStringLiteral("a.srm"), QStringLiteral("b.srm")}
                                  << QStringList{QStringLiteral("a.srm"), QStringLiteral("b.srm")};
    QTest::newRow("empty name") << QStringList{QString()} << QStringList{QString()};
    QTest::newRow("--desktop after -- is a name")
        << QStringList{QStringLiteral("--"), QStringLiteral("--desktop"), QStringLiteral("--x")}
        << QStringList{QStringLiteral("--"), QStringLiteral("--desktop"), QStringLiteral("--x")};
}

// Help, the version and usage errors are the program's answers; the
// launcher hands it the arguments as they came (but its own --desktop) in
// the starting folder, before any working folder is chosen or made.
void TestLauncher::programAnswersWithoutAWorkingFolder()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, passed);
    const TRun run = Run(args);
    QCOMPARE(run.exit, 0);
    QCOMPARE(run.out, QStringList{Canonical(start_)} + passed);
    QCOMPARE(Entries(home_), QStringList{});
    QCOMPARE(Entries(start_), QStringList{});
}

void TestLauncher::answersNeedNoDisplay_data()
{
    QTest::addColumn<bool>("throughLauncher");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exit");
    QTest::addColumn<QString>("out");     // the beginning of standard output
    QTest::addColumn<QString>("err");     // the beginning of standard error
    const QString version = QStringLiteral("sorami ") + QLatin1String(sorami::kVersionText) + u'\n';
    const QString usage = QStringLiteral("使い方: sorami [PROJECT.srm]\n");
    for (const bool launcher : {true, false}) {
        const char *how = launcher ? "launcher" : "program";
        QTest::addRow("%s --help", how) << launcher << QStringList{QStringLiteral("--help")} << 0 << usage << QString();
        QTest::addRow("%s -h", how) << launcher << QStringList{QStringLiteral("-h")} << 0 << usage << QString();
        QTest::addRow("%s --version", how) << launcher << QStringList{QStringLiteral("--version")} << 0 << version
                                           << QString();
        QTest::addRow("%s --help wins", how)
            << launcher << QStringList{QStringLiteral("--version"), QStringLiteral("a.srm"), QStringLiteral("--help")}
            << 0 << usage << QString();
        QTest::addRow("%s unknown option", how)
            << launcher << QStringList{QStringLiteral("--bogus"), QStringLiteral("--help")} << 2 << QString()
            << QStringLiteral("sorami: 不明なオプションです: --bogus\n") + usage;
        QTest::addRow("%s two projects", how)
            << launcher << QStringList{QStringLiteral("a.srm"), QStringLiteral("b.srm")} << 2 << QString()
            << QStringLiteral("sorami: 一度に開けるプロジェクトファイルは一つです\n") + usage;
        QTest::addRow("%s empty name", how) << launcher << QStringList{QString()} << 2 << QString()
                                            << QStringLiteral("sorami: プロジェクトファイルの名前が空です\n") + usage;
        QTest::addRow("%s option value missing", how)
            << launcher << QStringList{QStringLiteral("--show-error")} << 2 << QString()
            << QStringLiteral("sorami: --show-error には表示する文を指定してください\n") + usage;
    }
}

// With no display at all, nothing but the answer happens: the build
// folder's launcher runs the real program.
void TestLauncher::answersNeedNoDisplay()
{
    QFETCH(bool, throughLauncher);
    QFETCH(QStringList, args);
    QFETCH(int, exit);
    QFETCH(QString, out);
    QFETCH(QString, err);
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env_.remove(QString::fromLatin1(name));
    const TRun run = Run(args, throughLauncher ? QStringLiteral(SORAMI_BUILD_LAUNCHER) : QStringLiteral(SORAMI_PROGRAM));
    QCOMPARE(run.exit, exit);
    const QString stdOut = run.out.isEmpty() ? QString() : run.out.join(u'\n') + u'\n';
    if (out.isEmpty())
        QCOMPARE(stdOut, QString());
    else
        QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
    if (err.isEmpty())
        QCOMPARE(QString::fromUtf8(run.err), QString());
    else
        QVERIFY2(QString::fromUtf8(run.err).startsWith(err), run.err.constData());
    QCOMPARE(Entries(home_), QStringList{});
    QCOMPARE(Entries(start_), QStringList{});
}

void TestLauncher::helpPagesFollowTheInstalledOnes_data()
{
    QTest::addColumn<bool>("userEdits");
    QTest::addColumn<bool>("upgrade");
    QTest::addColumn<bool>("recordLost");
    QTest::newRow("upgrade, page as copied: replaced") << false << true << false;
    QTest::newRow("upgrade, page edited: kept") << true << true << false;
    QTest::newRow("no upgrade, page edited: kept") << true << false << false;
    QTest::newRow("upgrade, no record of the copy: kept") << false << true << true;
}

// After an upgrade, the working folder's help page is the new one unless the
// user changed the copy; the catalogue is the user's and is never replaced.
void TestLauncher::helpPagesFollowTheInstalledOnes()
{
    QFETCH(bool, userEdits);
    QFETCH(bool, upgrade);
    QFETCH(bool, recordLost);
    const QString work = home_ + QStringLiteral("/Sorami");
    const QString help = work + QStringLiteral("/help/help.htm");
    const QString catalogue = work + QStringLiteral("/te.txt");
    QCOMPARE(Run().exit, 0);
    const QByteArray firstPage = ReadAll(help);
    const QByteArray firstCatalogue = ReadAll(catalogue);
    QCOMPARE(firstPage, ReadAll(kSamples + QStringLiteral("/help/help.htm")));
    const QByteArray edited = firstPage + "<p>my notes</p>\n";
    if (userEdits)
        QVERIFY(WriteAll(help, edited));
    if (recordLost)
        QVERIFY(QFile::remove(work + u'/' + kManifest));
    const QByteArray newPage = firstPage + "<p>new in this version</p>\n";
    if (upgrade) {
        QVERIFY(WriteAll(StagedSamples() + QStringLiteral("/help/help.htm"), newPage));
        QVERIFY(WriteAll(StagedSamples() + QStringLiteral("/te.txt"), firstCatalogue + "W9,1,1,1\r\n"));
    }

    const TRun run = Run();
    QCOMPARE(run.exit, 0);
    QCOMPARE(run.out, QStringList{Canonical(work)});
    const bool replaced = upgrade && !userEdits && !recordLost;
    QCOMPARE(ReadAll(help), replaced ? newPage : userEdits ? edited : firstPage);
    QCOMPARE(ReadAll(catalogue), firstCatalogue);
    QStringList entries{QStringLiteral("help"), QStringLiteral("te.txt")};
    if (!recordLost)
        entries.prepend(kManifest);
    QCOMPARE(Entries(work), entries);
    QCOMPARE(Entries(work + QStringLiteral("/help")), QStringList{QStringLiteral("help.htm")});
    // The record follows the replacement, so the next upgrade replaces again;
    // an edited copy keeps the old record and stays the user's.
    if (!recordLost)
        QCOMPARE(ReadAll(work + u'/' + kManifest),
                 ManifestLine(replaced ? StagedSamples() + QStringLiteral("/help/help.htm")
                                       : kSamples + QStringLiteral("/help/help.htm"),
                              "help/help.htm"));
}

QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
