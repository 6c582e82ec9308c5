// sorami-check --save never loses a file: it does not write over the room
// it checks (by any name) nor over a file that is not a project, and a
// project it replaces stays beside it as its numbered backup.
#include "checker_run.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kAcceptance = QStringLiteral(SORAMI_ACCEPTANCE_DIR);

QString CaseFile(const QString &name, const QString &file)
{
    return kAcceptance + u"/cases/"_s + name + u'/' + file;
}

// Every name in `folder` with its bytes, so a test sees that nothing changed.
QMap<QString, QByteArray> Contents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        contents.insert(name, ReadAll(folder + u'/' + name));
    return contents;
}

enum class Target { TheRoom, TheRoomByFullPath, SymbolicLink, HardLink, Text, Pdf, Empty };

} // namespace

Q_DECLARE_METATYPE(Target)

class TestCheckerSave final : public QObject
{
    Q_OBJECT

private slots:
    void refusedTarget_data();
    void refusedTarget();
    void replacedProjectIsKept();
};

void TestCheckerSave::refusedTarget_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("name"); // as given to --save; "@" stands for the folder
    QTest::addColumn<QString>("why");  // after "--save に指定した NAME は"
    const QString room = u"確認するプロジェクトファイルです（上書きしません）"_s;
    const QString notProject = u" Sorami のプロジェクトファイルとして読めません（上書きしません）: "_s;
    QTest::newRow("the room") << Target::TheRoom << u"room.srm"_s << room;
    QTest::newRow("the room by its full path") << Target::TheRoomByFullPath << u"@/room.srm"_s << room;
    QTest::newRow("a symbolic link to the room") << Target::SymbolicLink << u"link.srm"_s << room;
    QTest::newRow("a hard link to the room") << Target::HardLink << u"hard.srm"_s << room;
    QTest::newRow("a text file") << Target::Text << u"notes.txt"_s
                                 << notProject + u"''hello'' は整数ではありません"_s;
    QTest::newRow("a PDF") << Target::Pdf << u"sheet.pdf"_s << notProject + u"''%PDF-1.4'' は整数ではありません"_s;
    QTest::newRow("an empty file") << Target::Empty << u"empty.srm"_s << notProject + u"'''' は整数ではありません"_s;
}

// Refused before anything runs: exit 2, the reason and the usage on
// stderr, nothing on stdout, every file as it was and no new one.
void TestCheckerSave::refusedTarget()
{
    QFETCH(Target, target);
    QFETCH(QString, name);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    name.replace(u'@', dir.path());
    const QString room = dir.filePath(u"room.srm"_s);
    QVERIFY(QFile::copy(CaseFile(u"ex_day_fail"_s, u"project.srm"_s), room));
    switch (target) {
    case Target::TheRoom:
    case Target::TheRoomByFullPath:
        break;
    case Target::SymbolicLink:
        QVERIFY(QFile::link(u"room.srm"_s, dir.filePath(name)));
        break;
    case Target::HardLink:
        QCOMPARE(::link(QFile::encodeName(room).constData(), QFile::encodeName(dir.filePath(name)).constData()), 0);
        break;
    case Target::Text:
        QVERIFY(WriteAll(dir.filePath(name), "hello\r\n"));
        break;
    case Target::Pdf:
        QVERIFY(WriteAll(dir.filePath(name), "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"));
        break;
    case Target::Empty:
        QVERIFY(WriteAll(dir.filePath(name), QByteArray()));
        break;
    }
    const QMap<QString, QByteArray> before = Contents(dir.path());

    const TRun run = RunChecker({u"--save"_s, name, u"room.srm"_s}, dir.path());
    QCOMPARE(run.exit, 2);
    QCOMPARE(run.out, QByteArray());
    const QByteArray message = (u"--save に指定した "_s + name + u" は"_s + why + u"\n使い方: "_s).toUtf8();
    QVERIFY2(run.err.startsWith(message), run.err.constData());
    QCOMPARE(Contents(dir.path()), before);
}

// `sorami-check --save *.srm` in a folder of a.srm and b.srm checks b and
// saves it over a: a stays as a.srm.~1~, and stderr says where. Run again,
// the script writes nothing new.
void TestCheckerSave::replacedProjectIsKept()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray first = ReadAll(CaseFile(u"ex_day_worked"_s, u"project.srm"_s));
    QVERIFY(WriteAll(dir.filePath(u"a.srm"_s), first));
    QVERIFY(QFile::copy(CaseFile(u"ex_day_fail"_s, u"project.srm"_s), dir.filePath(u"b.srm"_s)));
    const QByteArray checked = ReadAll(dir.filePath(u"b.srm"_s));
    QVERIFY(first != checked);
    // What --save gives for b, written where nothing was.
    QCOMPARE(RunChecker({u"--save"_s, u"c.srm"_s, u"b.srm"_s}, dir.path()).exit, 1);
    const QByteArray saved = ReadAll(dir.filePath(u"c.srm"_s));
    QVERIFY(QFile::rename(dir.filePath(u"c.srm"_s), dir.filePath(u"b-saved"_s)));

    const QByteArray stdoutOfB = ReadAll(CaseFile(u"ex_day_fail"_s, u"expected.stdout"_s));
    for (int round = 1; round <= 2; ++round) {
        const TRun run = RunCheckerInShell(u"\"$0\" --save *.srm"_s, dir.path());
        QCOMPARE(run.exit, 1);
        QCOMPARE(run.out, stdoutOfB);
        const QString told = u"--save: a.srm を置き換えました。前の内容は "_s
            + QDir::toNativeSeparators(dir.filePath(u"a.srm.~1~"_s)) + u" に残してあります。\n"_s;
        QCOMPARE(QString::fromUtf8(run.err), round == 1 ? told : QString());
        QCOMPARE(ReadAll(dir.filePath(u"a.srm"_s)), saved);
        QCOMPARE(ReadAll(dir.filePath(u"a.srm.~1~"_s)), first);
        QCOMPARE(ReadAll(dir.filePath(u"b.srm"_s)), checked);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
                 (QStringList{u"a.srm"_s, u"a.srm.~1~"_s, u"b-saved"_s, u"b.srm"_s}));
    }
}

QTEST_GUILESS_MAIN(TestCheckerSave)
#include "tst_checker_save.moc"
