// The window worked with the keyboard alone: no control keeps the focus,
// the pages and menus switch by key, and the focus always shows.
#include "gui_fixture.h"

#include "project/document_fields.h"

#include "app/widgets/fitting_grid.h"
#include "app/widgets/radio_group.h"
#include "app/window/control_names.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace sorami;
using namespace sorami::test;

namespace {

void ShowActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

QString FocusName()
{
    const QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

bool FocusInside(const QWidget *widget)
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == widget || widget->isAncestorOf(focus));
}

// A Tab stop by the name of its control: a drop-down box for its text
// field, a radio group's item as group/index.
QString StopName(const QWidget *focus)
{
    if (!focus)
        return QStringLiteral("(none)");
    if (auto *box = qobject_cast<const QComboBox *>(focus->parentWidget()))
        return box->objectName();
    if (auto *group = qobject_cast<const TRadioGroup *>(focus->parentWidget())) {
        const QList<QAbstractButton *> items = group->findChildren<QAbstractButton *>();
        const auto at = std::find(items.begin(), items.end(), focus);
        return group->objectName() + u'/' + QString::number(at - items.begin());
    }
    return focus->objectName().isEmpty() ? QLatin1String(focus->metaObject()->className()) : focus->objectName();
}

QAbstractButton *RadioItem(const QWidget &window, const QString &group, int index)
{
    return Control<TRadioGroup>(window, group)->findChildren<QAbstractButton *>().at(index);
}

// Relative luminance and contrast ratio as accessibility checks count them.
double Luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestKeyboardGui : public QObject
{
    Q_OBJECT

private slots:
    void tabGoesRoundTheWindow_data();
    void tabGoesRoundTheWindow();
    void tabLeavesTheGrid_data();
    void tabLeavesTheGrid();
    void arrowsKeepOffTheNumberColumn();
    void tabLeavesTheLog();
    void pageKeysWorkEverywhere_data();
    void pageKeysWorkEverywhere();
    void leftAndRightSwitchMenus_data();
    void leftAndRightSwitchMenus();
    void tabEntersRadioGroupOnItsChoice();
    void focusShows_data();
    void focusShows();
    void helpWithoutViewerSaysSo();
};

void TestKeyboardGui::tabGoesRoundTheWindow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    for (int page = 0; page < 3; ++page) {
        QTest::addRow("page %d Tab", page + 1) << page << int(Qt::Key_Tab);
        QTest::addRow("page %d Backtab", page + 1) << page << int(Qt::Key_Backtab);
    }
}

// The keys go round the window as a user fills it: the menus, the header
// and its Ａ　Ｃ, the tab row, the page's inputs row by row and then its
// buttons, the fitting list and its buttons in reading order, the log and
// its クリア; every control once, each stop shown, Backtab the reverse.
void TestKeyboardGui::tabGoesRoundTheWindow()
{
    QFETCH(int, page);
    QFETCH(int, key);
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    ShowPage(run.window(), page);

    QStringList expected = {QStringLiteral("ToolButton1"), QStringLiteral("ToolButton2"), QStringLiteral("ToolButton3"), QStringLiteral("Edit1"),
                            QStringLiteral("Edit63"),      QStringLiteral("Edit2"),       QStringLiteral("CheckBox1"),
                            QStringLiteral("CheckBox2"),   QStringLiteral("CheckBox3"),   QStringLiteral("Button10"),
                            QStringLiteral("qt_tabwidget_tabbar")};
    if (page == 0) {
        // The radio groups are one stop each, on their choice.
        expected << QStringLiteral("RadioGroup1/0") << QStringLiteral("RadioGroup2/1");
        for (size_t k = 0; k < kTabRows; ++k)
            for (QLatin1String name : {names::kDaylightSymbolBoxes[k], names::kHorizontalDistanceEdits[k],
                                       names::kVerticalDistanceEdits[k], names::kSpecBoxes[k], names::kRoadBoxes[k],
                                       names::kDaylightQuantityEdits[k]})
                expected << QString(name);
        expected << QStringLiteral("Button8") << QStringLiteral("Button7") << QStringLiteral("Button16")
                 << QStringLiteral("Button9");
    } else if (page == 1) {
        expected << QStringLiteral("CheckBox14");
        for (size_t k = 0; k < kTabRows; ++k)
            expected << QString(names::kVentSymbolBoxes[k]) << QString(names::kVentQuantityEdits[k]);
        expected << QStringLiteral("Button12") << QStringLiteral("Button2") << QStringLiteral("Button11");
    } else {
        for (size_t k = 0; k < kTabRows; ++k)
            expected << QString(names::kSmokeSymbolBoxes[k]) << QString(names::kEffectiveHeightEdits[k])
                     << QString(names::kSmokeQuantityEdits[k]);
        expected << QStringLiteral("Button15") << QStringLiteral("Button13") << QStringLiteral("Button14");
    }
    expected << QStringLiteral("StringGrid1") << QStringLiteral("Button1") << QStringLiteral("Button5")
             << QStringLiteral("Button3") << QStringLiteral("Button4") << QStringLiteral("Button17")
             << QStringLiteral("Memo1") << QStringLiteral("Button6");
    if (key == Qt::Key_Backtab)
        std::reverse(expected.begin(), expected.end());

    QWidget *start = Control<QWidget>(run.window(), expected.first());
    start->setFocus(Qt::TabFocusReason);
    QStringList stops = {StopName(QApplication::focusWidget())};
    const QWidget *ring = Control<QWidget>(run.window(), QStringLiteral("FocusRing"));
    for (int presses = 0; presses < 400; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (StopName(focus) == stops.first())
            break;
        stops << StopName(focus);
        QVERIFY2(ring->isVisible() && ring->geometry().contains(QRect(focus->mapTo(&run.window(), QPoint(0, 0)),
                                                                      focus->size())),
                 qPrintable(stops.last()));
    }
    QCOMPARE(stops, expected);
}

