// The window's inputs as the user meets them: one-line boxes stay on one
// line however text arrives, the wheel changes only the box that has the
// keyboard focus, a typed symbol looks different from a pick, and Enter or
// Space presses the focused button.
#include "gui_fixture.h"

#include "project/document_fields.h"

#include "app/widgets/pick_box.h"
#include "app/window/control_names.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <qtestspontaneevent.h>

#include <cstdlib>

using namespace sorami;
using namespace sorami::test;

namespace {

// The one-line text field of an edit box or of a drop-down box.
QLineEdit *TextField(const QWidget &window, const QString &name)
{
    // The name may belong to either kind of box, so the lookup starts with a plain QWidget and the
    // cast decides. A pick box hands out its inner line edit, where its text and cursor live; any
    // other name is looked up again as a QLineEdit.
    QWidget *control = Control<QWidget>(window, name);
    if (auto *box = qobject_cast<TPickBox *>(control))
        return box->lineEdit();
    return Control<QLineEdit>(window, name);
}

// The window shown and active, so that focus and input reach it as they
// reach the user's window.
void ShowActive(QWidget &window)
{
    // hasFocus() is true only in the active window, so tests that set a focus and then check it
    // need this wait first.
    window.show();
    window.activateWindow();
    // A failed QVERIFY would only leave this helper and let the test run on without focus, so the
    // whole program stops instead.
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window did not become active");
}

// Shows the tab page that holds `control`.
void ShowPageOf(const QWidget &window, const QWidget *control)
{
    // A control outside the tab pages has no page as its ancestor, so the loop then switches
    // nothing. Callers can pass a control without knowing where it sits.
    auto *pages = Control<QTabWidget>(window, QStringLiteral("PageControl1"));
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->widget(i)->isAncestorOf(control))
            ShowPage(window, i);
    }
}

// The first three reach the line edit as events, as from a user or the system; Set is the
// program's own setText call.
enum class Arrival { Paste, Drop, InputMethod, Set };

