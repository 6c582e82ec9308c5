// The sheet module uses the core of the program that loads it: it holds
// none of the core's code, exports its entry alone, draws without widgets
// or printing, hands its interface only to a host of its own version, and
// without it the checker names the package to install.
#include "checker_run.h"
#include "room/room_check.h"
#include "test_files.h"

#include "sheet/sheet_module.h"
#include "sorami_version.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kModule = QStringLiteral(SORAMI_SHEET_MODULE);
const QString kChecker = QStringLiteral(SORAMI_CHECK_EXE);
const QString kRoom = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases/ex_vent_worked/project.srm"_s;
const QByteArray kPackageMessage = u"計算書を書くには sorami-sheet パッケージを入れてください"_s.toUtf8();

QByteArray ToolOutput(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(tool, args);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(tool), qPrintable(args.join(u' ')), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

// The symbols `nm -P` lists with `args`: mangled name (without a symbol
// version) and type letter.
QHash<QByteArray, char> Symbols(const QStringList &args)
{
    QHash<QByteArray, char> symbols;
    for (const QByteArray &line : ToolOutput(u"nm"_s, QStringList{u"-P"_s} + args).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        // An archive lists each member's name on a line of its own.
        if (fields.size() < 2 || fields.at(1).size() != 1)
            continue;
        const QByteArray &name = fields.at(0);
        const qsizetype at = name.indexOf('@');
        symbols.insert(at < 0 ? name : name.left(at), fields.at(1).at(0));
    }
    return symbols;
}

// What the core's own sources define: its functions and data, not the
// inline and template code that its headers give every user.
QSet<QByteArray> CoreSymbols()
{
    QSet<QByteArray> core;
    for (const QString &archive : QStringLiteral(SORAMI_CORE_ARCHIVES).split(u'|')) {
        const QHash<QByteArray, char> symbols = Symbols({u"--defined-only"_s, u"--extern-only"_s, archive});
        for (auto it = symbols.cbegin(); it != symbols.cend(); ++it) {
            if (QByteArrayView("TDBR").contains(it.value()))
                core.insert(it.key());
        }
    }
    return core;
}

QSet<QByteArray> Names(const QHash<QByteArray, char> &symbols)
{
    return QSet<QByteArray>(symbols.keyBegin(), symbols.keyEnd());
}

QString Demangled(const QSet<QByteArray> &names)
{
    QStringList list;
    for (const QByteArray &name : names)
        list << QString::fromLatin1(name);
    list.sort();
    return list.isEmpty() ? QString() : QString::fromUtf8(ToolOutput(u"c++filt"_s, list));
}

// Functions of the core that the sheet calls, by their mangled name's part.
const QList<QByteArray> kSheetCalls = {"16ParseProjectFile", "13CheckRoomFile", "12FormatNumber",
                                       "19WriteFileAtomically"};

bool NamesCall(const QSet<QByteArray> &names, const QByteArray &part)
{
    for (const QByteArray &name : names) {
        if (name.contains(part))
            return true;
    }
    return false;
}

QStringList NeededLibraries(const QString &elf)
{
    static const QRegularExpression needed(u"\\(NEEDED\\)[^\\[]*\\[([^\\]]+)\\]"_s);
    QStringList libraries;
    const QString dynamic = QString::fromUtf8(ToolOutput(u"readelf"_s, {u"--wide"_s, u"--dynamic"_s, elf}));
    for (auto it = needed.globalMatch(dynamic); it.hasNext();)
        libraries << it.next().captured(1);
    return libraries;
}

bool Copy(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to);
}

} // namespace