void TestKeyboardGui::tabLeavesTheGrid_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<int>("key");
    QTest::newRow("cell Tab") << false << int(Qt::Key_Tab);
    QTest::newRow("cell Backtab") << false << int(Qt::Key_Backtab);
    QTest::newRow("editor Tab") << true << int(Qt::Key_Tab);
    QTest::newRow("editor Backtab") << true << int(Qt::Key_Backtab);
}

void TestKeyboardGui::tabLeavesTheGrid()
{
    QFETCH(bool, editing);
    QFETCH(int, key);
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    auto *grid = Control<TFittingGrid>(run.window(), QStringLiteral("StringGrid1"));
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QWidget *target = grid;
    if (editing) {
        QTest::keyClick(grid, Qt::Key_F2);
        target = QApplication::focusWidget();
        QVERIFY(qobject_cast<QLineEdit *>(target));
        QTest::keyClick(target, Qt::Key_End);
        QTest::keyClicks(target, QStringLiteral("X"));
    }
    QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QVERIFY2(!FocusInside(grid), qPrintable(FocusName()));
    QVERIFY(QApplication::focusWidget());
    if (editing)
        QCOMPARE(GridRows(run.window()).section(QLatin1Char('|'), 0, 0), QStringLiteral("W1X:1"));
    QVERIFY2(run.failures().isEmpty(), qPrintable(run.failures()));
}

void TestKeyboardGui::arrowsKeepOffTheNumberColumn()
{
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    auto *grid = Control<TFittingGrid>(run.window(), QStringLiteral("StringGrid1"));
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(1, 2));
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentIndex().column(), 1);
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(grid->currentIndex().column(), 1);
    QTest::keyClick(grid, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
}

void TestKeyboardGui::tabLeavesTheLog()
{
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    auto *memo = Control<QPlainTextEdit>(run.window(), QStringLiteral("Memo1"));
    memo->setPlainText(QStringLiteral("記録"));
    memo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(memo->toPlainText(), QStringLiteral("記録"));
    QVERIFY2(!memo->hasFocus(), qPrintable(FocusName()));
    memo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(memo->toPlainText(), QStringLiteral("記録"));
    QVERIFY2(!memo->hasFocus(), qPrintable(FocusName()));
}

