// The fitting grid's cell editing by mouse and keys around the double-click
// interval: whatever the order and timing of clicks and keys, what is typed
// lands in the cell the user clicked (or moved to) and nowhere else.
#include "gui_fixture.h"

#include "app/widgets/fitting_grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

// Row 2's height begins with "2", so a typed "2" that went to a search of
// the column instead of an editor would move the current cell there.
QByteArray Catalogue()
{
    return QByteArrayLiteral("W1,1.8,1.69,1\r\nW2,2.4,1.2,1\r\nW3,1.1,1.69,0.5\r\n"
                             "D1,0.9,0.8,0.5\r\nT1,0.6,0.6,1\r\nAW1,1.5,2.6,0.5\r\n");
}

QList<QStringList> CatalogueCells()
{
    QList<QStringList> cells;
    for (const QByteArray &line : Catalogue().split('\n')) {
        if (!line.trimmed().isEmpty())
            cells.append(QString::fromLatin1(line.trimmed()).split(QLatin1Char(',')));
    }
    return cells;
}

QStringList GridCells(const TFittingGrid *grid)
{
    QStringList out;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        QStringList cells;
        for (int column = 1; column <= 4; ++column)
            cells.append(grid->model()->index(row, column).data().toString());
        out.append(cells.join(QLatin1Char(',')));
    }
    return out;
}

// Longer than the interval, so a click before it and one after it are two
// single clicks, and an edit the first one put off has come due.
void WaitPastDoubleClickInterval()
{
    QTest::qWait(2 * QApplication::doubleClickInterval());
}

// Mouse events go where the window system sends them: to the widget under
// the pointer (the viewport, or an editor open on the cell), the release to
// the widget that took the press.
class Mouse final
{
public:
    explicit Mouse(TFittingGrid *grid) : m_grid(grid) {}

    void press(int row, int column, Qt::KeyboardModifiers modifiers)
    {
        const QPoint at = centre(row, column);
        QWidget *target = m_grid->viewport()->childAt(at);
        m_target = target ? target : m_grid->viewport();
        m_at = m_target->mapFrom(m_grid->viewport(), at);
        QTest::mousePress(m_target, Qt::LeftButton, modifiers, m_at);
    }
    // The second press of a double-click, as the platform delivers it: the
    // press, then the double-click event.
    void doublePress(int row, int column)
    {
        press(row, column, Qt::NoModifier);
        QTest::mouseDClick(m_target, Qt::LeftButton, Qt::NoModifier, m_at);
    }
    void release(Qt::KeyboardModifiers modifiers)
    {
        if (m_target)
            QTest::mouseRelease(m_target, Qt::LeftButton, modifiers, m_at);
        m_target = nullptr;
    }

private:
    QPoint centre(int row, int column) const
    {
        const QModelIndex cell = m_grid->model()->index(row - 1, column);
        return m_grid->visualRect(cell).center();
    }

    TFittingGrid *m_grid;
    QPointer<QWidget> m_target;
    QPoint m_at;
};

// Keys go to the widget that has the keyboard focus at that moment.
void TypeKey(Qt::Key key, char ascii)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        qFatal("no widget has the keyboard focus");
    if (ascii)
        QTest::keyClick(focus, ascii);
    else
        QTest::keyClick(focus, key);
}

