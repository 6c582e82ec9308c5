// The drop-down boxes: typing never selects, a text that differs from the
// selected item takes the selection away, commands set exact pairs.
#include "app/widgets/pick_box.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>

using namespace sorami;

namespace {

const QStringList kEntries = {QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W1x")};

// The box shown with the entries, and entry `picked` picked unless it is -1.
void ShowWithPick(TPickBox &box, int picked)
{
    box.setEntries(kEntries);
    box.show();
    if (picked >= 0)
        box.setCurrentIndex(picked);
}

} // namespace

class TestPickBox : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void typedTextKeepsTheCursor();
    void pastedLineBreaks_data();
    void pastedLineBreaks();
    void commandsSetExactPairs();
    void newEntriesKeepTheText();
};

void TestPickBox::typing_data()
{
    QTest::addColumn<int>("picked");      // -1: nothing picked first
    QTest::addColumn<int>("backspaces");  // at the end of the text
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection");
    QTest::newRow("typed item text selects nothing") << -1 << 0 << QStringLiteral("W2") << QStringLiteral("W2") << -1;
    QTest::newRow("typed over a pick") << 0 << 0 << QStringLiteral("x") << QStringLiteral("W1x") << -1;
    QTest::newRow("erased a character") << 1 << 1 << QString() << QStringLiteral("W") << -1;
    QTest::newRow("typed back the picked text") << 1 << 1 << QStringLiteral("2") << QStringLiteral("W2") << -1;
    QTest::newRow("typed symbol of nothing") << -1 << 0 << QStringLiteral("W9") << QStringLiteral("W9") << -1;
}

void TestPickBox::typing()
{
    QFETCH(int, picked);
    QFETCH(int, backspaces);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(int, selection);
    TPickBox box;
    ShowWithPick(box, picked);
    box.lineEdit()->end(false);
    for (int i = 0; i < backspaces; ++i)
        QTest::keyClick(box.lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(box.lineEdit(), typed);
    // Ending the edit does not look the text up among the entries either.
    QTest::keyClick(box.lineEdit(), Qt::Key_Return);
    box.clearFocus();
    QCOMPARE(box.text(), text);
    QCOMPARE(box.selection(), selection);
    QCOMPARE(box.currentIndex(), selection);
}

void TestPickBox::typedTextKeepsTheCursor()
{
    TPickBox box;
    box.setEntries(kEntries);
    box.setCurrentIndex(1);
    box.lineEdit()->setCursorPosition(1);
    QTest::keyClicks(box.lineEdit(), QStringLiteral("A"));
    QCOMPARE(box.text(), QStringLiteral("WA2"));
    QCOMPARE(box.lineEdit()->cursorPosition(), 2);
    QCOMPARE(box.selection(), -1);
}

void TestPickBox::pastedLineBreaks_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<QString>("pasted"); // over the whole text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selection");
    QTest::newRow("a copied line over a pick") << 1 << QStringLiteral("W2\r\n") << QStringLiteral("W2 ") << -1;
    QTest::newRow("two lines, nothing picked") << -1 << QStringLiteral("W1\nW2") << QStringLiteral("W1 W2") << -1;
    QTest::newRow("the picked text again") << 0 << QStringLiteral("W1") << QStringLiteral("W1") << 0;
}

void TestPickBox::pastedLineBreaks()
{
    QFETCH(int, picked);
    QFETCH(QString, pasted);
    QFETCH(QString, text);
    QFETCH(int, selection);
    TPickBox box;
    ShowWithPick(box, picked);
    QGuiApplication::clipboard()->setText(pasted);
    box.lineEdit()->selectAll();
    QTest::keyClick(box.lineEdit(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box.text(), text);
    QCOMPARE(box.selection(), selection);
}

void TestPickBox::commandsSetExactPairs()
{
    TPickBox box;
    box.setEntries(kEntries);
    box.setState(1, QStringLiteral("W2"));
    QCOMPARE(box.selection(), 1);
    QCOMPARE(box.text(), QStringLiteral("W2"));
    box.setState(-1, QStringLiteral("typed"));
    QCOMPARE(box.selection(), -1);
    QCOMPARE(box.text(), QStringLiteral("typed"));
    box.setState(2, QStringLiteral("W1x"));
    QCOMPARE(box.selection(), 2);
    box.setState(-1, QString());
    QCOMPARE(box.selection(), -1);
    QCOMPARE(box.text(), QString());
}

void TestPickBox::newEntriesKeepTheText()
{
    TPickBox box;
    box.setEntries(kEntries);
    box.setCurrentIndex(0);
    box.setEntries({QStringLiteral("D1"), QStringLiteral("W1")});
    QCOMPARE(box.selection(), -1);
    QCOMPARE(box.text(), QStringLiteral("W1"));
    QCOMPARE(box.entries(), QStringList({QStringLiteral("D1"), QStringLiteral("W1")}));
}

QTEST_MAIN(TestPickBox)
#include "tst_pick_box.moc"
