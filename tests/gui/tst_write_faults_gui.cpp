// Failing writes and a vanished start-up folder through the window: the
// error box shows the message, the old file stays whole, the window goes on.
#include "gui_fixture.h"

#include "app/widgets/pick_box.h"
#include "platform/file_io.h"
#include "platform/sorami_error.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

const QByteArray kOld = QByteArrayLiteral("OLD CONTENT\r\n");

enum class Fault { ReadOnlyFile, ReadOnlyFolder, PathIsFolder, FailsBeforeRename };
enum class Writer { Catalogue, Project, LogExport };

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Fault)

namespace {

// Makes the target unwritable in the chosen way; the target holds kOld
// (or, for PathIsFolder, is a folder) afterwards.
void Prepare(const QString &target, Fault fault)
{
    if (fault == Fault::PathIsFolder) {
        QFile::remove(target);
        QVERIFY(QDir().mkpath(target));
        return;
    }
    WriteBytes(target, kOld);
    if (fault == Fault::ReadOnlyFile)
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    if (fault == Fault::ReadOnlyFolder) {
        const QString folder = QFileInfo(target).absolutePath();
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    if (fault == Fault::FailsBeforeRename)
        SetBeforeRenameHook([](const QString &) { return false; });
}

void Restore(const QString &target)
{
    SetBeforeRenameHook({});
    QFile::setPermissions(QFileInfo(target).absolutePath(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

class TestWriteFaultsGui : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<Fault>("fault");
        const std::pair<const char *, Writer> writers[] = {
            {"catalogue", Writer::Catalogue}, {"project", Writer::Project}, {"log export", Writer::LogExport}};
        const std::pair<const char *, Fault> faults[] = {{"read-only file", Fault::ReadOnlyFile},
                                                         {"read-only folder", Fault::ReadOnlyFolder},
                                                         {"path is a folder", Fault::PathIsFolder},
                                                         {"fails before rename", Fault::FailsBeforeRename}};
        for (const auto &[writerName, writer] : writers)
            for (const auto &[faultName, fault] : faults)
                QTest::addRow("%s, %s", writerName, faultName) << writer << fault;
    }

    void failedWriteKeepsTheOldFile()
    {
        QFETCH(Writer, writer);
        QFETCH(Fault, fault);
        WindowRun run(SampleCatalogue());
        const QWidget &w = run.window();
        QDir(run.folder()).mkdir(QStringLiteral("out"));
        const QString target = writer == Writer::Catalogue ? run.path(QStringLiteral("te.txt"))
                               : writer == Writer::Project ? run.path(QStringLiteral("out/target.srm"))
                                                           : run.path(QStringLiteral("out/target.txt"));
        Prepare(target, fault);

        switch (writer) {
        case Writer::Catalogue:
            Click(w, QStringLiteral("Button17"));
            break;
        case Writer::Project:
            run.platform().saveAnswers.append(target);
            run.platform().replaceAnswers.append(true);
            Trigger(w, QStringLiteral("SaveAsAction"));
            break;
        case Writer::LogExport:
            run.platform().saveAnswers.append(target);
            run.platform().replaceAnswers.append(true);
            Trigger(w, QStringLiteral("TxAction"));
            break;
        }
        const bool isFolder = QFileInfo(target).isDir();
        const QByteArray after = isFolder ? QByteArray() : ReadAll(target);
        Restore(target);

        QCOMPARE(run.platform().errors.size(), 1);
        QVERIFY2(run.platform().errors.first().startsWith(
                     QStringLiteral("ファイル \"") + QDir::toNativeSeparators(target) + QStringLiteral("\" を作成できません。")),
                 qPrintable(run.platform().errors.first()));
        if (fault == Fault::PathIsFolder)
            QVERIFY(isFolder);
        else
            QCOMPARE(after, kOld);
        // No temporary file is left beside the target.
        const QStringList left = QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files | QDir::Hidden);
        for (const QString &name : left)
            QVERIFY2(!name.startsWith(u'.'), qPrintable(name));

        // The window goes on: a calculation still runs and prompts.
        Click(w, QStringLiteral("Button7"));
        QCOMPARE(run.platform().informations, QStringList{QStringLiteral("床面積を入力してください")});
        QCOMPARE(run.platform().errors.size(), 1);
        run.destroyWindow();
    }

    void vanishedStartupFolder()
    {
        WindowRun run(SampleCatalogue());
        const QWidget &w = run.window();
        Pick(w, QStringLiteral("ComboBox21"), 1);
        QVERIFY(QDir(run.folder()).removeRecursively());
        const QString ioError = ErrorBoxText(QStringLiteral("I/O エラー (2)"));

        // 確　定 stops before it changes anything: the picks stay.
        Click(w, QStringLiteral("Button17"));
        QCOMPARE(run.platform().errors, QStringList{ioError});
        QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox21"))->selection(), 1);

        Trigger(w, QStringLiteral("HelpActiom"));
        QCOMPARE(run.platform().errors, (QStringList{ioError, ioError}));
        QVERIFY(run.platform().helpPages.isEmpty());

        run.window().show();
        // The picked box is not kept in a project; te.txt cannot be
        // written, and the user stays.
        run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
        run.platform().closeAnswers.append(false);
        QVERIFY(!run.closeWindow());
        QCOMPARE(run.platform().errors, (QStringList{ioError, ioError}));
        QCOMPARE(run.platform().closeQuestions.size(), 1);
        QVERIFY2(run.platform().closeQuestions.first().contains(u'\n' + ioError + u'\n'),
                 qPrintable(run.platform().closeQuestions.first()));
        QVERIFY(run.window().isVisible());

        run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
        Trigger(w, QStringLiteral("ExitAction"));
        QCOMPARE(run.platform().quits, 1);
        run.destroyWindow();
    }
};

QTEST_MAIN(TestWriteFaultsGui)
#include "tst_write_faults_gui.moc"