// Runs steps separated by ";": "click r,c", "shift-click r,c", "double r,c"
// (the second click of a double-click), "click-control NAME" (a control of
// the window), "wait", "type TEXT", "down".
void Run(const QWidget &window, TFittingGrid *grid, const QString &steps)
{
    Mouse mouse(grid);
    for (const QString &raw : steps.split(QLatin1Char(';'))) {
        const QString step = raw.trimmed();
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString rest = step.section(QLatin1Char(' '), 1);
        const int row = rest.section(QLatin1Char(','), 0, 0).toInt();
        const int column = rest.section(QLatin1Char(','), 1, 1).toInt();
        if (verb == QLatin1String("click") || verb == QLatin1String("shift-click")) {
            const Qt::KeyboardModifiers modifiers =
                verb == QLatin1String("click") ? Qt::NoModifier : Qt::ShiftModifier;
            mouse.press(row, column, modifiers);
            mouse.release(modifiers);
        } else if (verb == QLatin1String("double")) {
            mouse.doublePress(row, column);
            mouse.release(Qt::NoModifier);
        } else if (verb == QLatin1String("click-control")) {
            QTest::mouseClick(Control<QWidget>(window, rest), Qt::LeftButton);
        } else if (verb == QLatin1String("wait")) {
            WaitPastDoubleClickInterval();
        } else if (verb == QLatin1String("type")) {
            for (const QChar c : rest)
                TypeKey(Qt::Key_unknown, c.toLatin1());
        } else if (verb == QLatin1String("down")) {
            TypeKey(Qt::Key_Down, 0);
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

} // namespace

class TestGridClicksGui : public QObject
{
    Q_OBJECT

private slots:
    void typedTextGoesToTheClickedCell_data();
    void typedTextGoesToTheClickedCell();
    void aClickOnASelectedCellOpensItsEditor_data();
    void aClickOnASelectedCellOpensItsEditor();
};

void TestGridClicksGui::typedTextGoesToTheClickedCell_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // Row 0: the text belongs in the building name Edit1, the grid keeps
    // every cell.
    // "click 4,2; wait" first makes row 4's height the selected cell, so the
    // next click on it is a click on the selected cell.
    const QString selected = QStringLiteral("click 4,2; wait; ");
    QTest::newRow("selected cell: click, type at once")
        << selected + QStringLiteral("click 4,2; type 2.2") << 4 << 2 << QStringLiteral("2.2");
    QTest::newRow("selected cell: click, type, the interval passes, type on")
        << selected + QStringLiteral("click 4,2; type 2; wait; type .2") << 4 << 2 << QStringLiteral("2.2");
    QTest::newRow("selected cell: click twice within the interval, type")
        << selected + QStringLiteral("click 4,2; double 4,2; type 2.2") << 4 << 2 << QStringLiteral("2.2");
    QTest::newRow("selected cell: double-click, the interval passes, type")
        << selected + QStringLiteral("click 4,2; double 4,2; wait; type 2.2") << 4 << 2 << QStringLiteral("2.2");
    QTest::newRow("selected cell: click, the interval passes, type")
        << selected + QStringLiteral("click 4,2; wait; type 2.2") << 4 << 2 << QStringLiteral("2.2");
    QTest::newRow("selected cell: click, click another cell within the interval, type")
        << selected + QStringLiteral("click 4,2; click 5,3; type 2.2") << 5 << 3 << QStringLiteral("2.2");
    QTest::newRow("selected cell: click, Down within the interval, type")
        << selected + QStringLiteral("click 4,2; down; type 2.2") << 5 << 2 << QStringLiteral("2.2");
    QTest::newRow("selected cell: click, click the building name within the interval, type, wait, type on")
        << selected + QStringLiteral("click 4,2; click-control Edit1; type 2; wait; type .2") << 0 << 0
        << QStringLiteral("2.2");
    QTest::newRow("unselected cell: click, type at once")
        << QStringLiteral("click 5,3; type 2.2") << 5 << 3 << QStringLiteral("2.2");
    QTest::newRow("unselected cell: click, wait, click, type at once")
        << QStringLiteral("click 3,2; wait; click 3,2; type 2.2") << 3 << 2 << QStringLiteral("2.2");
    QTest::newRow("unselected cell: double-click, type")
        << QStringLiteral("click 3,2; double 3,2; type 2.2") << 3 << 2 << QStringLiteral("2.2");
    QTest::newRow("cell inside a block: click, type at once")
        << QStringLiteral("click 2,1; shift-click 4,3; click 3,2; type 2.2") << 3 << 2 << QStringLiteral("2.2");
}

void TestGridClicksGui::typedTextGoesToTheClickedCell()
{
    QFETCH(QString, steps);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, typed);
    WindowRun run(Catalogue());
    QWidget &w = run.window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *grid = Control<TFittingGrid>(w, QStringLiteral("StringGrid1"));

    Run(w, grid, steps);
    // Whatever an earlier click put off has had its time.
    WaitPastDoubleClickInterval();

    QList<QStringList> expected = CatalogueCells();
    if (row > 0)
        expected[row - 1][column - 1] = typed;
    QCOMPARE(Control<QLineEdit>(w, QStringLiteral("Edit1"))->text(), row > 0 ? QString() : typed);
    QStringList expectedLines;
    for (const QStringList &cells : expected)
        expectedLines.append(cells.join(QLatin1Char(',')));
    QCOMPARE(GridCells(grid), expectedLines);
    const QModelIndex cell = grid->model()->index(row - 1, column);
    if (row > 0)
        QCOMPARE(grid->currentIndex(), cell);
    // No editor is open anywhere else, to take the next keys.
    for (const QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            QCOMPARE(editor->geometry().center(), grid->visualRect(cell).center());
    }

    Click(w, QStringLiteral("Button17"));
    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))),
             (expectedLines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
}

