// What a screen reader hears: every input, result panel and クリア button
// of the window has a name (and the クリア buttons a description) through
// Qt's accessibility interface, and the captions are their fields' buddies.
#include "gui_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Asks the accessibility interface and not the widget's own accessibleName property, so a name Qt
// derives from a buddy label or a button's caption counts just as one set by hand.
QString Spoken(QWidget *widget, QAccessible::Text what)
{
    // The interface belongs to Qt's cache and must not be deleted here. Where a widget has none,
    // the empty string makes the caller's comparison fail instead of crashing on a null pointer.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(what) : QString();
}

} // namespace

// Each test function, and each data row, builds its own WindowRun, so the tests share no state and
// can run alone or in another order.
class TestAccessibleNames final : public QObject
{
    Q_OBJECT

private slots:
    // The table takes samples from the rows of the tabs, often the first or the tenth, plus single
    // controls. The digits in an object name are no row number: row 10 has CheckBox13, Edit32,
    // ComboBox30 and Edit52, so look a name up before adding a line.
    void names_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("building") << u"Edit1"_s << u"建物名"_s;
        QTest::newRow("room") << u"Edit63"_s << u"部屋名"_s;
        QTest::newRow("floor area") << u"Edit2"_s << u"床面積(㎡)"_s;
        QTest::newRow("daylighting symbol, row 1") << u"ComboBox1"_s << u"①の建具記号（採光）"_s;
        QTest::newRow("horizontal distance, row 1") << u"Edit3"_s << u"①の水平距離(m)"_s;
        QTest::newRow("vertical distance, row 1") << u"Edit4"_s << u"①の垂直距離(m)"_s;
        QTest::newRow("spec, row 2") << u"ComboBox4"_s << u"②の仕様"_s;
        QTest::newRow("road, row 10") << u"CheckBox13"_s << u"⑩の道 他"_s;
        QTest::newRow("daylighting quantity, row 10") << u"Edit32"_s << u"⑩の数量（採光）"_s;
        QTest::newRow("ventilation symbol, row 10") << u"ComboBox30"_s << u"⑩の建具記号（換気）"_s;
        QTest::newRow("ventilation quantity, row 1") << u"Edit33"_s << u"①の数量（換気）"_s;
        QTest::newRow("effective height, row 10") << u"Edit52"_s << u"⑩の有効高さ(m)"_s;
        QTest::newRow("smoke quantity, row 1") << u"Edit53"_s << u"①の数量（排煙）"_s;
        // A result panel is expected to put its check's name before the row and caption, as in 採光
        // and then ①の採光面積(㎡).
        QTest::newRow("daylighting result, row 1") << u"Panel4"_s << u"採光 ①の採光面積(㎡)"_s;
        QTest::newRow("smoke result, row 10") << u"Panel36"_s << u"排煙 ⑩の排煙面積(㎡)"_s;
        QTest::newRow("ventilation sum") << u"Panel26"_s << u"換気 換気面積∑(㎡)"_s;
        QTest::newRow("ventilation verdict") << u"Panel2"_s << u"換気の判定"_s;
        QTest::newRow("fitting list") << u"StringGrid1"_s << u"建具リスト"_s;
        QTest::newRow("log") << u"Memo1"_s << u"計算確認"_s;
    }
    void names()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        WindowRun run(SampleCatalogue());
        // Looked up as plain QWidget because the table mixes edits, combo boxes, panels, a grid
        // and a memo.
        QWidget *widget = Control<QWidget>(run.window(), control);
        QCOMPARE(Spoken(widget, QAccessible::Name), name);
    }

    // These buttons share the name クリア, so the description is what tells a listener which part
    // gets emptied.
    void clearButtonsSayWhatTheyClear_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("description");
        QTest::newRow("daylighting") << u"Button8"_s << u"採光算定の入力と結果を消します"_s;
        QTest::newRow("ventilation") << u"Button12"_s << u"換気算定の入力と結果を消します"_s;
        QTest::newRow("smoke exhaust") << u"Button15"_s << u"排煙算定の入力と結果を消します"_s;
        QTest::newRow("fitting list") << u"Button5"_s << u"建具リストのすべての欄を消します"_s;
        QTest::newRow("log") << u"Button6"_s << u"計算確認の内容を消します"_s;
    }
    void clearButtonsSayWhatTheyClear()
    {
        QFETCH(QString, button);
        QFETCH(QString, description);
        WindowRun run(SampleCatalogue());
        QWidget *widget = Control<QWidget>(run.window(), button);
        QCOMPARE(Spoken(widget, QAccessible::Name), u"クリア"_s);
        QCOMPARE(Spoken(widget, QAccessible::Description), description);
    }

    // No input is left without a name, and no two share one.
    void everyInputHasAName()
    {
        WindowRun run(SampleCatalogue());
        QStringList names;
        int inputs = 0;
        for (QWidget *widget : run.window().findChildren<QWidget *>()) {
            // A line edit directly inside a combo box is left out, since the combo box already
            // stands for that input and would otherwise be counted twice.
            const bool input = qobject_cast<QComboBox *>(widget) || qobject_cast<QCheckBox *>(widget)
                || qobject_cast<QRadioButton *>(widget) || qobject_cast<QAbstractItemView *>(widget)
                || qobject_cast<QPlainTextEdit *>(widget)
                || (qobject_cast<QLineEdit *>(widget) && !qobject_cast<QComboBox *>(widget->parentWidget()));
            // Widgets without an object name are passed over, as are direct children of an item
            // view. A new input therefore needs an object name to be covered by this test.
            if (!input || widget->objectName().isEmpty() || qobject_cast<QAbstractItemView *>(widget->parentWidget()))
                continue;
            ++inputs;
            const QString name = Spoken(widget, QAccessible::Name);
            QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName()));
            // Radio buttons must have a name, but two of them may read alike, so they stay out of
            // the uniqueness check.
            if (!qobject_cast<QRadioButton *>(widget))
                names.append(name);
        }
        // Without a lower bound the test would pass when the search found nothing. Radio buttons
        // count here too.
        QVERIFY2(inputs >= 104, qPrintable(QString::number(inputs)));
        // The set drops repeats, so two inputs with the same name make it one smaller than the
        // list.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    // Compares pointers, so a caption must point at that very field and not at one that merely
    // reads the same.
    void captionsAreBuddies()
    {
        WindowRun run(SampleCatalogue());
        QCOMPARE(Control<QLabel>(run.window(), u"Label5"_s)->buddy(), Control<QWidget>(run.window(), u"Edit2"_s));
        QCOMPARE(Control<QLabel>(run.window(), u"Label1"_s)->buddy(), Control<QWidget>(run.window(), u"Edit1"_s));
        QCOMPARE(Control<QLabel>(run.window(), u"Label12"_s)->buddy(), Control<QWidget>(run.window(), u"Memo1"_s));
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