// Nothing is cleared here. Paste and InputMethod insert at the cursor, Drop at the drop point, and
// Set replaces the whole text, so the caller prepares the field and its cursor.
void Deliver(QLineEdit *field, Arrival arrival, const QString &text)
{
    switch (arrival) {
    case Arrival::Paste:
        QGuiApplication::clipboard()->setText(text);
        // The mouse reason matters: a line edit that gets the focus by Tab selects all its text,
        // and the paste would then replace it instead of going in at the cursor.
        field->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Arrival::Drop: {
        // A drag enters, moves over the box and is let go there.
        QMimeData data;
        // The three events hold a pointer to this data, so it has to outlive the last of them.
        data.setText(text);
        // Near the right edge at half height the point lies behind a short text, so the dropped
        // text is added at its end.
        const QPoint at(field->width() - 2, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
        break;
    }
    case Arrival::InputMethod: {
        field->setFocus(Qt::MouseFocusReason);
        // The event has a commit string and no composition text, as when an input method finishes
        // a word. The text arrives in one piece without key presses.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(field, &commit);
        break;
    }
    case Arrival::Set:
        field->setText(text);
        break;
    }
}

// One notch of the wheel per step, negative towards the user, at `at` in
// `target`, delivered as the system delivers it: to the window, which
// hands it to the control under the pointer.
void TurnWheel(QWidget *target, const QPoint &at, int notches)
{
    // The event goes to the top window's handle, so the position is needed in window coordinates
    // as well as on the screen. The window must have been shown, or it has no handle yet, and the
    // target must be on the visible page for the pointer to hit it.
    QWidget *top = target->window();
    const QPoint inWindow = target->mapTo(top, at);
    const QPoint global = target->mapToGlobal(at);
    for (int i = 0; i < std::abs(notches); ++i) {
        // Qt counts the wheel angle in eighths of a degree, and one notch is 120. With notches at
        // -2 the loop sends two events of -120 rather than one of -240.
        QWheelEvent wheel(QPointF(inWindow), QPointF(global), QPoint(), QPoint(0, notches < 0 ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent would mark it as the program's own event, which Qt
        // neither passes on to the parent nor lets take the focus.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QCoreApplication::instance()->notify(top->windowHandle(), &wheel);
    }
}

// Pixels of the box drawn in a clear red, as no black text and no frame is.
int RedPixels(QWidget *box)
{
    // The grab draws the box with its children, so the text of the inner line edit is included.
    // The count is in image pixels and grows with the screen scale, which is why it is compared
    // with zero and not with a fixed number.
    const QImage image = box->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pure red (255, 0, 0) passes with differences of 255, and so does a softened text
            // edge such as (255, 128, 128) with 127. Black fails the first test, and a gray such
            // as (200, 200, 200) fails on its difference of 0.
            if (c.red() > 150 && c.red() - c.green() > 80 && c.red() - c.blue() > 80)
                ++count;
        }
    }
    return count;
}

// The ways a symbol gets into a pick box. Open stands for a document written into the window,
// which can bring a text with or without a selection.
enum class Entry { Type, Pick, Erase, Open };

// Which fields count depends on the entry: Type reads the text, Pick the index, Open both and
// Erase neither.
struct Step
{
    Entry entry;
    QString text; // typed text, or the text an opened project gives the box
    int index;    // picked entry, or the selection an opened project gives
};

// The symbol pair of symbol box ComboBox`number` in the document.
void SetSymbol(TRoomProject &doc, int number, int index, const QString &text)
{
    // The parameter is generic so that one body serves the rows of all three lists. Index and text
    // are set together because the look of the box depends on the pair.
    const auto set = [index, &text](auto &row) {
        row.fittingIndex = index;
        row.symbol = text;
    };
    // Up to 20 two boxes share a row and the symbol box has the odd number: 1 gives row 0, 3 gives
    // row 1 and 19 gives row 9. Above that there is one symbol box per row, so 21 and 30 give vent
    // rows 0 and 9, and 31 and 40 give smoke rows 0 and 9. A number past the end makes at() throw.
    if (number <= 20)
        set(doc.daylightRows.at(static_cast<size_t>((number - 1) / 2)));
    else if (number <= 30)
        set(doc.ventRows.at(static_cast<size_t>(number - 21)));
    else
        set(doc.smokeRows.at(static_cast<size_t>(number - 31)));
}

} // namespace

// The data tables keep their cells as QVariant, which has to know these types. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Arrival)
Q_DECLARE_METATYPE(QList<Step>)

class TestInputsGui : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaksBecomeBlanks_data();
    void lineBreaksBecomeBlanks();
    void pasteBetweenKeepsTheCursorBehindIt();
    void wheelLeavesUnfocusedInputs_data();
    void wheelLeavesUnfocusedInputs();
    void wheelLeavesUnfocusedTabRow_data();
    void wheelLeavesUnfocusedTabRow();
    void typedSymbolLooksUnpicked_data();
    void typedSymbolLooksUnpicked();
    void unpickedHintCoversNoInput_data();
    void unpickedHintCoversNoInput();
    void keyPressesFocusedButton_data();
    void keyPressesFocusedButton();
    void heldEnterPressesOnce();
};

