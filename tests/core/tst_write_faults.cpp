#include "test_files.h"

#include "fittings/catalogue_file.h"
#include "fittings/fitting_list.h"
#include "output/calc_log.h"
#include "output/log_export.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"
#include "project/project_file.h"
#include "project/room_project.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

// Every file the program writes goes through one of these writers; a write
// that fails must leave what was there before exactly as it was.
namespace {

enum class Writer { Catalogue, KeptCatalogue, Project, Log };
enum class Fault { ReadOnlyFile, ReadOnlyFolder, PathIsFolder, BeforeRename };

const QByteArray kOldBytes = "old line 1\r\nold line 2\r\n";

QString CreateError(const QString &path, const QString &reason)
{
    return u"ファイル \""_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) + u"\" を作成できません。"_s
        + reason;
}

// Writes `target` with the writer; the message of the error it throws, or nothing.
QString WriteWith(Writer writer, const TRoomProject &doc, TCalcLog &log, const QString &target)
{
    try {
        switch (writer) {
        case Writer::Catalogue:
            WriteCatalogue(doc.fittings, target);
            break;
        case Writer::KeptCatalogue: // 確　定 and closing: the old file kept as a backup
            WriteCatalogueFile(doc.fittings, target);
            break;
        case Writer::Project:
            WriteProjectFile(doc, target);
            break;
        case Writer::Log:
            ExportLog(log, target, u"0.06"_s, QDateTime(QDate(2014, 10, 21), QTime(9, 5, 3)));
            break;
        }
    } catch (const SoramiError &e) {
        return e.message();
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

class TestWriteFaults final : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<QString>("reason");

        const QString denied = u"アクセスが拒否されました。"_s;
        const QString ioError = u"I/O エラー (5)"_s;
        const struct
        {
            Writer writer;
            const char *name;
        } writers[] = {{Writer::Catalogue, "catalogue"},
                       {Writer::KeptCatalogue, "catalogue keeping a backup"},
                       {Writer::Project, "project"},
                       {Writer::Log, "log export"}};
        const struct
        {
            Fault fault;
            const char *name;
            QString reason;
        } faults[] = {{Fault::ReadOnlyFile, "read-only file", denied},
                      {Fault::ReadOnlyFolder, "read-only folder", denied},
                      {Fault::PathIsFolder, "path is a folder", denied},
                      {Fault::BeforeRename, "fails before rename", ioError}};
        for (const auto &w : writers)
            for (const auto &f : faults)
                QTest::addRow("%s, %s", w.name, f.name) << w.writer << f.fault << f.reason;
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(Writer, writer);
        QFETCH(Fault, fault);
        QFETCH(QString, reason);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(u"out"_s);
        QVERIFY(QDir().mkdir(folder));
        const QString target = folder + u"/target.txt"_s;
        const QString inside = target + u"/inner.txt"_s; // kept in the folder standing where the file should go

        if (fault == Fault::PathIsFolder)
            QVERIFY(QDir().mkdir(target));
        QVERIFY(WriteAll(fault == Fault::PathIsFolder ? inside : target, kOldBytes));
        const QFileDevice::Permissions folderPermissions = QFile::permissions(folder);
        if (fault == Fault::ReadOnlyFile)
            QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        if (fault == Fault::ReadOnlyFolder)
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

        TRoomProject doc = StartupProject();
        doc.buildingName = u"新しい建物"_s;
        doc.fittings.rows[0] = TFittingRow{u"1"_s, u"W1"_s, u"1.1"_s, u"1.6"_s, u"1"_s};
        TCalcLog log;
        log.AppendLine(u"○採光算定（部屋名：洋室1）"_s);
        const QStringList logBefore = log.Lines();

        if (fault == Fault::BeforeRename)
            SetBeforeRenameHook([](const QString &) { return false; });
        const QString message = WriteWith(writer, doc, log, target);
        SetBeforeRenameHook({});
        QVERIFY(QFile::setPermissions(folder, folderPermissions));

        QCOMPARE(message, CreateError(target, reason));
        if (fault == Fault::PathIsFolder) {
            QVERIFY(QFileInfo(target).isDir());
            QCOMPARE(ReadAll(inside), kOldBytes);
        } else {
            QCOMPARE(ReadAll(target), kOldBytes);
        }
        // No temporary file is left behind next to the target.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"target.txt"_s});
        // The export's blank, footer and blank lines stay in the log when the file cannot be made.
        if (writer == Writer::Log) {
            const QStringList appended{QString(), u"       Sorami ver0.06　　　　2014/10/21 9:05:03"_s, QString()};
            QCOMPARE(log.Lines(), logBefore + appended);
        }
    }

    // A project or catalogue beyond the readers' limit would never open
    // again: the write is refused and the old file stays as it was.
    void fileThatWouldNotOpenAgainIsRefused_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("project") << Writer::Project;
        QTest::newRow("catalogue") << Writer::Catalogue;
        QTest::newRow("kept catalogue") << Writer::KeptCatalogue;
    }

    void fileThatWouldNotOpenAgainIsRefused()
    {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(u"target.txt"_s);
        QVERIFY(WriteAll(target, kOldBytes));

        TRoomProject doc = StartupProject();
        // About 9 MB of rows: a real room has a few dozen.
        const QString symbol(60, u'W');
        doc.fittings.rows.resize(140000);
        for (qsizetype i = 0; i < doc.fittings.rows.size(); ++i)
            doc.fittings.rows[i] = TFittingRow{QString::number(i + 1), symbol, u"1.1"_s, u"1.6"_s, u"1"_s};
        TCalcLog log;
        QCOMPARE(WriteWith(writer, doc, log, target), CreateError(target, u"ファイルが大きすぎます (上限 8 MB)。"_s));
        QCOMPARE(ReadAll(target), kOldBytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"target.txt"_s});
    }

    // A field holding a line break would add lines to the file, which then
    // no longer reads back: every writer refuses it before touching the
    // file, naming the text with its breaks shown as "↵".
    void lineBreakIsRefused_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("building name, LF") << Writer::Project << u"building"_s << u"BLD1\nBLD2"_s << u"BLD1↵BLD2"_s;
        QTest::newRow("room name, CR LF") << Writer::Project << u"room"_s << u"洋室\r\n1"_s << u"洋室↵1"_s;
        QTest::newRow("smoke sum, lone CR") << Writer::Project << u"smoke sum"_s << u"1\r"_s << u"1↵"_s;
        QTest::newRow("project fitting symbol") << Writer::Project << u"symbol"_s << u"W\n1"_s
                                                << u"\"W↵1\",1.1,1.6,1"_s;
        QTest::newRow("catalogue symbol") << Writer::Catalogue << u"symbol"_s << u"W\n1"_s << u"\"W↵1\",1.1,1.6,1"_s;
        QTest::newRow("catalogue ratio") << Writer::Catalogue << u"ratio"_s << u"1\r"_s << u"W1,1.1,1.6,\"1↵\""_s;
        QTest::newRow("kept catalogue symbol") << Writer::KeptCatalogue << u"symbol"_s << u"W\n1"_s
                                               << u"\"W↵1\",1.1,1.6,1"_s;
        QTest::newRow("kept catalogue ratio") << Writer::KeptCatalogue << u"ratio"_s << u"1\r"_s
                                              << u"W1,1.1,1.6,\"1↵\""_s;
        QTest::newRow("log line") << Writer::Log << u"log"_s << u"BLD1\nBLD2"_s << u"BLD1↵BLD2"_s;
        const QString longText = QString(300, u'x') + u'\n';
        QTest::newRow("long text is cut") << Writer::Project << u"building"_s << longText << QString(200, u'x') + u'…';
    }

    void lineBreakIsRefused()
    {
        QFETCH(Writer, writer);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, shown);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString target = dir.filePath(u"target.txt"_s);
        QVERIFY(WriteAll(target, kOldBytes));

        TRoomProject doc = StartupProject();
        doc.fittings.rows[0] = TFittingRow{u"1"_s, u"W1"_s, u"1.1"_s, u"1.6"_s, u"1"_s};
        if (field == u"building")
            doc.buildingName = text;
        else if (field == u"room")
            doc.roomName = text;
        else if (field == u"smoke sum")
            doc.smokeSumText = text;
        else if (field == u"symbol")
            doc.fittings.rows[0].symbol = text;
        else if (field == u"ratio")
            doc.fittings.rows[0].openingRatio = text;
        TCalcLog log;
        log.AppendLine(u"○採光算定"_s);
        log.AppendLine(text);

        const QString message = WriteWith(writer, doc, log, target);
        QCOMPARE(message, CreateError(target, u"改行を含む欄は書き込めません: '"_s + shown + u'\''));
        QCOMPARE(ReadAll(target), kOldBytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"target.txt"_s});
    }
};

QTEST_APPLESS_MAIN(TestWriteFaults)
#include "tst_write_faults.moc"
