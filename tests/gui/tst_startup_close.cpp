// Start-up in the folder the program was started from, the missing or
// unreadable catalogue, closing, Exit, Help, About and the size rule.
#include "gui_fixture.h"

#include "app/system/qt_platform.h"
#include "app/widgets/fitting_grid.h"
#include "app/widgets/fitting_grid_model.h"
#include "app/widgets/pick_box.h"
#include "app/window/status_line.h"
#include "project/document_fields.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

const QStringList kSamplePicks = {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"),
                                  QStringLiteral("D1"), QStringLiteral("T1"), QStringLiteral("AW1")};

TFittingGridModel &Grid(const QWidget &window)
{
    return *Control<TFittingGrid>(window, QStringLiteral("StringGrid1"))->gridModel();
}

} // namespace

class TestStartupClose : public QObject
{
    Q_OBJECT

private slots:
    void startsInTheCurrentFolder();
    void missingCatalogueLeavesTheDesignedWindow();
    void unreadableCatalogueIsNotOverwrittenOnClose();
    void closeWritesTheCatalogueBackInTheStartupFolder_data();
    void closeWritesTheCatalogueBackInTheStartupFolder();
    void exitLeavesTheCatalogueAsItWas();
    void closeFailingKeepsTheWindowOpen();
    void helpOpensThePageOfTheStartupFolder();
    void aboutBox();
    void sizeRule_data();
    void sizeRule();
    void realBoxesAndDialogs();
    void boxesFitTheirTitles_data();
    void boxesFitTheirTitles();
    void errorBoxTitle_data();
    void errorBoxTitle();
    void boxesShowTextAsItIs_data();
    void boxesShowTextAsItIs();
};

void TestStartupClose::startsInTheCurrentFolder()
{
    WindowRun run(SampleCatalogue());
    const TForm1 &w = run.window();
    QVERIFY(QDir(run.folder()) != QDir(QCoreApplication::applicationDirPath()));
    QCOMPARE(QDir(w.startupFolder()), QDir(run.folder()));
    QCOMPARE(w.versionText(), QStringLiteral("0.06"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Sorami 0.06"));
    QVERIFY(run.platform().errors.isEmpty());

    const TFittingList &list = Grid(w).list();
    QCOMPARE(list.rows.size(), 6);
    QCOMPARE(list.rows.at(5).number, QStringLiteral("6"));
    QCOMPARE(list.rows.at(5).symbol, QStringLiteral("AW1"));
    QCOMPARE(Grid(w).headerData(0, Qt::Horizontal).toString(), QStringLiteral("　番号"));
    QCOMPARE(Grid(w).headerData(4, Qt::Horizontal).toString(), QStringLiteral("開口率"));
    QVERIFY(Grid(w).flags(Grid(w).index(0, 1)) & Qt::ItemIsEditable);
    QVERIFY(!(Grid(w).flags(Grid(w).index(0, 0)) & Qt::ItemIsEditable));
    for (const TPickBox *box : SymbolBoxes(w)) {
        QCOMPARE(box->entries(), kSamplePicks);
        QCOMPARE(box->selection(), -1);
        QCOMPARE(box->text(), QString());
    }
    QCOMPARE(Control<QTabWidget>(w, QStringLiteral("PageControl1"))->currentIndex(), 0);
    for (size_t k = 0; k < kTabRows; ++k) {
        const TPickBox *spec = Control<TPickBox>(w, names::kSpecBoxes[k]);
        QCOMPARE(spec->selection(), 0);
        QCOMPARE(spec->text(), QStringLiteral("一般"));
    }
}

void TestStartupClose::missingCatalogueLeavesTheDesignedWindow()
{
    WindowRun run(std::nullopt);
    const TForm1 &w = run.window();
    QCOMPARE(run.platform().errors.size(), 1);
    const QString expected = QStringLiteral("ファイル ") + QDir::toNativeSeparators(run.path(QStringLiteral("te.txt")))
                             + QStringLiteral(" は開けません。 ");
    QVERIFY2(run.platform().errors.first().startsWith(expected), qPrintable(run.platform().errors.first()));
    QVERIFY(run.platform().errors.first().endsWith(QLatin1Char(' ')));
    QCOMPARE(w.windowTitle(), QStringLiteral("Sorami"));
    QCOMPARE(w.versionText(), QString());

    const TFittingList &list = Grid(w).list();
    QCOMPARE(list.rows.size(), 6);
    for (const TFittingRow &row : list.rows)
        QCOMPARE(row, TFittingRow());
    for (int column = 0; column < 5; ++column)
        QCOMPARE(Grid(w).headerData(column, Qt::Horizontal).toString(), QString());
    QVERIFY(!(Grid(w).flags(Grid(w).index(0, 1)) & Qt::ItemIsEditable));
    for (const TPickBox *box : SymbolBoxes(w))
        QVERIFY(box->entries().isEmpty());
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox20"))->text(), QStringLiteral("一般"));
    QCOMPARE(Control<QTabWidget>(w, QStringLiteral("PageControl1"))->currentIndex(), 0);

    // Closing creates the catalogue from the six blank rows.
    QVERIFY(run.closeWindow());
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), QByteArray(",,,\r\n").repeated(6));
}