// Edit1 gets all 7 texts by all 4 ways, 28 rows. The other 12 boxes get one text by each way, 48
// rows more.
void TestInputsGui::lineBreaksBecomeBlanks_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const struct
    {
        const char *tag;
        Arrival arrival;
    } arrivals[] = {{"pasted", Arrival::Paste},
                    {"dropped", Arrival::Drop},
                    {"committed", Arrival::InputMethod},
                    {"set", Arrival::Set}};
    // CR LF counts as one break and gives one blank, while LF CR and two LF are two breaks and
    // give two. A break at the end leaves its blank standing, so nothing is trimmed. The last row
    // has no break and must come through unchanged.
    const struct
    {
        const char *tag;
        const char16_t *text;
        const char16_t *shown;
    } texts[] = {
        {"LF", u"BLD1\nBLD2", u"BLD1 BLD2"},      {"CR LF", u"BLD1\r\nBLD2", u"BLD1 BLD2"},
        {"CR", u"BLD1\rBLD2", u"BLD1 BLD2"},      {"trailing CR LF", u"BLD1\r\n", u"BLD1 "},
        {"two LF", u"A\n\nB", u"A  B"},           {"LF CR", u"A\n\rB", u"A  B"},
        {"no break", u"建物 A", u"建物 A"},
    };
    for (const auto &arrival : arrivals) {
        for (const auto &text : texts)
            QTest::addRow("Edit1 %s %s", arrival.tag, text.tag)
                << QStringLiteral("Edit1") << arrival.arrival << QString::fromUtf16(text.text)
                << QString::fromUtf16(text.shown);
    }
    // Every kind of one-line box on the three tabs.
    for (const char *control : {"Edit63", "Edit2", "Edit3", "Edit4", "Edit5", "ComboBox1", "ComboBox2", "ComboBox21",
                                "Edit33", "ComboBox31", "Edit43", "Edit53"}) {
        // One text is enough here, since the rules for the different breaks are covered by the
        // Edit1 rows; these rows show that each box follows them.
        for (const auto &arrival : arrivals)
            QTest::addRow("%s %s CR LF", control, arrival.tag) << QString::fromLatin1(control) << arrival.arrival
                                                               << QStringLiteral("1.5\r\n2") << QStringLiteral("1.5 2");
    }
}

void TestInputsGui::lineBreaksBecomeBlanks()
{
    QFETCH(QString, control);
    QFETCH(Arrival, arrival);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // A new window for each row keeps texts and focus from one row out of the next.
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    QLineEdit *field = TextField(run.window(), control);
    ShowPageOf(run.window(), field);
    // With the field empty, the text that arrives is the whole text, and its length is also the
    // expected cursor position.
    field->clear();
    Deliver(field, arrival, text);
    // With CR LF, ten characters arrive and nine are shown, so the cursor has to stand at 9. A
    // cursor placed by the length of the arriving text would be one too far.
    QCOMPARE(field->text(), shown);
    // The cursor stands behind what arrived, as it would without the blanks.
    QCOMPARE(field->cursorPosition(), shown.size());
}

void TestInputsGui::pasteBetweenKeepsTheCursorBehindIt()
{
    WindowRun run(SampleCatalogue());
    ShowActive(run.window());
    QLineEdit *field = TextField(run.window(), QStringLiteral("Edit63"));
    field->setText(QStringLiteral("<>"));
    field->setCursorPosition(1);
    // Seven characters arrive and five are shown. The cursor was at 1, so it belongs at 1 + 5 = 6,
    // just before the closing bracket; a cursor thrown to the end would be at 7.
    Deliver(field, Arrival::Paste, QStringLiteral("a\r\nb\r\nc"));
    QCOMPARE(field->text(), QStringLiteral("<a b c>"));
    QCOMPARE(field->cursorPosition(), 6);
    // The document is read from the window, so this shows that the blanks, and not the breaks,
    // reach the project's data.
    QCOMPARE(run.window().ReadDocument().roomName, QStringLiteral("<a b c>"));
}

