// Qt's standard dialogs and buttons speak Japanese under every locale once
// the program has loaded Qt's Japanese texts; the window's own texts stay.
#include "gui_fixture.h"

#include "app/system/qt_translations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace sorami;
using namespace sorami::test;

class TestDialogLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void standardButtons_data();
    void standardButtons();
    void fileDialogButtons_data();
    void fileDialogButtons();
    void questionsOfQt();
    void windowTextsStay();
};

void TestDialogLanguage::initTestCase()
{
    // Qt itself loads no translation for any locale: the English text here
    // shows that what follows is the program's doing.
    const QDialogButtonBox before(QDialogButtonBox::Cancel);
    QCOMPARE(before.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QVERIFY(InstallQtJapanese(*QCoreApplication::instance()));
}

void TestDialogLanguage::standardButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("キャンセル");
    QTest::newRow("Yes") << int(QDialogButtonBox::Yes) << QStringLiteral("はい(&Y)");
    QTest::newRow("No") << int(QDialogButtonBox::No) << QStringLiteral("いいえ(&N)");
    QTest::newRow("Save") << int(QDialogButtonBox::Save) << QStringLiteral("保存");
    QTest::newRow("Open") << int(QDialogButtonBox::Open) << QStringLiteral("開く");
    QTest::newRow("Close") << int(QDialogButtonBox::Close) << QStringLiteral("閉じる");
}

void TestDialogLanguage::standardButtons()
{
    QFETCH(int, button);
    QFETCH(QString, text);
    const auto which = static_cast<QDialogButtonBox::StandardButton>(button);
    const QDialogButtonBox box(which);
    QCOMPARE(box.button(which)->text(), text);
    // A message box asks with the same buttons.
    QMessageBox message(QMessageBox::Question, QStringLiteral("Sorami"), QStringLiteral("?"),
                        static_cast<QMessageBox::StandardButton>(button));
    QCOMPARE(message.button(static_cast<QMessageBox::StandardButton>(button))->text(), text);
}

void TestDialogLanguage::fileDialogButtons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("accept");
    QTest::newRow("open") << int(QFileDialog::AcceptOpen) << QStringLiteral("開く(&O)");
    QTest::newRow("save") << int(QFileDialog::AcceptSave) << QStringLiteral("保存(&S)");
}

void TestDialogLanguage::fileDialogButtons()
{
    QFETCH(int, mode);
    QFETCH(QString, accept);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(static_cast<QFileDialog::AcceptMode>(mode));
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    QStringList texts;
    for (const QAbstractButton *button : buttons->buttons())
        texts.append(button->text());
    texts.sort();
    QStringList expected = {accept, QStringLiteral("キャンセル")};
    expected.sort();
    QCOMPARE(texts, expected);
}

void TestDialogLanguage::questionsOfQt()
{
    // The question a save dialog asks before replacing a file.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
             QStringLiteral("%1 は既に存在します。\n置き換えますか?"));
}

void TestDialogLanguage::windowTextsStay()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Sorami 0.06"));
    QCOMPARE(Control<QToolButton>(w, QStringLiteral("ToolButton1"))->text(), QStringLiteral("ファイル(&F)"));
    QCOMPARE(Control<QPushButton>(w, QStringLiteral("Button7"))->text(), QStringLiteral("計　算"));
    QCOMPARE(Control<QAction>(w, QStringLiteral("NewAction"))->text(), QStringLiteral("新規作成(&N)"));
}

QTEST_MAIN(TestDialogLanguage)
#include "tst_dialog_language.moc"