void TestGridClicksGui::aClickOnASelectedCellOpensItsEditor_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("row"); // the cell whose editor is open, or 0 for none
    QTest::addColumn<int>("column");
    const QString selected = QStringLiteral("click 4,2; wait; ");
    QTest::newRow("selected cell") << selected + QStringLiteral("click 4,2") << 4 << 2;
    QTest::newRow("selected cell, double-click") << selected + QStringLiteral("click 4,2; double 4,2") << 4 << 2;
    QTest::newRow("cell inside a block") << QStringLiteral("click 2,1; shift-click 4,3; click 3,2") << 3 << 2;
    QTest::newRow("unselected cell") << QStringLiteral("click 5,3") << 0 << 0;
    QTest::newRow("selected cell, then another cell within the interval")
        << selected + QStringLiteral("click 4,2; click 5,3") << 0 << 0;
    QTest::newRow("selected cell, then Down within the interval") << selected + QStringLiteral("click 4,2; down") << 0
                                                                 << 0;
    QTest::newRow("selected cell, then the building name within the interval")
        << selected + QStringLiteral("click 4,2; click-control Edit1") << 0 << 0;
}

void TestGridClicksGui::aClickOnASelectedCellOpensItsEditor()
{
    QFETCH(QString, steps);
    QFETCH(int, row);
    QFETCH(int, column);
    WindowRun run(Catalogue());
    QWidget &w = run.window();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto *grid = Control<TFittingGrid>(w, QStringLiteral("StringGrid1"));
    QWidget *focusBefore = nullptr;

    Run(w, grid, steps);
    focusBefore = QApplication::focusWidget();
    WaitPastDoubleClickInterval();

    QList<const QLineEdit *> open;
    for (const QLineEdit *editor : grid->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            open.append(editor);
    }
    if (row == 0) {
        QCOMPARE(open.size(), 0);
        // Nothing came to take the keyboard away.
        QCOMPARE(QApplication::focusWidget(), focusBefore);
        return;
    }
    QCOMPARE(open.size(), 1);
    const QModelIndex cell = grid->model()->index(row - 1, column);
    QCOMPARE(open.first()->geometry().center(), grid->visualRect(cell).center());
    QCOMPARE(open.first()->text(), cell.data().toString());
    QCOMPARE(open.first()->selectedText(), cell.data().toString());
    QCOMPARE(QApplication::focusWidget(), open.first());
}

QTEST_MAIN(TestGridClicksGui)
#include "tst_grid_clicks_gui.moc"
