// The fitting list through its grid and its five buttons.
#include "gui_fixture.h"

#include "app/control_kit.h"
#include "app/fitting_grid.h"
#include "app/fitting_grid_model.h"
#include "app/pick_box.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

QList<TPickBox *> SymbolBoxes(const QWidget &window)
{
    QList<TPickBox *> boxes;
    for (int k = 1; k <= 10; ++k)
        boxes.append(Control<TPickBox>(window, ControlName("ComboBox", 2 * k - 1)));
    for (int n = 21; n <= 40; ++n)
        boxes.append(Control<TPickBox>(window, ControlName("ComboBox", n)));
    return boxes;
}

QByteArray Lines(const QStringList &symbols)
{
    QByteArray bytes;
    for (const QString &symbol : symbols)
        bytes += symbol.toLatin1() + QByteArrayLiteral(",1,1,1\r\n");
    return bytes;
}

} // namespace

class TestFittingListGui : public QObject
{
    Q_OBJECT

private slots:
    void insertAndDelete_data();
    void insertAndDelete();
    void confirmWritesTheListAndEmptiesThePicks();
    void restoreGoesBackToTheStartupRows();
    void clearKeepsNumbersAndPicks();
    void rowsBeyondTheSixthAreShownAndKept();
    void aCellStillBeingEditedCounts();
    void rowsResizeByDraggingTheirBorder_data();
    void rowsResizeByDraggingTheirBorder();
};

void TestFittingListGui::insertAndDelete_data()
{
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<QString>("rows");
    const QStringList five = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                              QStringLiteral("E")};
    const QStringList six = five + QStringList{QStringLiteral("F")};
    const QString insert = QStringLiteral("Button3");
    const QString remove = QStringLiteral("Button4");
    QTest::newRow("insert below row 2, blank row 6 dropped")
        << five << insert << 2 << 2 << QStringLiteral("A:1|B:2|:3|C:4|D:5|E:5");
    QTest::newRow("insert below row 6 changes nothing") << five << insert << 6 << 6 << QStringLiteral("A:1|B:2|C:3|D:4|E:5|:");
    QTest::newRow("insert two pushes filled rows past the sixth")
        << six << insert << 2 << 3 << QStringLiteral("A:1|B:2|:3|:4|C:5|D:4|E:5|F:6");
    QTest::newRow("delete row 6") << six << remove << 6 << 6 << QStringLiteral("A:1|B:2|C:3|D:4|E:5|:");
    QTest::newRow("delete row 2") << six << remove << 2 << 2 << QStringLiteral("A:1|C:2|D:3|E:4|F:5|:");
    QTest::newRow("delete every row") << six << remove << 1 << 6 << QStringLiteral(":1|:2|:3|:4|:5|:");
}

void TestFittingListGui::insertAndDelete()
{
    QFETCH(QStringList, catalogue);
    QFETCH(QString, button);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(QString, rows);
    WindowRun run(Lines(catalogue));
    run.window().show();
    SelectGridRows(run.window(), top, bottom);
    QCOMPARE(Control<TFittingGrid>(run.window(), QStringLiteral("StringGrid1"))->selectedRows(),
             std::make_pair(top, bottom));
    Click(run.window(), button);
    QCOMPARE(GridRows(run.window()), rows);
    // The pick entries follow only 確　定, 元に戻す and 開く.
    QCOMPARE(Control<TPickBox>(run.window(), QStringLiteral("ComboBox1"))->entries(), catalogue);
    QCOMPARE(FileBytes(run.path(QStringLiteral("te.txt"))), Lines(catalogue));
}

void TestFittingListGui::confirmWritesTheListAndEmptiesThePicks()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    Pick(w, QStringLiteral("ComboBox1"), 0);
    Pick(w, QStringLiteral("ComboBox21"), 1);
    TypeInto(w, QStringLiteral("ComboBox40"), QStringLiteral("typed"));
    EditGridCell(w, 1, 1, QStringLiteral("X1"));
    EditGridCell(w, 2, 2, QString());
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    Click(w, QStringLiteral("Button17"));
    QVERIFY(run.platform().errors.isEmpty());
    QCOMPARE(FileBytes(run.path(QStringLiteral("te.txt"))),
             QByteArrayLiteral("X1,1.8,1.69,1\r\nW2,,1.2,1\r\nW3,1.1,1.69,0.5\r\nD1,2,0.8,0.5\r\nT1,0.6,0.6,1\r\n"
                               "AW1,2,2.6,0.5\r\n"));
    const QStringList picks = {QStringLiteral("X1"), QStringLiteral("W3"), QStringLiteral("D1"),
                               QStringLiteral("T1"), QStringLiteral("AW1")};
    for (const TPickBox *box : SymbolBoxes(w)) {
        QCOMPARE(box->entries(), picks);
        QCOMPARE(box->selection(), -1);
        QCOMPARE(box->text(), QString());
    }
}