void TestStartupClose::unreadableCatalogueIsNotOverwrittenOnClose()
{
    // A te.txt that is there but cannot be read as a file.
    WindowRun run(std::nullopt, {10, 0}, [](QDir &folder) { folder.mkdir(QStringLiteral("te.txt")); });
    QCOMPARE(run.platform().errors.size(), 1);
    QVERIFY(run.platform().errors.first().startsWith(QStringLiteral("ファイル ")));
    QCOMPARE(run.window().versionText(), QString());
    QVERIFY(run.closeWindow());
    QCOMPARE(run.platform().errors.size(), 1);
    QVERIFY(QFileInfo(run.path(QStringLiteral("te.txt"))).isDir());
}

void TestStartupClose::closeWritesTheCatalogueBackInTheStartupFolder_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("six lines come back byte for byte") << SampleCatalogue() << SampleCatalogue();
    // Read with its byte-order mark, written back in code page 932 with the
    // six-row rule's blank rows.
    QTest::newRow("UTF-8 with mark, three lines")
        << QByteArrayLiteral("\xef\xbb\xbfW1,1.8,1.69,1\r\n\xef\xbc\xb7,1,2,3\r\nD1,2,0.8,0.5\r\n")
        << QByteArrayLiteral("W1,1.8,1.69,1\r\n\x82\x76,1,2,3\r\nD1,2,0.8,0.5\r\n,,,\r\n,,,\r\n,,,\r\n");
}

void TestStartupClose::closeWritesTheCatalogueBackInTheStartupFolder()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QByteArray, written);
    WindowRun run(catalogue);
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    QVERIFY(run.closeWindow());
    QCOMPARE(run.platform().clipboardClears, 1);
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), written);
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("te.txt"))));
}

void TestStartupClose::exitLeavesTheCatalogueAsItWas()
{
    WindowRun run(SampleCatalogue());
    TFittingGridModel &grid = Grid(run.window());
    QVERIFY(grid.setData(grid.index(0, 1), QStringLiteral("X9")));
    run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    Trigger(run.window(), QStringLiteral("ExitAction"));
    QCOMPARE(run.platform().askToSaveQuestions.size(), 1);
    QCOMPARE(run.platform().quits, 1);
    QCOMPARE(run.platform().clipboardClears, 0);
    run.destroyWindow();
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), SampleCatalogue());
}

void TestStartupClose::closeFailingKeepsTheWindowOpen()
{
    WindowRun run(SampleCatalogue());
    QVERIFY(QDir(run.folder()).removeRecursively());
    run.window().show();
    // Asked whether to close without te.txt: キャンセル.
    run.platform().closeAnswers.append(false);
    QVERIFY(!run.closeWindow());
    QVERIFY(run.window().isVisible());
    QCOMPARE(run.platform().clipboardClears, 1);
    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(run.platform().closeQuestions.size(), 1);
    QVERIFY2(run.platform().closeQuestions.first().contains(QStringLiteral("エラー")),
             qPrintable(run.platform().closeQuestions.first()));
    // Exit still ends the program.
    Trigger(run.window(), QStringLiteral("ExitAction"));
    QCOMPARE(run.platform().quits, 1);
    run.destroyWindow();
}

void TestStartupClose::helpOpensThePageOfTheStartupFolder()
{
    WindowRun run(SampleCatalogue());
    Trigger(run.window(), QStringLiteral("HelpActiom"));
    QVERIFY(run.platform().helpPages.isEmpty());
    QVERIFY(run.platform().errors.isEmpty());

    QVERIFY(QDir(run.folder()).mkdir(QStringLiteral("help")));
    WriteBytes(run.path(QStringLiteral("help/help.htm")), QByteArrayLiteral("<html></html>"));
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    Trigger(run.window(), QStringLiteral("HelpActiom"));
    QCOMPARE(run.platform().helpPages, QStringList{run.path(QStringLiteral("help/help.htm"))});
    QCOMPARE(QDir(QDir::currentPath()), QDir(run.folder()));
}

void TestStartupClose::aboutBox()
{
    WindowRun run(SampleCatalogue());
    Trigger(run.window(), QStringLiteral("AboutAction"));
    QCOMPARE(run.platform().aboutBoxes, 1);
}

void TestStartupClose::sizeRule_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<QSize>("outer"); // empty: the designed client area
    QTest::newRow("XP 5.1") << 5 << 1 << QSize(831, 583);
    QTest::newRow("Vista 6.0") << 6 << 0 << QSize(831, 577);
    QTest::newRow("98 4.10") << 4 << 10 << QSize(830, 572);
    QTest::newRow("Me 4.90") << 4 << 90 << QSize(830, 572);
    QTest::newRow("2000 5.0") << 5 << 0 << QSize(830, 572);
    QTest::newRow("minor 10 of any major") << 8 << 10 << QSize(830, 572);
    QTest::newRow("7 6.1") << 6 << 1 << QSize();
    QTest::newRow("2003 5.2") << 5 << 2 << QSize();
    QTest::newRow("10.0") << 10 << 0 << QSize();
}