void TestInputsGui::wheelLeavesUnfocusedInputs_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("item");    // radio item, or -1 for the control itself
    QTest::addColumn<bool>("atArrow"); // a drop-down box's button instead of its text
    QTest::addColumn<int>("picked");  // drop-down entry picked first, -1 none
    QTest::addColumn<int>("notches");
    QTest::addColumn<bool>("focusedMoves"); // with the focus the wheel goes through
    // The rows ending in true are pick boxes, for which the second half of the test also runs.
    // Rows that turn the wheel up pick an entry first, so that there is an earlier one to move to.
    QTest::newRow("row 2 symbol, two down") << QStringLiteral("ComboBox3") << -1 << false << -1 << -2 << true;
    QTest::newRow("row 2 symbol button") << QStringLiteral("ComboBox3") << -1 << true << -1 << -2 << true;
    QTest::newRow("row 1 spec, one down") << QStringLiteral("ComboBox2") << -1 << false << 0 << -1 << true;
    QTest::newRow("row 2 spec, one up") << QStringLiteral("ComboBox4") << -1 << false << 2 << 1 << true;
    QTest::newRow("picked symbol, one up") << QStringLiteral("ComboBox5") << -1 << false << 3 << 1 << true;
    QTest::newRow("vent symbol") << QStringLiteral("ComboBox21") << -1 << false << -1 << -1 << true;
    QTest::newRow("smoke symbol") << QStringLiteral("ComboBox40") << -1 << true << 1 << -3 << true;
    // Radio items, ticks and plain edits end in false: they are tested without the focus, and the
    // cast to a pick box further on would not fit them.
    QTest::newRow("zoning item") << QStringLiteral("RadioGroup1") << 1 << false << -1 << -1 << false;
    QTest::newRow("ratio item") << QStringLiteral("RadioGroup2") << 3 << false << -1 << 1 << false;
    QTest::newRow("road tick") << QStringLiteral("CheckBox4") << -1 << false << -1 << -1 << false;
    QTest::newRow("fire room tick") << QStringLiteral("CheckBox14") << -1 << false << -1 << -1 << false;
    QTest::newRow("floor area") << QStringLiteral("Edit2") << -1 << false << -1 << -1 << false;
}

void TestInputsGui::wheelLeavesUnfocusedInputs()
{
    QFETCH(QString, control);
    QFETCH(int, item);
    QFETCH(bool, atArrow);
    QFETCH(int, picked);
    QFETCH(int, notches);
    QFETCH(bool, focusedMoves);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    ShowActive(run.window());
    QWidget *target = Control<QWidget>(w, control);
    // The item number is the place among the group's radio buttons in the order findChildren lists
    // them, and it has to be in range.
    if (item >= 0)
        target = target->findChildren<QRadioButton *>().at(item);
    ShowPageOf(w, target);
    // The pick comes before the focus is moved and before the document is read, so that it counts
    // as part of the starting state.
    if (picked >= 0)
        Pick(w, control, picked);
    QLineEdit *focused = TextField(w, QStringLiteral("Edit1"));
    focused->setFocus(Qt::MouseFocusReason);
    QVERIFY(focused->hasFocus());
    const TRoomProject before = run.window().ReadDocument();

    // Six pixels from the right edge lies on the arrow button; the centre of a drop-down box lies
    // on its text.
    const QPoint at = atArrow ? QPoint(target->width() - 6, target->height() / 2) : target->rect().center();
    TurnWheel(target, at, notches);
    // The whole document is compared, so a change in some other input, not just the one under the
    // pointer, fails too.
    QVERIFY2(run.window().ReadDocument() == before, "an unfocused input changed");
    // Leaving the value alone is not enough: if the wheel took the focus, the next notch would
    // change the box.
    QCOMPARE(QApplication::focusWidget(), focused);

    // The same wheel over the box that has the focus still chooses.
    if (focusedMoves) {
        auto *box = Control<TPickBox>(w, control);
        box->setFocus(Qt::TabFocusReason);
        QVERIFY(box->hasFocus());
        TurnWheel(target, at, notches);
        // The box has to leave its starting entry, for example 2 after a pick of 2, or -1 without
        // a pick. How far it moves is left open; the next check ties the text shown to the entry
        // it reached.
        QVERIFY(box->selection() != (picked >= 0 ? picked : -1));
        QCOMPARE(box->text(), box->itemText(box->selection()));
    }
}

void TestInputsGui::wheelLeavesUnfocusedTabRow_data()
{
    QTest::addColumn<int>("page");    // shown first
    QTest::addColumn<int>("notches");
    QTest::addColumn<int>("focused"); // the page the focused row turns to
    QTest::newRow("first page, towards the user") << 0 << -1 << 1;
    QTest::newRow("second page, away") << 1 << 1 << 0;
    QTest::newRow("last page, two away") << 2 << 2 << 0;
}

