// The fitting list through its grid and its five buttons.
#include "gui_fixture.h"

#include "app/widgets/fitting_grid.h"
#include "app/widgets/fitting_grid_model.h"
#include "app/widgets/pick_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

QByteArray Lines(const QStringList &symbols)
{
    QByteArray bytes;
    for (const QString &symbol : symbols)
        bytes += symbol.toLatin1() + QByteArrayLiteral(",1,1,1\r\n");
    return bytes;
}

TFittingGrid *Grid(const QWidget &window)
{
    return Control<TFittingGrid>(window, QStringLiteral("StringGrid1"));
}

// The grid's cell editor, opened on list row `row` (1-based), `column`.
QLineEdit *OpenCellEditor(TFittingGrid *grid, int row, int column)
{
    const QModelIndex cell = grid->model()->index(row - 1, column);
    grid->setCurrentIndex(cell);
    grid->edit(cell);
    const QList<QLineEdit *> editors = grid->viewport()->findChildren<QLineEdit *>();
    if (editors.isEmpty())
        qFatal("the grid opened no editor for row %d column %d", row, column);
    return editors.last();
}

void ClickCell(TFittingGrid *grid, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QModelIndex cell = grid->model()->index(row - 1, column);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, grid->visualRect(cell).center());
}

// The selected cells as "row,column" (1-based rows), in order.
QStringList SelectedCells(const TFittingGrid *grid)
{
    QModelIndexList cells = grid->selectionModel()->selectedIndexes();
    std::sort(cells.begin(), cells.end());
    QStringList out;
    for (const QModelIndex &cell : cells)
        out.append(QString::number(cell.row() + 1) + QLatin1Char(',') + QString::number(cell.column()));
    return out;
}

bool CurrentCellVisible(const TFittingGrid *grid)
{
    return grid->viewport()->rect().contains(grid->visualRect(grid->currentIndex()));
}

// A saved project rewritten to hold no fitting rows: line 1 "1" and the
// fitting row lines gone.
QByteArray WithoutFittingRows(const QByteArray &project)
{
    QList<QByteArray> lines = project.split('\n');
    const int rowLines = lines.first().trimmed().toInt() - 1;
    lines.remove(1, rowLines);
    lines.first() = QByteArrayLiteral("1\r");
    return lines.join('\n');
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
    void lineBreaksInACellBecomeBlanks_data();
    void lineBreaksInACellBecomeBlanks();
    void aListWithoutRowsWorksAgain_data();
    void aListWithoutRowsWorksAgain();
    void onlyTheBlockTheUserSeesIsActedOn_data();
    void onlyTheBlockTheUserSeesIsActedOn();
    void currentCellStaysWhereTheCommandActed_data();
    void currentCellStaysWhereTheCommandActed();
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
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), Lines(catalogue));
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
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))),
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
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))).left(9), QByteArrayLiteral("Z,1,1,1\r\n"));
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
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), Lines(eight));
}

void TestFittingListGui::aCellStillBeingEditedCounts()
{
    WindowRun run(SampleCatalogue());
    EditGridCell(run.window(), 1, 1, QStringLiteral("Q"), false);
    run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    QVERIFY(run.closeWindow());
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))).left(14), QByteArrayLiteral("Q,1.8,1.69,1\r\n"));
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

void TestFittingListGui::lineBreaksInACellBecomeBlanks_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("pasted CR LF") << QStringLiteral("paste") << QStringLiteral("W\r\n1") << QStringLiteral("W 1");
    QTest::newRow("pasted lone CR") << QStringLiteral("paste") << QStringLiteral("W\r1") << QStringLiteral("W 1");
    QTest::newRow("pasted lone LF") << QStringLiteral("paste") << QStringLiteral("W\n1") << QStringLiteral("W 1");
    QTest::newRow("pasted line with its line end") << QStringLiteral("paste") << QStringLiteral("W1\r\n")
                                                   << QStringLiteral("W1 ");
    QTest::newRow("pasted CR, CR LF, LF") << QStringLiteral("paste") << QStringLiteral("a\r\r\nb\nc")
                                          << QStringLiteral("a  b c");
    QTest::newRow("committed by an input method") << QStringLiteral("input method") << QStringLiteral("W\n1")
                                                  << QStringLiteral("W 1");
    QTest::newRow("set into the cell editor") << QStringLiteral("editor") << QStringLiteral("W\r\n1\r")
                                              << QStringLiteral("W 1 ");
    QTest::newRow("set into the cell") << QStringLiteral("cell") << QStringLiteral("\nW\r\n\n1")
                                       << QStringLiteral(" W  1");
}