void TestKeyboardGui::pageKeysWorkEverywhere_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("page");
    const QStringList places = {QStringLiteral("StringGrid1"), QStringLiteral("Memo1"), QStringLiteral("Edit1"),
                                QStringLiteral("Edit3")};
    for (const QString &place : places) {
        const QByteArray tag = place.toLatin1();
        const auto row = [&tag](const char *keys) -> QTestData & { return QTest::newRow(QByteArray(tag + ' ' + keys).constData()); };
        row("Ctrl+Tab") << place << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
        row("Ctrl+Shift+Tab")
            << place << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << 2;
        row("Ctrl+PageDown")
            << place << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
        row("Ctrl+PageUp")
            << place << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << 2;
    }
}

void TestKeyboardGui::pageKeysWorkEverywhere()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, page);
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    auto *pages = Control<QTabWidget>(run.window(), QStringLiteral("PageControl1"));
    QCOMPARE(pages->currentIndex(), 0);
    QWidget *start = Control<QWidget>(run.window(), from);
    start->setFocus(Qt::TabFocusReason);
    QVERIFY(start->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pages->currentIndex(), page);
    // The focus stays where it can be seen; on the old page it would be lost.
    QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(pages->currentIndex(), page == 1 ? 2 : 1);
}

void TestKeyboardGui::leftAndRightSwitchMenus_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened");
    QTest::newRow("file Right") << QStringLiteral("ToolButton1") << int(Qt::Key_Right) << QStringLiteral("PopupMenu2");
    QTest::newRow("file Left") << QStringLiteral("ToolButton1") << int(Qt::Key_Left) << QStringLiteral("PopupMenu3");
    QTest::newRow("help Left") << QStringLiteral("ToolButton2") << int(Qt::Key_Left) << QStringLiteral("PopupMenu1");
    QTest::newRow("help Right") << QStringLiteral("ToolButton2") << int(Qt::Key_Right) << QStringLiteral("PopupMenu3");
    QTest::newRow("basis Left") << QStringLiteral("ToolButton3") << int(Qt::Key_Left) << QStringLiteral("PopupMenu2");
    QTest::newRow("basis Right") << QStringLiteral("ToolButton3") << int(Qt::Key_Right) << QStringLiteral("PopupMenu1");
}

void TestKeyboardGui::leftAndRightSwitchMenus()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, opened);
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    auto *tool = Control<QToolButton>(run.window(), button);
    // The menus run their own event loops; the steps run inside them.
    QStringList seen;
    QTimer steps;
    int step = 0;
    int ticks = 0;
    connect(&steps, &QTimer::timeout, &steps, [&] {
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // A menu that never switches is closed, so the test fails instead
        // of waiting in the menu's loop.
        if (++ticks > 300 && step < 2) {
            if (popup)
                popup->close();
            step = 2;
        }
        if (step == 0 && popup) {
            seen.append(popup->objectName());
            QTest::keyClick(popup, Qt::Key(key));
            ++step;
        } else if (step == 1 && popup && popup->activeAction()) {
            seen.append(popup->objectName());
            seen.append(popup->activeAction()->objectName());
            popup->close();
            ++step;
        } else if (step == 2 && !popup) {
            steps.stop();
        }
    });
    steps.start(10);
    tool->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tool, Qt::Key_Space);
    QTRY_VERIFY(!steps.isActive());
    const QHash<QString, QString> firstItems = {{QStringLiteral("PopupMenu1"), QStringLiteral("NewAction")},
                                                {QStringLiteral("PopupMenu2"), QStringLiteral("HelpActiom")},
                                                {QStringLiteral("PopupMenu3"), QStringLiteral("ClassicBasisAction")}};
    QCOMPARE(seen, (QStringList{tool->menu()->objectName(), opened, firstItems.value(opened)}));
    QCOMPARE(run.window().basis(), TBasis::Classic);
    QCOMPARE(run.platform().aboutBoxes, 0);
    QVERIFY(run.platform().helpPages.isEmpty());
}