// The wheel turned over the tab row to scroll past it leaves the page as
// it is; with the focus on the row it turns the pages.
void TestInputsGui::wheelLeavesUnfocusedTabRow()
{
    QFETCH(int, page);
    QFETCH(int, notches);
    QFETCH(int, focused);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    ShowActive(run.window());
    auto *pages = Control<QTabWidget>(w, QStringLiteral("PageControl1"));
    ShowPage(w, page);
    QLineEdit *edit = TextField(w, QStringLiteral("Edit1"));
    edit->setFocus(Qt::MouseFocusReason);
    QTabBar *row = pages->tabBar();
    for (int tab = 0; tab < pages->count(); ++tab) {
        TurnWheel(row, row->tabRect(tab).center(), notches);
        QCOMPARE(pages->currentIndex(), page);
        QCOMPARE(QApplication::focusWidget(), edit);
    }
    row->setFocus(Qt::TabFocusReason);
    TurnWheel(row, row->tabRect(page).center(), notches);
    QCOMPARE(pages->currentIndex(), focused);
}

void TestInputsGui::typedSymbolLooksUnpicked_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<bool>("unpicked");
    const QString w2 = QStringLiteral("W2");
    // Typing leaves the box without a selection and picking entry 1 gives it one. The rows set the
    // two against each other, alone and in both orders, because the last step decides the look.
    const Step typeW2{Entry::Type, w2, -1};
    const Step pickW2{Entry::Pick, QString(), 1};
    QTest::newRow("row 2 typed W2") << QStringLiteral("ComboBox3") << QList<Step>{typeW2} << true;
    QTest::newRow("row 2 picked W2") << QStringLiteral("ComboBox3") << QList<Step>{pickW2} << false;
    QTest::newRow("picked, then typed on") << QStringLiteral("ComboBox1")
                                           << QList<Step>{pickW2, {Entry::Type, QStringLiteral("x"), -1}} << true;
    QTest::newRow("typed, then picked") << QStringLiteral("ComboBox1") << QList<Step>{typeW2, pickW2} << false;
    // An empty box is not marked even though it has no selection, since there is no typed symbol
    // to warn about.
    QTest::newRow("typed, then erased") << QStringLiteral("ComboBox19") << QList<Step>{typeW2, {Entry::Erase, {}, -1}}
                                        << false;
    QTest::newRow("nothing") << QStringLiteral("ComboBox5") << QList<Step>{} << false;
    QTest::newRow("vent typed") << QStringLiteral("ComboBox21") << QList<Step>{typeW2} << true;
    QTest::newRow("vent picked") << QStringLiteral("ComboBox30") << QList<Step>{pickW2} << false;
    QTest::newRow("smoke typed") << QStringLiteral("ComboBox40") << QList<Step>{typeW2} << true;
    QTest::newRow("smoke picked") << QStringLiteral("ComboBox31") << QList<Step>{pickW2} << false;
    QTest::newRow("opened without selection") << QStringLiteral("ComboBox3") << QList<Step>{{Entry::Open, w2, -1}}
                                              << true;
    QTest::newRow("opened with selection") << QStringLiteral("ComboBox3") << QList<Step>{{Entry::Open, w2, 1}}
                                           << false;
    QTest::newRow("opened typed after a pick") << QStringLiteral("ComboBox22")
                                               << QList<Step>{pickW2, {Entry::Open, QStringLiteral("W9"), -1}} << true;
    // A spec box without a selection still counts by its text.
    QTest::newRow("spec typed") << QStringLiteral("ComboBox2") << QList<Step>{{Entry::Type, QStringLiteral("縁"), -1}}
                                << false;
}