void TestStartupClose::sizeRule()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(QSize, outer);
    WindowRun run(SampleCatalogue(), TSystemVersion{major, minor});
    run.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    // The status line adds to the designed window, whatever its size.
    if (outer.isEmpty())
        QCOMPARE(run.window().size(), QSize(815, 540 + kStatusLineHeight));
    else
        QCOMPARE(run.window().frameGeometry().size(), outer + QSize(0, kStatusLineHeight));
}

void TestStartupClose::realBoxesAndDialogs()
{
    // The program's own boxes, caught by the watchdog instead of waited for.
    ModalWatch watchdog;
    QtPlatform platform;
    platform.InformationBox(nullptr, QStringLiteral("床面積を入力してください"));
    platform.ErrorBox(nullptr, QStringLiteral("message."));
    platform.AboutBox(nullptr);
    QCOMPARE(platform.SaveFileDialog(nullptr, {QStringLiteral("*.srm"), QStringLiteral("Sorami(*.srm)|*.srm"), QString()}),
             std::nullopt);
    QCOMPARE(platform.OpenFileDialog(nullptr, {QString(), QString(), QString()}), std::nullopt);
    QCOMPARE(watchdog.blocked(),
             QStringList({QStringLiteral("QMessageBox \"情報\" icon 1: 床面積を入力してください"),
                          QStringLiteral("QMessageBox \"tst_startup_close\" icon 3: message."),
                          QStringLiteral("QMessageBox \"バージョン情報\" icon 1: Sorami　ver0.06"),
                          QStringLiteral("QFileDialog \"Save As\" filters Sorami(*.srm) suffix \"\" no overwrite question"),
                          QStringLiteral("QFileDialog \"Open\" filters All Files (*) suffix \"\" no overwrite question")}));
}

enum class Box { About, Information, Error };

void TestStartupClose::boxesFitTheirTitles_data()
{
    QTest::addColumn<int>("box");
    QTest::newRow("バージョン情報") << int(Box::About);
    QTest::newRow("情報 with a short text") << int(Box::Information);
    QTest::newRow("error with a short text") << int(Box::Error);
}

// A title bar shows the window's icon and three buttons besides the
// title; a box sized by its short text alone had its title cut (seen with
// Openbox: "バージ…情報").
void TestStartupClose::boxesFitTheirTitles()
{
    QFETCH(int, box);
    constexpr int kIconAndButtons = 110;
    int width = 0;
    int needed = 0;
    ModalWatch watch([&width, &needed](QWidget *modal) {
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        width = modal->width();
        needed = QFontMetrics(bold).horizontalAdvance(modal->windowTitle()) + kIconAndButtons;
        static_cast<QDialog *>(modal)->accept();
    });
    QtPlatform platform;
    switch (static_cast<Box>(box)) {
    case Box::About:
        platform.AboutBox(nullptr);
        break;
    case Box::Information:
        platform.InformationBox(nullptr, QStringLiteral("済"));
        break;
    case Box::Error:
        platform.ErrorBox(nullptr, QStringLiteral("x."));
        break;
    }
    QVERIFY(watch.handled());
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(needed)));
}

void TestStartupClose::boxesShowTextAsItIs_data()
{
    QTest::addColumn<int>("box");
    QTest::newRow("information") << int(Box::Information);
    QTest::newRow("error") << int(Box::Error);
    QTest::newRow("replace") << -1;
}

// A file or folder named "<b>x</b>" is a name, not markup: a box that took
// it as rich text would show another name than the one on disk.
void TestStartupClose::boxesShowTextAsItIs()
{
    QFETCH(int, box);
    const QString name = QStringLiteral("<b>x</b>.txt");
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    ModalWatch watch([&format, &text](QWidget *modal) {
        auto *messageBox = qobject_cast<QMessageBox *>(modal);
        if (messageBox) {
            format = messageBox->textFormat();
            text = messageBox->text();
        }
        static_cast<QDialog *>(modal)->reject();
    });
    QtPlatform platform;
    if (box == int(Box::Information))
        platform.InformationBox(nullptr, name);
    else if (box == int(Box::Error))
        platform.ErrorBox(nullptr, name);
    else
        platform.ConfirmReplace(nullptr, name);
    QVERIFY(watch.handled());
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(text.contains(name), qPrintable(text));
}

void TestStartupClose::errorBoxTitle_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("/usr/bin/sorami") << QStringLiteral("sorami");
    QTest::newRow("extension") << QStringLiteral("C:/Program Files/Sorami/Sorami.exe") << QStringLiteral("Sorami");
    QTest::newRow("first period") << QStringLiteral("/opt/sorami.v2.bin") << QStringLiteral("sorami");
}

void TestStartupClose::errorBoxTitle()
{
    QFETCH(QString, program);
    QFETCH(QString, title);
    QCOMPARE(ErrorBoxTitle(program), title);
}

QTEST_MAIN(TestStartupClose)
#include "tst_startup_close.moc"