void TestKeyboardGui::tabEntersRadioGroupOnItsChoice()
{
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    Control<TRadioGroup>(run.window(), QStringLiteral("RadioGroup1"))->setItemIndex(2);
    Control<TRadioGroup>(run.window(), QStringLiteral("RadioGroup2"))->setItemIndex(2);
    QAbstractButton *zoning = RadioItem(run.window(), QStringLiteral("RadioGroup1"), 2);
    QAbstractButton *ratio = RadioItem(run.window(), QStringLiteral("RadioGroup2"), 2);
    zoning->setFocus(Qt::TabFocusReason);
    QTest::keyClick(zoning, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ratio);
    QTest::keyClick(ratio, Qt::Key_Tab);
    QVERIFY(!FocusInside(Control<TRadioGroup>(run.window(), QStringLiteral("RadioGroup2"))));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), ratio);
    QTest::keyClick(ratio, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), zoning);
    // The arrow keys still choose within the group, and the choice is where
    // Tab comes back to.
    QTest::keyClick(zoning, Qt::Key_Up);
    QAbstractButton *moved = RadioItem(run.window(), QStringLiteral("RadioGroup1"), 1);
    QCOMPARE(QApplication::focusWidget(), moved);
    QVERIFY(moved->isChecked());
    QTest::keyClick(moved, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), moved);
}

void TestKeyboardGui::focusShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("item"); // a radio group's item, or -1
    QTest::newRow("tool button file") << QStringLiteral("ToolButton1") << -1;
    QTest::newRow("tool button help") << QStringLiteral("ToolButton2") << -1;
    QTest::newRow("edit on silver") << QStringLiteral("Edit1") << -1;
    QTest::newRow("edit on green") << QStringLiteral("Edit3") << -1;
    QTest::newRow("pick box") << QStringLiteral("ComboBox1") << -1;
    QTest::newRow("check box with caption") << QStringLiteral("CheckBox1") << -1;
    QTest::newRow("check box tick only") << QStringLiteral("CheckBox4") << -1;
    QTest::newRow("button on silver") << QStringLiteral("Button10") << -1;
    QTest::newRow("button on green") << QStringLiteral("Button7") << -1;
    QTest::newRow("button on gray") << QStringLiteral("Button6") << -1;
    QTest::newRow("radio item") << QStringLiteral("RadioGroup1") << 0;
    QTest::newRow("fitting grid") << QStringLiteral("StringGrid1") << -1;
    QTest::newRow("log") << QStringLiteral("Memo1") << -1;
    QTest::newRow("tab row") << QStringLiteral("PageControl1") << -1;
}

// The pixels the focus changes must differ from what they showed before
// by 3:1 at least, over no less than the length of the control's outline.
void TestKeyboardGui::focusShows()
{
    QFETCH(QString, name);
    QFETCH(int, item);
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    QWidget *control = Control<QWidget>(run.window(), name);
    if (item >= 0)
        control = RadioItem(run.window(), name, item);
    if (auto *pages = qobject_cast<QTabWidget *>(control))
        control = pages->tabBar();
    run.window().setFocus(Qt::OtherFocusReason);
    const QRect area(control->mapTo(&run.window(), QPoint(-3, -3)), control->size() + QSize(6, 6));
    const QImage before = run.window().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    control->setFocus(Qt::TabFocusReason);
    QVERIFY(control->hasFocus());
    const QImage after = run.window().grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(after.size(), before.size());
    int strong = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (Contrast(before.pixel(x, y), after.pixel(x, y)) >= 3.0)
                ++strong;
        }
    }
    const int outline = 2 * (std::min(control->width(), 120) + std::min(control->height(), 40));
    QVERIFY2(strong >= outline, qPrintable(QStringLiteral("%1 of %2").arg(strong).arg(outline)));
}

void TestKeyboardGui::helpWithoutViewerSaysSo()
{
    WindowRun run(SampleCatalogue());
    QVERIFY(QDir(run.folder()).mkdir(QStringLiteral("help")));
    WriteBytes(run.path(QStringLiteral("help/help.htm")), QByteArrayLiteral("<html></html>"));
    run.platform().helpOpens = false;
    Trigger(run.window(), QStringLiteral("HelpActiom"));
    QCOMPARE(run.platform().helpPages, QStringList{run.path(QStringLiteral("help/help.htm"))});
    QCOMPARE(run.platform().errors.size(), 1);
    QVERIFY2(run.platform().errors.first().contains(QStringLiteral("を開けませんでした")),
             qPrintable(run.platform().errors.first()));
    run.platform().helpOpens = true;
    Trigger(run.window(), QStringLiteral("HelpActiom"));
    QCOMPARE(run.platform().errors.size(), 1);
}

QTEST_MAIN(TestKeyboardGui)
#include "tst_keyboard_gui.moc"