void TestFittingListGui::lineBreaksInACellBecomeBlanks()
{
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, cell);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    w.window()->show();
    TFittingGrid *grid = Grid(w);
    const QModelIndex index = grid->model()->index(1, 1);
    if (way == QStringLiteral("cell")) {
        QVERIFY(grid->model()->setData(index, text));
    } else {
        QLineEdit *editor = OpenCellEditor(grid, 2, 1);
        editor->selectAll();
        if (way == QStringLiteral("paste")) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QStringLiteral("input method")) {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(editor, &commit);
        } else {
            editor->setText(text);
        }
        // What the user sees while still editing is what the cell will hold.
        QCOMPARE(editor->text(), cell);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    QCOMPARE(grid->model()->data(index).toString(), cell);
    QCOMPARE(grid->gridModel()->list().rows.at(1).symbol, cell);

    Click(w, QStringLiteral("Button17"));
    const QByteArray written = ReadAll(run.path(QStringLiteral("te.txt")));
    // Still one line per row, whatever the writer makes of the blank.
    QCOMPARE(written.count('\n'), 6);
    QCOMPARE(written.count('\r'), 6);
    QCOMPARE(written.count("\r\n"), 6);
}

void TestFittingListGui::aListWithoutRowsWorksAgain_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("行挿入") << QStringLiteral("Button3");
    QTest::newRow("行削除") << QStringLiteral("Button4");
}

void TestFittingListGui::aListWithoutRowsWorksAgain()
{
    QFETCH(QString, button);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    w.window()->show();
    const QString saved = run.path(QStringLiteral("saved.srm"));
    run.platform().saveAnswers.append(saved);
    Trigger(w, QStringLiteral("SaveAsAction"));
    const QString empty = run.path(QStringLiteral("empty.srm"));
    WriteBytes(empty, WithoutFittingRows(ReadAll(saved)));
    run.platform().openAnswers.append(empty);
    Trigger(w, QStringLiteral("OpenAction"));
    QCOMPARE(run.platform().errors, QStringList());
    TFittingGrid *grid = Grid(w);
    QCOMPARE(grid->model()->rowCount(), 0);
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), QByteArray());
    // Such a project saves back as it was.
    Trigger(w, QStringLiteral("SaveAction"));
    QCOMPARE(ReadAll(empty), WithoutFittingRows(ReadAll(saved)));

    Click(w, button);
    QCOMPARE(GridRows(w), QStringLiteral(":1|:2|:3|:4|:5|:"));
    QCOMPARE(grid->selectedRows(), std::make_pair(1, 1));
    // The rows are there to be edited, and the commands work on them.
    EditGridCell(w, 1, 1, QStringLiteral("N1"));
    SelectGridRows(w, 1, 1);
    Click(w, QStringLiteral("Button3"));
    QCOMPARE(GridRows(w), QStringLiteral("N1:1|:2|:3|:4|:5|:5"));
    Click(w, QStringLiteral("Button4"));
    QCOMPARE(GridRows(w), QStringLiteral(":1|:2|:3|:4|:5|:"));
}

void TestFittingListGui::onlyTheBlockTheUserSeesIsActedOn_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("rows");
    // The row the user clicks, and only that row, goes on 行削除.
    QTest::newRow("a click inside the block") << QString() << QStringLiteral("A:1|B:2|D:3|E:4|F:5|:");
    QTest::newRow("元に戻す") << QStringLiteral("Button1") << QStringLiteral("A:1|B:2|D:3|E:4|F:5|:");
    QTest::newRow("クリア") << QStringLiteral("Button5") << QStringLiteral(":1|:2|:3|:4|:5|:");
    QTest::newRow("確　定") << QStringLiteral("Button17") << QStringLiteral("A:1|B:2|D:3|E:4|F:5|:");
}

