// Closing the window rewrites te.txt only when that cannot throw away what
// the window could not read or did not see: bytes that did not decode
// cleanly, or a file that changed on disk, stay while the list is unedited.
#include "gui_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

const QString kUnclean = QStringLiteral("te.txt を正しく読み取れませんでした。建具リストを編集しない限り、"
                                        "閉じるときにこのファイルを上書きしません。");

// "窓" in UTF-8, which code page 932 reads as one character and a broken one.
const QByteArray kUtf8WithoutMark = QByteArrayLiteral("W1,1.8,1.69,1\r\n\xe7\xaa\x93,1,1,1\r\n");
const QByteArray kStrayByte = QByteArrayLiteral("W1,1.8,1.69,1\r\nW\xff" "2,1,1,1\r\n");
const QByteArray kOutside = QByteArrayLiteral("Z1,3,3,1\r\n");
const QByteArray kBlankRows = QByteArrayLiteral(",,,\r\n").repeated(4);

enum class Action { None, Confirm, Open };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestCatalogueClose : public QObject
{
    Q_OBJECT

private slots:
    void close_data();
    void close();
    void twoWindowsInOneFolder();
    void writesOfTheWindowCountAsRead_data();
    void writesOfTheWindowCountAsRead();
};

void TestCatalogueClose::close_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<bool>("edit");            // row 1's symbol becomes X9 before closing
    QTest::addColumn<QByteArray>("outside");   // written over te.txt after start-up unless empty
    QTest::addColumn<bool>("unclean");         // the start-up information
    QTest::addColumn<QByteArray>("afterClose");
    QTest::addColumn<QByteArray>("kept");      // te.txt.~1~ after closing, empty: none

    QTest::newRow("UTF-8 without mark, unedited") << kUtf8WithoutMark << false << QByteArray() << true
                                                  << kUtf8WithoutMark << QByteArray();
    QTest::newRow("stray byte, unedited") << kStrayByte << false << QByteArray() << true << kStrayByte
                                          << QByteArray();
    // An edited list is written as always; what could not be read stays in the backup.
    QTest::newRow("stray byte, edited")
        << kStrayByte << true << QByteArray() << true
        << QByteArrayLiteral("X9,1.8,1.69,1\r\nW?2,1,1,1\r\n") + kBlankRows << kStrayByte;
    QTest::newRow("changed outside, unedited") << SampleCatalogue() << false << kOutside << false << kOutside
                                               << QByteArray();
    QTest::newRow("changed outside, edited")
        << SampleCatalogue() << true << kOutside << false << "X9" + SampleCatalogue().mid(2) << kOutside;
    QTest::newRow("clean and unchanged is written back")
        << QByteArrayLiteral("W1,1.8,1.69,1\r\n") << false << QByteArray() << false
        << QByteArrayLiteral("W1,1.8,1.69,1\r\n,,,\r\n") + kBlankRows << QByteArrayLiteral("W1,1.8,1.69,1\r\n");
}

void TestCatalogueClose::close()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(bool, edit);
    QFETCH(QByteArray, outside);
    QFETCH(bool, unclean);
    QFETCH(QByteArray, afterClose);
    QFETCH(QByteArray, kept);

    WindowRun run(catalogue);
    QCOMPARE(run.platform().informations, unclean ? QStringList{kUnclean} : QStringList());
    if (!outside.isEmpty())
        WriteBytes(run.path(QStringLiteral("te.txt")), outside);
    if (edit) {
        EditGridCell(run.window(), 1, 1, QStringLiteral("X9"));
        // The edited room is not kept in a project.
        run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    }
    QVERIFY(run.closeWindow());
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), afterClose);
    QCOMPARE(QFileInfo::exists(run.path(QStringLiteral("te.txt.~1~"))), !kept.isEmpty());
    if (!kept.isEmpty())
        QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt.~1~"))), kept);
    QCOMPARE(run.platform().errors, QStringList());
    // The start-up information said once, at start-up only; then where the old file went.
    QStringList told = unclean ? QStringList{kUnclean} : QStringList();
    if (!kept.isEmpty())
        told << QStringLiteral("te.txt を書き換えました。前の建具リストは ")
                    + QDir::toNativeSeparators(run.path(QStringLiteral("te.txt.~1~"))) + QStringLiteral(" に残してあります。");
    QCOMPARE(run.platform().informations, told);
}

void TestCatalogueClose::twoWindowsInOneFolder()
{
    WindowRun first(SampleCatalogue());
    auto platform = std::make_unique<FakePlatform>();
    FakePlatform &secondPlatform = *platform;
    TForm1 second(std::move(platform));

    EditGridCell(first.window(), 1, 1, QStringLiteral("X9"));
    first.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    QVERIFY(first.closeWindow());
    const QByteArray edited = "X9" + SampleCatalogue().mid(2);
    QCOMPARE(ReadAll(first.path(QStringLiteral("te.txt"))), edited);

    // The second window's list was never edited: the first one's rows stay.
    QVERIFY(second.close());
    QCOMPARE(ReadAll(first.path(QStringLiteral("te.txt"))), edited);
    QCOMPARE(secondPlatform.errors, QStringList());
    QCOMPARE(secondPlatform.unexpected, QStringList());
}

void TestCatalogueClose::writesOfTheWindowCountAsRead_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("確　定") << Action::Confirm;
    QTest::newRow("開く") << Action::Open;
}

// 確　定 and 開く write te.txt; what they wrote is what the window last
// knew, so an outside edit after them stays at close, as after a read.
void TestCatalogueClose::writesOfTheWindowCountAsRead()
{
    QFETCH(Action, action);
    WindowRun run(SampleCatalogue());
    EditGridCell(run.window(), 2, 1, QStringLiteral("Y2"));
    QByteArray written = QByteArray(SampleCatalogue()).replace("W2,", "Y2,");
    if (action == Action::Confirm) {
        Click(run.window(), QStringLiteral("Button17"));
        // 確　定 empties the picks: the room is not kept in a project.
        run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    } else {
        const QString project = run.path(QStringLiteral("room.srm"));
        run.platform().saveAnswers.append(project);
        Trigger(run.window(), QStringLiteral("SaveAsAction"));
        run.platform().openAnswers.append(project);
        Trigger(run.window(), QStringLiteral("OpenAction"));
    }
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), written);
    WriteBytes(run.path(QStringLiteral("te.txt")), kOutside);
    QVERIFY(run.closeWindow());
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), kOutside);
    QCOMPARE(run.platform().errors, QStringList());
}

QTEST_MAIN(TestCatalogueClose)
#include "tst_catalogue_close.moc"