void TestInputsGui::typedSymbolLooksUnpicked()
{
    QFETCH(QString, box);
    QFETCH(QList<Step>, steps);
    QFETCH(bool, unpicked);
    WindowRun run(SampleCatalogue());
    TForm1 &w = run.window();
    ShowActive(w);
    auto *control = Control<TPickBox>(w, box);
    ShowPageOf(w, control);
    // The steps run in order on the same window, so a later one meets what the earlier ones left,
    // such as a selection that typing has to undo.
    for (const Step &step : steps) {
        switch (step.entry) {
        case Entry::Type:
            TypeInto(w, box, step.text);
            break;
        case Entry::Pick:
            Pick(w, box, step.index);
            break;
        case Entry::Erase:
            // The text goes by key press and not by clear(), so the box sees the edit as it would
            // from a user.
            control->lineEdit()->selectAll();
            QTest::keyClick(control->lineEdit(), Qt::Key_Backspace);
            break;
        case Entry::Open: {
            // As 開く writes a project's rows into the boxes.
            TRoomProject doc = w.ReadDocument();
            // "ComboBox" has 8 letters, so the rest of the name is the number: ComboBox22 gives 22
            // and with it vent row 1. The document was read from the window first, so the other
            // rows are written back as they were.
            SetSymbol(doc, box.mid(8).toInt(), step.index, step.text);
            w.WriteDocument(doc);
            break;
        }
        }
    }
    // An unpicked symbol shows in three ways that must agree: the hint, the text colour in the
    // palette and red pixels on the screen. The pixels are counted because a palette colour can be
    // set and still not be painted.
    QCOMPARE(control->toolTip(), unpicked ? QStringLiteral("一覧から選択してください") : QString());
    QCOMPARE(control->lineEdit()->palette().color(QPalette::Text) == QColor(255, 0, 0), unpicked);
    QCOMPARE(RedPixels(control) > 0, unpicked);
}

void TestInputsGui::unpickedHintCoversNoInput_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("neighbour"); // the symbol box clicked next
    QTest::addColumn<QString>("focused");   // where the keyboard was before
    // Every symbol box; the next row's box is clicked, the last row's the one above.
    const auto add = [](const char *page, int k, QLatin1String box, QLatin1String neighbour, QLatin1String focused) {
        QTest::addRow("%s row %d", page, k + 1) << QString(box) << QString(neighbour) << QString(focused);
    };
    for (int k = 0; k < kTabRows; ++k) {
        const auto at = static_cast<size_t>(k);
        const auto other = static_cast<size_t>(k + 1 < kTabRows ? k + 1 : k - 1);
        add("daylighting", k, names::kDaylightSymbolBoxes[at], names::kDaylightSymbolBoxes[other],
            names::kHorizontalDistanceEdits[at]);
        add("ventilation", k, names::kVentSymbolBoxes[at], names::kVentSymbolBoxes[other],
            names::kVentQuantityEdits[at]);
        add("smoke exhaust", k, names::kSmokeSymbolBoxes[at], names::kSmokeSymbolBoxes[other],
            names::kEffectiveHeightEdits[at]);
    }
}