void TestFittingListGui::onlyTheBlockTheUserSeesIsActedOn()
{
    QFETCH(QString, command);
    QFETCH(QString, rows);
    WindowRun run(Lines({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"),
                         QStringLiteral("E"), QStringLiteral("F")}));
    const QWidget &w = run.window();
    w.window()->show();
    TFittingGrid *grid = Grid(w);
    SelectGridRows(w, 2, 4);
    QCOMPARE(grid->selectedRows(), std::make_pair(2, 4));
    if (!command.isEmpty()) {
        Click(w, command);
        const QModelIndex current = grid->currentIndex();
        QCOMPARE(SelectedCells(grid), QStringList{QString::number(current.row() + 1) + QLatin1Char(',')
                                                  + QString::number(current.column())});
        QCOMPARE(run.platform().errors, QStringList());
    }
    ClickCell(grid, 3, 2);
    QCOMPARE(SelectedCells(grid), QStringList{QStringLiteral("3,2")});
    QCOMPARE(grid->selectedRows(), std::make_pair(3, 3));
    // A shift-click still makes a block from there.
    ClickCell(grid, 4, 3, Qt::ShiftModifier);
    QCOMPARE(grid->selectedRows(), std::make_pair(3, 4));
    ClickCell(grid, 3, 2);
    Click(w, QStringLiteral("Button4"));
    QCOMPARE(GridRows(w), rows);
}

void TestFittingListGui::currentCellStaysWhereTheCommandActed_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("rows");
    const QString insert = QStringLiteral("Button3");
    const QString remove = QStringLiteral("Button4");
    QTest::newRow("eight rows, delete row 7")
        << 8 << remove << 7 << 7 << 7 << QStringLiteral("W1:1|W2:2|W3:3|W4:4|W5:5|W6:6|W8:8");
    QTest::newRow("eight rows, delete the last row, current clamped")
        << 8 << remove << 8 << 8 << 7 << QStringLiteral("W1:1|W2:2|W3:3|W4:4|W5:5|W6:6|W7:7");
    QTest::newRow("eight rows, delete rows 7 and 8")
        << 8 << remove << 7 << 8 << 6 << QStringLiteral("W1:1|W2:2|W3:3|W4:4|W5:5|W6:6");
    QTest::newRow("eight rows, delete rows 4 to 6")
        << 8 << remove << 4 << 6 << 4 << QStringLiteral("W1:1|W2:2|W3:3|W7:4|W8:5|:");
    QTest::newRow("eight rows, insert below row 7")
        << 8 << insert << 7 << 7 << 7 << QStringLiteral("W1:1|W2:2|W3:3|W4:4|W5:5|W6:6|W7:7|W8:8");
    QTest::newRow("eight rows, insert below row 3")
        << 8 << insert << 3 << 3 << 3 << QStringLiteral("W1:1|W2:2|W3:3|:4|W4:5|W5:5|W6:6|W7:7|W8:8");
    QTest::newRow("six rows, delete rows 2 to 4")
        << 6 << remove << 2 << 4 << 2 << QStringLiteral("W1:1|W5:2|W6:3|:4|:5|:");
    QTest::newRow("six rows, insert below rows 3 to 4")
        << 6 << insert << 3 << 4 << 3 << QStringLiteral("W1:1|W2:2|W3:3|:4|:5|W4:4|W5:5|W6:6");
}

void TestFittingListGui::currentCellStaysWhereTheCommandActed()
{
    QFETCH(int, count);
    QFETCH(QString, button);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, current);
    QFETCH(QString, rows);
    QStringList symbols;
    for (int k = 1; k <= count; ++k)
        symbols.append(QStringLiteral("W") + QString::number(k));
    WindowRun run(Lines(symbols));
    const QWidget &w = run.window();
    w.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    TFittingGrid *grid = Grid(w);
    SelectGridRows(w, top, bottom);
    Click(w, button);
    QCOMPARE(GridRows(w), rows);
    QCOMPARE(grid->currentIndex().row() + 1, current);
    QCOMPARE(grid->selectedRows(), std::make_pair(current, current));
    QVERIFY(CurrentCellVisible(grid));
    // The next 行削除 acts there again, not on W1.
    const QString there = grid->model()->index(current - 1, 1).data().toString();
    Click(w, QStringLiteral("Button4"));
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("W1"));
    QStringList left;
    for (const TFittingRow &row : grid->gridModel()->list().rows)
        left.append(row.symbol);
    QVERIFY(!there.isEmpty());
    QVERIFY(!left.contains(there));
}

QTEST_MAIN(TestFittingListGui)
#include "tst_fitting_list_gui.moc"