void TestFittingListGui::restoreGoesBackToTheStartupRows()
{
    WindowRun run(Lines({QStringLiteral("A"), QString(), QStringLiteral("C")}));
    const QWidget &w = run.window();
    EditGridCell(w, 1, 1, QStringLiteral("Z"));
    Click(w, QStringLiteral("Button17"));
    Pick(w, QStringLiteral("ComboBox5"), 0);
    TypeInto(w, QStringLiteral("ComboBox22"), QStringLiteral("typed"));
    Click(w, QStringLiteral("Button1"));
    QCOMPARE(GridRows(w), QStringLiteral("A:1|:2|C:3|:4|:5|:"));
    // Every snapshot line gives an entry, the empty symbol included.
    for (const TPickBox *box : SymbolBoxes(w)) {
        QCOMPARE(box->entries(), QStringList({QStringLiteral("A"), QString(), QStringLiteral("C")}));
        QCOMPARE(box->selection(), -1);
        QCOMPARE(box->text(), QString());
    }
    // The file keeps the confirmed rows until the window closes.
    QCOMPARE(FileBytes(run.path(QStringLiteral("te.txt"))).left(9), QByteArrayLiteral("Z,1,1,1\r\n"));
}

void TestFittingListGui::clearKeepsNumbersAndPicks()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    Click(w, QStringLiteral("Button5"));
    QCOMPARE(GridRows(w), QStringLiteral(":1|:2|:3|:4|:5|:6"));
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox1"))->entries().size(), 6);
    // A check that reads a picked fitting now stops on its empty height.
    SetText(w, QStringLiteral("Edit2"), QStringLiteral("10"));
    Pick(w, QStringLiteral("ComboBox21"), 0);
    Control<QTabWidget>(w, QStringLiteral("PageControl1"))->setCurrentIndex(1);
    Click(w, QStringLiteral("Button2"));
    QCOMPARE(run.platform().errors, QStringList{QStringLiteral("'' は浮動小数点数ではありません.")});
}

void TestFittingListGui::rowsBeyondTheSixthAreShownAndKept()
{
    QStringList eight;
    for (int k = 1; k <= 8; ++k)
        eight.append(QStringLiteral("W") + QString::number(k));
    WindowRun run(Lines(eight));
    const QWidget &w = run.window();
    w.window()->show();
    auto *grid = Control<TFittingGrid>(w, QStringLiteral("StringGrid1"));
    QCOMPARE(grid->model()->rowCount(), 8);
    QVERIFY(grid->verticalScrollBar()->maximum() > 0);
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox40"))->entries(), eight);
    QVERIFY(run.closeWindow());
    QCOMPARE(FileBytes(run.path(QStringLiteral("te.txt"))), Lines(eight));
}

void TestFittingListGui::aCellStillBeingEditedCounts()
{
    WindowRun run(SampleCatalogue());
    EditGridCell(run.window(), 1, 1, QStringLiteral("Q"), false);
    QVERIFY(run.closeWindow());
    QCOMPARE(FileBytes(run.path(QStringLiteral("te.txt"))).left(14), QByteArrayLiteral("Q,1.8,1.69,1\r\n"));
}

void TestFittingListGui::rowsResizeByDraggingTheirBorder_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("grown");
    QTest::newRow("number column, catalogue loaded") << true << 0 << 10;
    QTest::newRow("a data column does not resize rows") << true << 2 << 0;
    QTest::newRow("designed grid without a catalogue") << false << 0 << 0;
}

void TestFittingListGui::rowsResizeByDraggingTheirBorder()
{
    QFETCH(bool, loaded);
    QFETCH(int, column);
    QFETCH(int, grown);
    WindowRun run(loaded ? std::optional<QByteArray>(SampleCatalogue()) : std::nullopt);
    run.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    auto *grid = Control<TFittingGrid>(run.window(), QStringLiteral("StringGrid1"));
    QWidget *viewport = grid->viewport();
    const int row = 1;
    const int before = grid->rowHeight(row);
    const QPoint grip(grid->columnViewportPosition(column) + 10, grid->rowViewportPosition(row) + before - 1);
    const QPoint dropped = grip + QPoint(0, 10);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(dropped), viewport->mapToGlobal(QPointF(dropped)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, dropped);

    QCOMPARE(grid->rowHeight(row), before + grown);
    QCOMPARE(grid->rowHeight(row + 1), 24);
    run.destroyWindow();
}

QTEST_MAIN(TestFittingListGui)
#include "tst_fitting_list_gui.moc"