class TestSheetModule final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(kModule), qPrintable(kModule));
        QVERIFY2(QFile::exists(kChecker), qPrintable(kChecker));
    }

    // Not one function or datum of the core is compiled into the module,
    // not even hidden: the core of the process is the checker's.
    void moduleHoldsNoCoreCode()
    {
        const QSet<QByteArray> core = CoreSymbols();
        for (const QByteArray &call : kSheetCalls)
            QVERIFY2(NamesCall(core, call), call.constData());
        const QSet<QByteArray> copied = Names(Symbols({u"--defined-only"_s, kModule})) & core;
        QVERIFY2(copied.isEmpty(), qPrintable(u"The module defines %1 core symbols:\n"_s.arg(copied.size())
                                              + Demangled(copied).left(4000)));
    }

    void moduleExportsOnlyItsEntry()
    {
        const QSet<QByteArray> exported = Names(Symbols({u"--dynamic"_s, u"--defined-only"_s, kModule}));
        QCOMPARE(exported, QSet<QByteArray>{QByteArray(kSheetEntryName)});
    }

    // What the module leaves undefined of the core, the checker exports.
    void checkerExportsWhatTheModuleUses()
    {
        const QSet<QByteArray> used = Names(Symbols({u"--dynamic"_s, u"--undefined-only"_s, kModule})) & CoreSymbols();
        QVERIFY2(NamesCall(used, "19WriteFileAtomically") && NamesCall(used, "12FormatNumber"),
                 qPrintable(Demangled(used)));
        const QSet<QByteArray> missing = used - Names(Symbols({u"--dynamic"_s, u"--defined-only"_s, kChecker}));
        QVERIFY2(missing.isEmpty(), qPrintable(u"sorami-check does not export:\n"_s + Demangled(missing)));
    }

    // The module draws with Qt Gui alone: a system with the checker and the
    // module has no widgets and no printing libraries; the checker itself
    // needs Qt Core only.
    void librariesNeeded_data()
    {
        QTest::addColumn<QString>("elf");
        QTest::addColumn<QString>("needed");
        QTest::addColumn<QStringList>("refused");
        const QStringList gui = {u"libQt6Widgets.so.6"_s, u"libQt6PrintSupport.so.6"_s};
        QTest::newRow("module") << kModule << u"libQt6Gui.so.6"_s << gui;
        QTest::newRow("checker") << kChecker << u"libQt6Core.so.6"_s << gui + QStringList{u"libQt6Gui.so.6"_s};
    }
    void librariesNeeded()
    {
        QFETCH(QString, elf);
        QFETCH(QString, needed);
        QFETCH(QStringList, refused);
        const QStringList libraries = NeededLibraries(elf);
        QVERIFY2(libraries.contains(needed), qPrintable(libraries.join(u' ')));
        for (const QString &library : refused)
            QVERIFY2(!libraries.contains(library), qPrintable(library));
    }

    // This test program exports the core as the checker does, so it loads
    // the module as a host of its own.
    void moduleRefusesAnotherVersion()
    {
        QLibrary library(kModule);
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        const auto entry = reinterpret_cast<SoramiSheetModuleFunction>(library.resolve(kSheetEntryName));
        QVERIFY2(entry, qPrintable(library.errorString()));
        QCOMPARE(entry("0.05"), nullptr);
        QCOMPARE(entry(""), nullptr);
        QCOMPARE(entry(nullptr), nullptr);
        const QByteArray longer = QByteArray(kVersionText) + ".1";
        QCOMPARE(entry(longer.constData()), nullptr);
        const TSheetModule *module = entry(kVersionText);
        QVERIFY(module && module->writeSheet);
    }

    // The checker looks for the module only in its own installation: in
    // its folder and in the library folder beside it, never in the current
    // folder or a library path from the environment.
    void sheetWithoutTheModule_data()
    {
        QTest::addColumn<QString>("moduleAt"); // relative to the installation
        QTest::addColumn<bool>("libraryPath");
        QTest::addColumn<bool>("found");
        QTest::newRow("nowhere") << QString() << false << false;
        QTest::newRow("in the current folder") << u"work/sorami-sheet.so"_s << false << false;
        QTest::newRow("on LD_LIBRARY_PATH") << u"libs/sorami-sheet.so"_s << true << false;
        QTest::newRow("beside the checker") << u"bin/sorami-sheet.so"_s << false << true;
        QTest::newRow("in the library folder")
            << QStringLiteral(SORAMI_SHEET_MODULE_DIR "/sorami-sheet.so") << false << true;
    }
    void sheetWithoutTheModule()
    {
        QFETCH(QString, moduleAt);
        QFETCH(bool, libraryPath);
        QFETCH(bool, found);
        QTemporaryDir root;
        QVERIFY(root.isValid() && QDir(root.path()).mkpath(u"work"_s));
        const QString checker = root.filePath(u"bin/sorami-check"_s);
        QVERIFY(Copy(kChecker, checker));
        if (!moduleAt.isEmpty())
            QVERIFY(Copy(kModule, root.filePath(moduleAt)));

        QProcess p;
        p.setWorkingDirectory(root.filePath(u"work"_s));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (libraryPath)
            env.insert(u"LD_LIBRARY_PATH"_s, root.filePath(u"libs"_s));
        p.setProcessEnvironment(env);
        p.setStandardInputFile(QProcess::nullDevice());
        p.start(checker, {u"--summary"_s, u"--sheet"_s, u"sheet.pdf"_s, kRoom});
        QVERIFY(p.waitForFinished(-1) && p.exitStatus() == QProcess::NormalExit);
        const QByteArray err = p.readAllStandardError();
        const QByteArray out = p.readAllStandardOutput();
        const QString sheet = root.filePath(u"work/sheet.pdf"_s);
        // The rooms are checked and shown either way.
        QVERIFY2(out.contains("計 1 室"), out.constData());
        if (found) {
            QVERIFY2(p.exitCode() == 0, err.constData());
            QVERIFY(ReadAll(sheet).startsWith("%PDF-"));
        } else {
            QCOMPARE(p.exitCode(), 2);
            QCOMPARE(err, kPackageMessage + ".\n");
            QVERIFY(!QFile::exists(sheet));
        }
    }
};

QTEST_GUILESS_MAIN(TestSheetModule)
#include "tst_sheet_module.moc"