// The hint of a typed symbol shows while the pointer rests on the box,
// where it covers no input, and lets every click through: a click on the
// next row's box goes to that box, and so does the next key.
void TestInputsGui::unpickedHintCoversNoInput()
{
    QFETCH(QString, box);
    QFETCH(QString, neighbour);
    QFETCH(QString, focused);
    WindowRun run(SampleCatalogue());
    TForm1 &w = run.window();
    ShowActive(w);
    auto *control = Control<TPickBox>(w, box);
    ShowPageOf(w, control);
    TypeInto(w, box, QStringLiteral("W9"));
    TextField(w, focused)->setFocus(Qt::MouseFocusReason);

    // The pointer comes to rest on the box's text; Qt asks the text field first.
    const QPoint at = control->lineEdit()->rect().center();
    QTest::mouseMove(w.windowHandle(), control->lineEdit()->mapTo(&w, at));
    QHelpEvent rest(QEvent::ToolTip, at, control->lineEdit()->mapToGlobal(at));
    QCoreApplication::sendEvent(control->lineEdit(), &rest);
    const auto globalRect = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    QWidget *hint = nullptr;
    for (QWidget *widget : QApplication::allWidgets()) {
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && label->isVisible() && label->text().remove(u'\n') == QStringLiteral("一覧から選択してください"))
            hint = label;
    }
    QVERIFY2(hint, "no hint shown");
    const QRect hintRect = globalRect(hint);
    QVERIFY2(globalRect(&w).contains(hintRect), "the hint is not within the window");
    // Every control that takes input (the page control stands for its tab row).
    for (QWidget *input : w.findChildren<QWidget *>()) {
        if (input->isVisible() && input->focusPolicy() != Qt::NoFocus && !input->focusProxy())
            QVERIFY2(!globalRect(input).intersects(hintRect), qPrintable(input->objectName()));
    }

    auto *next = Control<TPickBox>(w, neighbour);
    const QPoint nextCentre = next->mapTo(&w, next->rect().center());
    QWidget *under = QApplication::widgetAt(w.mapToGlobal(nextCentre));
    QVERIFY2(under == next || next->isAncestorOf(under), under ? qPrintable(under->objectName()) : "nothing");
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, nextCentre);
    // The pointer has left the box.
    QVERIFY(!hint->isVisible());
    QVERIFY2(next->isAncestorOf(QApplication::focusWidget()) || next->hasFocus(),
             qPrintable(QApplication::focusWidget()->objectName()));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("W1"));
    QCOMPARE(next->text(), QStringLiteral("W1"));
    QCOMPARE(TextField(w, focused)->text(), QString());
}

void TestInputsGui::keyPressesFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    const struct
    {
        const char *tag;
        Qt::Key key;
    } keys[] = {{"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};
    // Buttons of the header, the three tabs, the fitting list and the log.
    for (const char *button : {"Button10", "Button7", "Button16", "Button2", "Button14", "Button3", "Button6"}) {
        // The 7 buttons with 3 keys each make 21 rows. The key travels as an int and is cast back
        // in the test.
        for (const auto &key : keys)
            QTest::addRow("%s %s", button, key.tag) << QString::fromLatin1(button) << static_cast<int>(key.key);
    }
}

void TestInputsGui::keyPressesFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    ShowActive(run.window());
    auto *target = Control<QPushButton>(w, button);
    ShowPageOf(w, target);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // The spy starts after the focus is set, so it counts the clicks that come from the key.
    QSignalSpy clicks(target, &QAbstractButton::clicked);
    // A real keypad Enter carries this modifier, and code that compares modifiers exactly could
    // treat it differently from Return.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(clicks.count(), 1);
    // Enter on a box is no button press.
    QLineEdit *edit = TextField(w, QStringLiteral("Edit1"));
    // The same key now goes to an edit box, and the count has to stay at 1. A default button that
    // answers Enter from anywhere in the window would raise it to 2 if it were this one.
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(clicks.count(), 1);
}

void TestInputsGui::heldEnterPressesOnce()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    ShowActive(run.window());
    // 決　定 twice would add the record twice.
    auto *commit = Control<QPushButton>(w, QStringLiteral("Button9"));
    commit->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(commit, &QAbstractButton::clicked);
    // A held key sends one true press and then repeats marked as such, with a single release at
    // the end. Here that is one press and two repeats.
    for (const bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        // The events are marked as coming from the system and handed to notify directly, because
        // sendEvent would take the mark off again.
        QSpontaneKeyEvent::setSpontaneous(&press);
        QCoreApplication::instance()->notify(commit, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QSpontaneKeyEvent::setSpontaneous(&release);
    QCoreApplication::instance()->notify(commit, &release);
    // The count is read after the release, so it does not matter whether the button acts on press
    // or on release, as long as it acts once.
    QCOMPARE(clicks.count(), 1);
}

// The macro supplies main() with a QApplication. The moc include below it is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestInputsGui)
#include "tst_inputs_gui.moc"
