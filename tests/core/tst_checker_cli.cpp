#include "checker_run.h"
#include "test_files.h"

#include "checks/daylight_check.h"
#include "output/calc_log.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kChecker = QStringLiteral(SORAMI_CHECK_EXE);
const QString kAcceptance = QStringLiteral(SORAMI_ACCEPTANCE_DIR);

QString CasePath(const QString &name)
{
    return kAcceptance + u"/cases/"_s + name + u"/project.srm"_s;
}

class SilentPrompter final : public Prompter
{
public:
    void Inform(const QString &) override {}
};

// The document of a case file with one line (1-based) replaced.
QByteArray CaseWith(const QString &name, int number, const QString &line)
{
    QStringList lines = SplitLines(DecodeAnsi(ReadAll(CasePath(name))));
    lines[number - 1] = line;
    return EncodeLines(lines);
}

} // namespace

class TestCheckerCli final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY2(QFile::exists(kChecker), qPrintable(kChecker));
        QVERIFY(WriteAll(Path(u"bad-integer.srm"_s), "seven\r\n"));
        QVERIFY(WriteAll(Path(u"short-row.srm"_s), "3\r\nW1,1.8,1.69,1\r\nW2,1\r\n"));
        TRoomProject none = StartupProject();
        none.selectDaylight = none.selectVentilation = none.selectSmoke = false;
        QVERIFY(WriteAll(Path(u"no-checks.srm"_s), ProjectFileBytes(none)));
        TRoomProject badFloor = StartupProject();
        badFloor.floorAreaText = u"abc"_s;
        QVERIFY(WriteAll(Path(u"bad-floor.srm"_s), ProjectFileBytes(badFloor)));
        QVERIFY(WriteAll(Path(u"vent-fails-early.srm"_s), CaseWith(u"ex_worked_all_three"_s, 4 + 122, u"x"_s)));
    }

    void acceptanceCases()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(u"bash"_s, {kAcceptance + u"/run_cases.sh"_s, kChecker});
        QVERIFY(p.waitForFinished(-1));
        const QByteArray report = p.readAll();
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, report.constData());
    }

    void exitStatus_data()
    {
        QTest::addColumn<QStringList>("args"); // "@" stands for the fixture folder
        QTest::addColumn<int>("exit");
        QTest::addColumn<QByteArray>("err");   // the whole stderr, or its start when it ends in "…"

        QTest::newRow("no check ticked") << QStringList{u"@/no-checks.srm"_s} << 0 << QByteArray();
        QTest::newRow("integer error") << QStringList{u"@/bad-integer.srm"_s} << 2
                                       << u"''seven'' は整数ではありません.\n"_s.toUtf8();
        QTest::newRow("short fitting row") << QStringList{u"@/short-row.srm"_s} << 2
                                           << u"リストのインデックスが範囲を超えています (2)\n"_s.toUtf8();
        QTest::newRow("missing file") << QStringList{u"@/none.srm"_s} << 2
                                      << u"ファイル @/none.srm は開けません。 …"_s.toUtf8();
        QTest::newRow("conversion error in a check") << QStringList{u"@/bad-floor.srm"_s} << 2
                                                     << u"'abc' は浮動小数点数ではありません.\n"_s.toUtf8();
        QTest::newRow("no argument") << QStringList() << 2 << u"プロジェクトファイルを指定してください\n使い方: sorami-check [--save OUT.srm] PROJECT.srm\n…"_s.toUtf8();
        QTest::newRow("two projects") << QStringList{u"@/no-checks.srm"_s, u"@/no-checks.srm"_s} << 2
                                      << u"一度に確認できるプロジェクトファイルは一つです…"_s.toUtf8();
        QTest::newRow("unknown option") << QStringList{u"--frobnicate"_s, u"@/no-checks.srm"_s} << 2
                                        << u"不明なオプションです: --frobnicate\n…"_s.toUtf8();
        QTest::newRow("save without a name") << QStringList{u"@/no-checks.srm"_s, u"--save"_s} << 2
                                             << u"--save には書き出すファイルの名前を指定してください\n…"_s.toUtf8();
    }

    void exitStatus()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exit);
        QFETCH(QByteArray, err);

        for (QString &arg : args)
            arg.replace(u'@', m_dir.path());
        err.replace('@', m_dir.path().toUtf8());
        const TRun run = RunChecker(args);
        QCOMPARE(run.exit, exit);
        QCOMPARE(run.out, QByteArray());
        const QByteArray ellipsis = u"…"_s.toUtf8();
        if (err.endsWith(ellipsis)) {
            err.chop(ellipsis.size());
            QVERIFY2(run.err.startsWith(err), run.err.constData());
        } else {
            QCOMPARE(run.err, err);
        }
    }

    // Both forms read their options from one table: each form knows only
    // its own, "--" ends the options, a flag takes no value, and an option
    // given twice is refused where it has a value (and always in the summary).
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("args"); // run in the fixture folder, "@" stands for it
        QTest::addColumn<int>("exit");
        QTest::addColumn<QByteArray>("err"); // the whole stderr, or its start when it ends in "…"

        const QByteArray usage = u"\n使い方: sorami-check [--save OUT.srm] PROJECT.srm\n…"_s.toUtf8();
        QTest::newRow("a summary option in the one-room form")
            << QStringList{u"--format=csv"_s, u"no-checks.srm"_s} << 2
            << u"不明なオプションです: --format=csv"_s.toUtf8() + usage;
        QTest::newRow("a one-room option in the summary form")
            << QStringList{u"--summary"_s, u"--save"_s, u"out.srm"_s, u"no-checks.srm"_s} << 2
            << u"不明なオプションです: --save"_s.toUtf8() + usage;
        QTest::newRow("--summary after the first argument")
            << QStringList{u"no-checks.srm"_s, u"--summary"_s} << 2
            << u"不明なオプションです: --summary"_s.toUtf8() + usage;
        QTest::newRow("a flag with a value") << QStringList{u"--help=yes"_s} << 2
                                             << u"不明なオプションです: --help=yes"_s.toUtf8() + usage;
        QTest::newRow("a flag with a value, summary") << QStringList{u"--summary"_s, u"--advise=1"_s, u"x"_s} << 2
                                                      << u"不明なオプションです: --advise=1"_s.toUtf8() + usage;
        QTest::newRow("-- ends the options") << QStringList{u"--"_s, u"--help"_s} << 2
                                             << u"ファイル @/--help は開けません。…"_s.toUtf8();
        QTest::newRow("-- ends the options, summary")
            << QStringList{u"--summary"_s, u"--"_s, u"--version"_s} << 2
            << u"--version: ファイル @/--version は開けません。…"_s.toUtf8();
        QTest::newRow("a lone - is a name") << QStringList{u"-"_s} << 2 << u"ファイル @/- は開けません。…"_s.toUtf8();
        QTest::newRow("help twice") << QStringList{u"-h"_s, u"--help"_s} << 0 << QByteArray();
        QTest::newRow("help twice, summary") << QStringList{u"--summary"_s, u"-h"_s, u"--help"_s} << 2
                                             << u"--help が二度以上指定されています"_s.toUtf8() + usage;
        QTest::newRow("version twice") << QStringList{u"--version"_s, u"--version"_s} << 0 << QByteArray();
        QTest::newRow("save twice")
            << QStringList{u"--save=a.srm"_s, u"--save"_s, u"b.srm"_s, u"no-checks.srm"_s} << 2
            << u"--save が二度以上指定されています"_s.toUtf8() + usage;
        QTest::newRow("save empty") << QStringList{u"--save="_s, u"no-checks.srm"_s} << 2
                                    << u"--save には書き出すファイルの名前を指定してください"_s.toUtf8() + usage;
        QTest::newRow("a value that looks like an option")
            << QStringList{u"--save"_s, u"-h"_s, u"no-checks.srm"_s} << 0 << QByteArray();
        QTest::newRow("sheet without a value") << QStringList{u"--summary"_s, u"x"_s, u"--sheet"_s} << 2
                                               << u"--sheet の値がありません"_s.toUtf8() + usage;
        QTest::newRow("the first fault is named")
            << QStringList{u"--summary"_s, u"--jobs=0"_s, u"--frobnicate"_s, u"x"_s} << 2
            << u"--jobs には 1 から 1024 までの整数を指定してください: 0"_s.toUtf8() + usage;
        QTest::newRow("an unknown basis") << QStringList{u"--basis"_s, u"legal"_s, u"no-checks.srm"_s} << 2
                                          << u"--basis には classic か law を指定してください: legal"_s.toUtf8() + usage;
        QTest::newRow("basis without a value") << QStringList{u"no-checks.srm"_s, u"--basis"_s} << 2
                                               << u"--basis の値がありません"_s.toUtf8() + usage;
        QTest::newRow("basis twice")
            << QStringList{u"--basis=law"_s, u"--basis"_s, u"law"_s, u"no-checks.srm"_s} << 2
            << u"--basis が二度以上指定されています"_s.toUtf8() + usage;
        QTest::newRow("basis twice, summary")
            << QStringList{u"--summary"_s, u"--basis=classic"_s, u"x"_s, u"--basis=law"_s} << 2
            << u"--basis が二度以上指定されています"_s.toUtf8() + usage;
        QTest::newRow("either basis of a room with no check") << QStringList{u"--basis=law"_s, u"no-checks.srm"_s}
                                                              << 0 << QByteArray();
        QTest::newRow("a sheet in the law basis")
            << QStringList{u"--summary"_s, u"--basis=law"_s, u"--sheet=law.pdf"_s, u"--format=csv"_s, u"no-checks.srm"_s}
            << 0 << QByteArray();
        QTest::newRow("a fault after --help") << QStringList{u"--help"_s, u"--frobnicate"_s} << 2
                                              << u"不明なオプションです: --frobnicate"_s.toUtf8() + usage;
        QTest::newRow("--jobs 1024 is the most")
            << QStringList{u"--summary"_s, u"--jobs"_s, u"1024"_s, u"no-checks.srm"_s} << 0 << QByteArray();
        QTest::newRow("--jobs above 1024")
            << QStringList{u"--summary"_s, u"--jobs=1025"_s, u"no-checks.srm"_s} << 2
            << u"--jobs には 1 から 1024 までの整数を指定してください: 1025"_s.toUtf8() + usage;
    }

    void commandLine()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exit);
        QFETCH(QByteArray, err);

        err.replace('@', m_dir.path().toUtf8());
        const TRun run = RunChecker(args, m_dir.path());
        QCOMPARE(run.exit, exit);
        const QByteArray ellipsis = u"…"_s.toUtf8();
        if (err.endsWith(ellipsis)) {
            err.chop(ellipsis.size());
            QVERIFY2(run.err.startsWith(err), run.err.constData());
        } else {
            QCOMPARE(run.err, err);
        }
    }

    // Both forms answer --help with the whole description and --version
    // with the version, on stdout, exit 0.
    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("out");
        QTest::newRow("version") << QStringList{u"--version"_s} << QByteArray("sorami-check 0.06\n");
        QTest::newRow("version of the summary form")
            << QStringList{u"--summary"_s, u"--version"_s} << QByteArray("sorami-check 0.06\n");
        QTest::newRow("help") << QStringList{u"--help"_s} << QByteArray();
        QTest::newRow("help after a project") << QStringList{u"x.srm"_s, u"-h"_s} << QByteArray();
        QTest::newRow("help of the summary form") << QStringList{u"--summary"_s, u"--help"_s} << QByteArray();
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, out);
        const TRun run = RunChecker(args);
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err, QByteArray());
        if (!out.isEmpty()) {
            QCOMPARE(run.out, out);
            return;
        }
        const QString help = QString::fromUtf8(run.out);
        // --sheet works in either basis.
        for (const QString &part : {u"sorami-check [--save OUT.srm] PROJECT.srm"_s, u"--summary"_s, u"--format"_s,
                                    u"\n  --sheet OUT.pdf   計算書を PDF で書き出す（--basis の計算基準で）\n"_s,
                                    u"--jobs N"_s, u"--save OUT.srm"_s, u"--version"_s,
                                    u"--basis classic"_s, u"--basis law"_s,
                                    u"終了状態: 0"_s, u"1 ＮＧ"_s, u"2 誤り"_s})
            QVERIFY2(help.contains(part), qPrintable(part));
    }

    void saveWritesTheCheckedDocument()
    {
        // Empty quantity boxes of rows with a symbol are filled with "1".
        const QString input = CasePath(u"ex_day_worked_empty_quantities"_s);
        QTemporaryDir work;
        const QString out = work.filePath(u"out.srm"_s);
        const TRun run = RunChecker({u"--save"_s, out, input}, work.path());
        QCOMPARE(run.exit, 0);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(run.out, ReadAll(input.section(u'/', 0, -2) + u"/expected.stdout"_s));
        // No te.txt, nothing but the asked-for file.
        QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.srm"_s});

        TRoomProject doc = StartupProject();
        ReadProjectFile(doc, input);
        TDaylightCalc calc;
        SilentPrompter prompter;
        CalculateDaylight(doc, calc, prompter);
        const QByteArray saved = ReadAll(out);
        QCOMPARE(saved, ProjectFileBytes(doc));

        const QStringList lines = SplitLines(DecodeAnsi(saved));
        const int n = 4;
        QCOMPARE(lines.at(n + 6 - 1), u"1"_s);   // row ① quantity
        QCOMPARE(lines.at(n + 12 - 1), u"1"_s);  // row ③ quantity
        QCOMPARE(lines.at(n + 49 - 1), QString()); // row ④ spec box emptied
        QCOMPARE(lines.at(n + 89 - 1), u"必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"_s);
        QCOMPARE(lines.at(n + 90 - 1), u"9.12"_s);
        QCOMPARE(lines.at(n + 100 - 1), u"12.36"_s);
    }

    void errorAfterACheckKeepsTheLogSoFar()
    {
        // Ventilation row ① quantity (N+122, N = 4) made unreadable.
        const QString input = Path(u"vent-fails.srm"_s);
        QVERIFY(WriteAll(input, CaseWith(u"ex_worked_all_three"_s, 4 + 122, u"x"_s)));
        const QString out = Path(u"vent-fails-out.srm"_s);
        const TRun run = RunChecker({input, u"--save"_s, out});

        TRoomProject doc = StartupProject();
        ReadProjectFile(doc, input);
        TDaylightCalc calc;
        SilentPrompter prompter;
        TCalcLog log;
        CalculateDaylight(doc, calc, prompter);
        CommitDaylight(calc, doc, log);

        QCOMPARE(run.exit, 2);
        QCOMPARE(run.err, u"'x' は浮動小数点数ではありません.\n"_s.toUtf8());
        QCOMPARE(QString::fromUtf8(run.out), log.ToText());
        QVERIFY(run.out.startsWith(u"建物名：見本邸\n○採光算定（部屋名：洋室1）\n"_s.toUtf8()));
        QVERIFY(!QFile::exists(out));
    }

    // Output that cannot be written is lost, so the run failed, whatever
    // the checks gave.
    void lostOutputIsAnError_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("err");
        const QByteArray full = u"標準出力に書き込めません。ディスクに十分な空き領域がありません。.\n"_s.toUtf8();
        QTest::newRow("all passed") << QStringList{CasePath(u"ex_day_worked"_s)} << full;
        QTest::newRow("one failed") << QStringList{CasePath(u"ex_day_fail"_s)} << full;
        QTest::newRow("help") << QStringList{u"--help"_s} << full;
        // Ventilation row ① quantity (N+122, N = 4) unreadable, after the daylighting record.
        QTest::newRow("error after a record, then lost output")
            << QStringList{Path(u"vent-fails-early.srm"_s)} << u"'x' は浮動小数点数ではありません.\n"_s.toUtf8() + full;
    }

    void lostOutputIsAnError()
    {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, err);
        if (!QFileInfo(u"/dev/full"_s).exists())
            QSKIP("no /dev/full");
        const TRun run = RunChecker(args, {}, u"/dev/full"_s);
        QCOMPARE(run.exit, 2);
        QCOMPARE(run.err, err);
    }

    void failedSaveIsAnError()
    {
        const QString input = CasePath(u"ex_day_fail"_s);
        const QString out = Path(u"no-such-folder/out.srm"_s);
        const TRun run = RunChecker({u"--save"_s, out, input});
        QCOMPARE(run.exit, 2);
        QCOMPARE(run.out, ReadAll(input.section(u'/', 0, -2) + u"/expected.stdout"_s));
        const QByteArray start = (u"ファイル \""_s + out + u"\" を作成できません。"_s).toUtf8();
        QVERIFY2(run.err.startsWith(start), run.err.constData());
        QVERIFY(!QFile::exists(out));
    }

    // --author FILE: the sheet's 作成者 from key=value lines in UTF-8 (with
    // or without a byte-order mark) or code page 932; a fault in the file
    // is a usage error naming its line, before any room is checked.
    void authorFile_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // the file's; empty: no file
        QTest::addColumn<int>("exit");
        QTest::addColumn<QByteArray>("err"); // the start of stderr
        QTest::addColumn<QString>("designer"); // the box's line, blanks folded; empty: none written

        const QString text = u"name=山田 太郎\nqualification=二級建築士\nregistration=第123456号\n\n"
                             u"office = 山田設計事務所\nofficeRegistration=東京都知事登録 第12345号\n"_s;
        const QString designer = u"設計者 資格 二級建築士 氏名 山田 太郎 登録番号 第123456号"_s;
        QTest::newRow("UTF-8") << text.toUtf8() << 0 << QByteArray() << designer;
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << 0 << QByteArray()
                                             << designer;
        QTest::newRow("code page 932") << EncodeAnsi(text) << 0 << QByteArray() << designer;
        QTest::newRow("no file") << QByteArray() << 2 << u"ファイル @/author.txt は開けません。"_s.toUtf8()
                                 << QString();
        QTest::newRow("an unknown key")
            << u"name=山田\naddress=東京\n"_s.toUtf8() << 2
            << u"--author のファイル author.txt の 2 行目: 不明なキーです: address\n使い方: "_s.toUtf8() << QString();
        QTest::newRow("another qualification")
            << u"\nqualification=建築設備士\n"_s.toUtf8() << 2
            << u"--author のファイル author.txt の 2 行目: qualification には 一級建築士、二級建築士、木造建築士 の"
               u"どれかを指定してください: 建築設備士\n"_s.toUtf8()
            << QString();
        QTest::newRow("a line without =") << u"山田 太郎\n"_s.toUtf8() << 2
                                          << u"--author のファイル author.txt の 1 行目: key=value の形ではありません: 山田 太郎\n"_s
                                                 .toUtf8()
                                          << QString();
        QTest::newRow("a key twice") << u"name=a\nname=b\n"_s.toUtf8() << 2
                                     << u"--author のファイル author.txt の 2 行目: name が二度以上指定されています\n"_s.toUtf8()
                                     << QString();
    }
    void authorFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, exit);
        QFETCH(QByteArray, err);
        QFETCH(QString, designer);
        QTemporaryDir work;
        QVERIFY(QFile::copy(Path(u"no-checks.srm"_s), work.filePath(u"no-checks.srm"_s)));
        if (!bytes.isEmpty())
            QVERIFY(WriteAll(work.filePath(u"author.txt"_s), bytes));
        err.replace('@', work.path().toUtf8());
        const TRun run = RunChecker({u"--summary"_s, u"--author"_s, u"author.txt"_s, u"--sheet=out.pdf"_s,
                                     u"no-checks.srm"_s},
                                    work.path());
        QCOMPARE(run.exit, exit);
        QVERIFY2(run.err.startsWith(err), run.err.constData());
        QCOMPARE(QFile::exists(work.filePath(u"out.pdf"_s)), !designer.isEmpty());
        if (designer.isEmpty())
            return;
        const TRun text = RunProgram(u"pdftotext"_s, {u"-layout"_s, work.filePath(u"out.pdf"_s), u"-"_s});
        QStringList lines;
        for (const QString &line : QString::fromUtf8(text.out).split(u'\n'))
            lines << line.simplified();
        QVERIFY2(lines.contains(designer), qPrintable(lines.join(u'\n')));
        QVERIFY2(lines.contains(u"建築士事務所 名称 山田設計事務所 登録番号 東京都知事登録 第12345号"_s),
                 qPrintable(lines.join(u'\n')));
    }

    void helpNamesAuthor()
    {
        const TRun run = RunChecker({u"--summary"_s, u"--help"_s});
        QCOMPARE(run.exit, 0);
        const QString help = QString::fromUtf8(run.out);
        for (const QString &part : {u"[--sheet OUT.pdf] [--author FILE]"_s, u"\n  --author FILE     計算書の作成者欄"_s})
            QVERIFY2(help.contains(part), qPrintable(part));
    }
};

QTEST_GUILESS_MAIN(TestCheckerCli)
#include "tst_checker_cli.moc"
