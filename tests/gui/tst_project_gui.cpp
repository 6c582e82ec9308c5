// 新規作成, Ａ　Ｃ, 開く, 上書き保存, 名前を付けて保存 and レポート through the window.
#include "gui_fixture.h"

#include "app/widgets/pick_box.h"
#include "checks/daylight_check.h"
#include "fittings/fitting_list.h"
#include "platform/prompter.h"
#include "platform/text_codec.h"
#include "project/combo_rules.h"
#include "project/project_file.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

const QString kFilter = QStringLiteral("Sorami(*.srm)|*.srm");

QString Box(int n)
{
    return QStringLiteral("ComboBox") + QString::number(n);
}

TPickBox *PickBox(const QWidget &w, int n)
{
    return Control<TPickBox>(w, Box(n));
}

// A document with something in every kind of control, including a typed
// symbol without a pick, a ticked fire-use box and a spec box with the
// text 一般 but no selection.
void FillDocument(const QWidget &w)
{
    SetText(w, QStringLiteral("Edit1"), QStringLiteral("ビル"));
    SetText(w, QStringLiteral("Edit63"), QStringLiteral("居間"));
    SetText(w, QStringLiteral("Edit2"), QStringLiteral("24.5"));
    ChooseRadio(w, QStringLiteral("RadioGroup1"), 1);
    ChooseRadio(w, QStringLiteral("RadioGroup2"), 2);
    Pick(w, Box(1), 0);
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("2"));
    SetText(w, QStringLiteral("Edit4"), QStringLiteral("3"));
    // Row 2 takes no part: its spec box is emptied, then 一般 is typed.
    Click(w, QStringLiteral("Button7"));
    TypeInto(w, Box(4), QStringLiteral("一般"));
    TypeInto(w, Box(7), QStringLiteral("typed"));
    QTest::mouseClick(Control<QCheckBox>(w, QStringLiteral("CheckBox4")), Qt::LeftButton);
    QTest::mouseClick(Control<QCheckBox>(w, QStringLiteral("CheckBox2")), Qt::LeftButton);
    QTest::mouseClick(Control<QCheckBox>(w, QStringLiteral("CheckBox14")), Qt::LeftButton);
    Pick(w, Box(22), 3);
    TypeInto(w, Box(30), QStringLiteral("V"));
    SetText(w, QStringLiteral("Edit42"), QStringLiteral("4"));
    Pick(w, Box(40), 5);
    SetText(w, QStringLiteral("Edit52"), QStringLiteral("0.6"));
    SetText(w, QStringLiteral("Edit62"), QStringLiteral("2"));
    Click(w, QStringLiteral("Button2"));
    Click(w, QStringLiteral("Button13"));
    EditGridCell(w, 3, 4, QStringLiteral("0.7"));
}

class TPromptList final : public Prompter
{
public:
    QStringList texts;
    void Inform(const QString &text) override { texts.append(text); }
};

} // namespace

class TestProjectGui : public QObject
{
    Q_OBJECT

private slots:
    void newAndClearAll();
    void saveAndOpenKeepEveryField();
    void savedWorkedExampleIsTheCoreWritersFile();
    void saveAsksForANameUntilOneIsGiven();
    void newThenSaveKeepsTheOpenedFile();
    void cancelledOpenOnlySelectsTheFirstTab();
    void failedOpenLeavesTheWindowAsItWas_data();
    void failedOpenLeavesTheWindowAsItWas();
    void textExportKeepsTheProjectName();
    void report();
};

void TestProjectGui::newAndClearAll()
{
    for (const bool isNew : {false, true}) {
        WindowRun run(SampleCatalogue());
        const QWidget &w = run.window();
        FillDocument(w);
        Click(w, QStringLiteral("Button9"));
        const QString log = Control<QPlainTextEdit>(w, QStringLiteral("Memo1"))->toPlainText();
        QVERIFY(!log.isEmpty());
        // Neither the room nor the log is kept.
        run.platform().askToSaveAnswers = {TSaveAnswer::DontSave, TSaveAnswer::DontSave};
        if (isNew)
            Trigger(w, QStringLiteral("NewAction"));
        else
            Click(w, QStringLiteral("Button10"));
        const TRoomProject doc = run.window().ReadDocument();
        QCOMPARE(doc.buildingName, QString());
        QCOMPARE(doc.floorAreaText, QString());
        QCOMPARE(doc.zoningIndex, isNew ? 0 : 1);
        QCOMPARE(doc.ratioIndex, isNew ? 1 : 2);
        QVERIFY(doc.selectVentilation);
        QVERIFY(doc.fireRoom);
        // Picked boxes lose pick and text; typed texts without a pick stay.
        QCOMPARE(PickBox(w, 1)->selection(), -1);
        QCOMPARE(PickBox(w, 1)->text(), QString());
        QCOMPARE(PickBox(w, 7)->text(), QStringLiteral("typed"));
        QCOMPARE(PickBox(w, 22)->text(), QString());
        QCOMPARE(PickBox(w, 30)->text(), QStringLiteral("V"));
        QCOMPARE(PickBox(w, 40)->selection(), -1);
        for (int k = 1; k <= 10; ++k) {
            QCOMPARE(PickBox(w, 2 * k)->selection(), 0);
            QCOMPARE(PickBox(w, 2 * k)->text(), QStringLiteral("一般"));
        }
        QCOMPARE(doc.smokeVerdictText, QStringLiteral("必要排煙面積(㎡)=床面積(㎡)×割合<>排煙面積∑→判定"));
        QCOMPARE(doc.ventRows[9].quantityText, QString());
        QCOMPARE(doc.fittings.rows.at(2).openingRatio, QStringLiteral("0.7"));
        QCOMPARE(Control<QPlainTextEdit>(w, QStringLiteral("Memo1"))->toPlainText(), isNew ? QString() : log);
    }
}

void TestProjectGui::saveAndOpenKeepEveryField()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    FillDocument(w);
    const TRoomProject saved = run.window().ReadDocument();
    QCOMPARE(saved.daylightRows[1].specIndex, -1);
    QCOMPARE(saved.daylightRows[1].specText, QStringLiteral("一般"));

    const QString path = run.path(QStringLiteral("room.srm"));
    run.platform().saveAnswers.append(path);
    Trigger(w, QStringLiteral("SaveAsAction"));
    QCOMPARE(run.platform().saveRequests.last().fileName, QStringLiteral("*.srm"));
    QCOMPARE(run.platform().saveRequests.last().filter, kFilter);
    QCOMPARE(run.window().projectFileName(), path);
    const QList<QByteArray> lines = ReadAll(path).split('\n');
    QCOMPARE(lines.size(), 203); // 202 lines, each ending in CR LF
    QCOMPARE(lines.first(), QByteArrayLiteral("7\r"));
    // 居間's row ④ symbol box: no selection and its typed text.
    QCOMPARE(lines.at(7 + 33 + 12), QByteArrayLiteral("-1\r"));
    QCOMPARE(lines.at(7 + 33 + 13), QByteArrayLiteral("typed\r"));

    Trigger(w, QStringLiteral("NewAction"));
    Click(w, QStringLiteral("Button5"));
    ShowPage(w, 2);
    // The emptied list is not kept in a project.
    run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    run.platform().openAnswers.append(path);
    Trigger(w, QStringLiteral("OpenAction"));
    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(run.platform().openRequests.last().fileName, QString());
    QCOMPARE(run.platform().openRequests.last().filter, kFilter);
    QCOMPARE(Control<QTabWidget>(w, QStringLiteral("PageControl1"))->currentIndex(), 0);
    const TRoomProject opened = run.window().ReadDocument();
    QCOMPARE(opened.daylightRows, saved.daylightRows);
    QCOMPARE(opened.ventRows, saved.ventRows);
    QCOMPARE(opened.smokeRows, saved.smokeRows);
    QCOMPARE(opened.fittings.rows, saved.fittings.rows);
    QVERIFY(opened == saved);
    QVERIFY(Control<QCheckBox>(w, QStringLiteral("CheckBox14"))->isChecked());
    QCOMPARE(PickBox(w, 4)->selection(), -1);
    QCOMPARE(PickBox(w, 4)->text(), QStringLiteral("一般"));
    // The opened rows are the catalogue now.
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))),
             QByteArrayLiteral("W1,1.8,1.69,1\r\nW2,0.9,1.2,1\r\nW3,1.1,1.69,0.7\r\nD1,2,0.8,0.5\r\nT1,0.6,0.6,1\r\n"
                               "AW1,2,2.6,0.5\r\n"));
    QCOMPARE(run.window().projectFileName(), path);
}

// The daylighting worked example entered into the window and saved gives
// the very bytes the core writer makes of the same document built without
// the window: every control is bound to its field and line.
void TestProjectGui::savedWorkedExampleIsTheCoreWritersFile()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    SetText(w, QStringLiteral("Edit1"), QStringLiteral("見本邸"));
    SetText(w, QStringLiteral("Edit63"), QStringLiteral("洋室1"));
    SetText(w, QStringLiteral("Edit2"), QStringLiteral("12.5"));
    Pick(w, Box(1), 0);
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("2.5"));
    SetText(w, QStringLiteral("Edit4"), QStringLiteral("3.2"));
    SetText(w, QStringLiteral("Edit5"), QStringLiteral("1"));
    Pick(w, Box(3), 1);
    SetText(w, QStringLiteral("Edit6"), QStringLiteral("1"));
    SetText(w, QStringLiteral("Edit7"), QStringLiteral("4"));
    Pick(w, Box(4), 1);
    QTest::mouseClick(Control<QCheckBox>(w, QStringLiteral("CheckBox5")), Qt::LeftButton);
    SetText(w, QStringLiteral("Edit8"), QStringLiteral("2"));
    Pick(w, Box(5), 4);
    SetText(w, QStringLiteral("Edit9"), QStringLiteral("0.5"));
    SetText(w, QStringLiteral("Edit10"), QStringLiteral("1"));
    Pick(w, Box(6), 2);
    Click(w, QStringLiteral("Button7"));
    const QString path = run.path(QStringLiteral("worked.srm"));
    run.platform().saveAnswers.append(path);
    Trigger(w, QStringLiteral("SaveAsAction"));

    TRoomProject doc = StartupProject();
    FillFromCatalogueLines(doc.fittings, SplitLines(DecodeTextFile(SampleCatalogue())));
    doc.buildingName = QStringLiteral("見本邸");
    doc.roomName = QStringLiteral("洋室1");
    doc.floorAreaText = QStringLiteral("12.5");
    const QStringList &picks = doc.fittings.pickList;
    const QStringList specs = SpecItems();
    const struct
    {
        int pick;
        const char *d, *h, *quantity;
        int spec;
        bool road;
    } rows[] = {{0, "2.5", "3.2", "1", 0, false}, {1, "1", "4", "2", 1, true}, {4, "0.5", "1", "", 2, false}};
    for (int k = 0; k < 3; ++k) {
        TDaylightInputRow &row = doc.daylightRows[k];
        SelectPosition(row.fittingIndex, row.symbol, rows[k].pick, picks);
        row.horizontalDistanceText = QLatin1String(rows[k].d);
        row.verticalDistanceText = QLatin1String(rows[k].h);
        row.quantityText = QLatin1String(rows[k].quantity);
        SelectPosition(row.specIndex, row.specText, rows[k].spec, specs);
        row.roadFacing = rows[k].road;
    }
    TDaylightCalc calc;
    TPromptList prompts;
    CalculateDaylight(doc, calc, prompts);
    QCOMPARE(doc.daylightRows[2].quantityText, QStringLiteral("1"));
    QCOMPARE(doc.daylightVerdictText, QStringLiteral("必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"));

    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(ReadAll(path), ProjectFileBytes(doc));
}

void TestProjectGui::saveAsksForANameUntilOneIsGiven()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    // Before any Save As: 上書き保存 asks; cancelling writes nothing.
    run.platform().saveAnswers.append(std::nullopt);
    Trigger(w, QStringLiteral("SaveAction"));
    QCOMPARE(run.platform().saveRequests.size(), 1);
    QCOMPARE(run.window().projectFileName(), QStringLiteral("*.srm"));
    run.platform().saveAnswers.append(std::nullopt);
    Trigger(w, QStringLiteral("SaveAction"));
    QCOMPARE(run.platform().saveRequests.size(), 2);
    QCOMPARE(QDir(run.folder()).entryList(QDir::Files), QStringList{QStringLiteral("te.txt")});

    // After Open it writes to the opened file without asking ...
    const QString path = run.path(QStringLiteral("a.srm"));
    run.platform().saveAnswers.append(path);
    Trigger(w, QStringLiteral("SaveAsAction"));
    run.platform().openAnswers.append(path);
    Trigger(w, QStringLiteral("OpenAction"));
    SetText(w, QStringLiteral("Edit1"), QStringLiteral("changed"));
    Trigger(w, QStringLiteral("SaveAction"));
    QCOMPARE(run.platform().saveRequests.size(), 3);
    QVERIFY(ReadAll(path).contains("\r\nchanged\r\n"));

    // ... until a cancelled Save As puts the placeholder back.
    run.platform().saveAnswers.append(std::nullopt);
    Trigger(w, QStringLiteral("SaveAsAction"));
    run.platform().saveAnswers.append(std::nullopt);
    Trigger(w, QStringLiteral("SaveAction"));
    QCOMPARE(run.platform().saveRequests.size(), 5);
    QCOMPARE(run.platform().errors, QStringList());
}

// 新規作成 forgets the opened file: 上書き保存 asks for a name, and the room
// that was opened stays in its file.
void TestProjectGui::newThenSaveKeepsTheOpenedFile()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    FillDocument(w);
    const QString path = run.path(QStringLiteral("b.srm"));
    run.platform().saveAnswers.append(path);
    Trigger(w, QStringLiteral("SaveAsAction"));
    run.platform().openAnswers.append(path);
    Trigger(w, QStringLiteral("OpenAction"));
    const QByteArray opened = ReadAll(path);
    Trigger(w, QStringLiteral("NewAction"));
    const QString next = run.path(QStringLiteral("c.srm"));
    run.platform().saveAnswers.append(next);
    Trigger(w, QStringLiteral("SaveAction"));
    QCOMPARE(run.platform().saveRequests.size(), 2);
    QCOMPARE(ReadAll(path), opened);
    QVERIFY(opened.contains("\r\n24.5\r\n"));
    QVERIFY(!ReadAll(next).contains("\r\n24.5\r\n"));
    QVERIFY(ReadAll(next).startsWith("7\r\nW1,1.8,1.69,1\r\n"));
}

void TestProjectGui::cancelledOpenOnlySelectsTheFirstTab()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    FillDocument(w);
    const TRoomProject before = run.window().ReadDocument();
    ShowPage(w, 1);
    // Not kept before the dialog, which is then cancelled.
    run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    run.platform().openAnswers.append(std::nullopt);
    Trigger(w, QStringLiteral("OpenAction"));
    QCOMPARE(Control<QTabWidget>(w, QStringLiteral("PageControl1"))->currentIndex(), 0);
    QVERIFY(run.window().ReadDocument() == before);
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), SampleCatalogue());
    QCOMPARE(run.window().projectFileName(), QString());
}

void TestProjectGui::failedOpenLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QByteArray>("file"); // nothing: no such file
    QTest::addColumn<QString>("message");
    QByteArray badInteger = QByteArrayLiteral("2\r\nW1,1,1,1\r\nb\r\nr\r\n12\r\n");
    badInteger += QByteArrayLiteral("1\r\n").repeated(30) + QByteArrayLiteral("abc\r\n");
    QTest::newRow("integer line") << badInteger << QStringLiteral("''abc'' は整数ではありません.");
    QTest::newRow("short fitting row") << QByteArrayLiteral("3\r\nW1,1,1,1\r\nW2,1\r\n")
                                       << QStringLiteral("リストのインデックスが範囲を超えています (2)");
    QTest::newRow("more rows promised than there are")
        << QByteArrayLiteral("9999\r\nW1,1,1,1\r\n") << QStringLiteral("リストのインデックスが範囲を超えています (0)");
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("ファイル ");
}

void TestProjectGui::failedOpenLeavesTheWindowAsItWas()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    FillDocument(w);
    const QString good = run.path(QStringLiteral("good.srm"));
    run.platform().saveAnswers.append(good);
    Trigger(w, QStringLiteral("SaveAsAction"));
    SetText(w, QStringLiteral("Edit1"), QStringLiteral("after save"));
    const TRoomProject before = run.window().ReadDocument();
    const QString log = Control<QPlainTextEdit>(w, QStringLiteral("Memo1"))->toPlainText();

    const QString bad = run.path(QStringLiteral("bad.srm"));
    if (!file.isEmpty())
        WriteBytes(bad, file);
    run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    run.platform().openAnswers.append(bad);
    Trigger(w, QStringLiteral("OpenAction"));
    QCOMPARE(run.platform().errors.size(), 1);
    QVERIFY2(run.platform().errors.first().startsWith(message), qPrintable(run.platform().errors.first()));
    QVERIFY(run.window().ReadDocument() == before);
    QCOMPARE(Control<QPlainTextEdit>(w, QStringLiteral("Memo1"))->toPlainText(), log);
    QCOMPARE(ReadAll(run.path(QStringLiteral("te.txt"))), SampleCatalogue());
    QCOMPARE(run.window().projectFileName(), good);
}

void TestProjectGui::textExportKeepsTheProjectName()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    const QString path = run.path(QStringLiteral("c.srm"));
    run.platform().saveAnswers.append(path);
    Trigger(w, QStringLiteral("SaveAsAction"));
    run.platform().saveAnswers.append(run.path(QStringLiteral("log.txt")));
    Trigger(w, QStringLiteral("TxAction"));
    QCOMPARE(run.platform().saveRequests.last().fileName, QStringLiteral("*.txt"));
    QCOMPARE(run.platform().saveRequests.last().filter, QStringLiteral("テキスト(*.txt)|*.txt"));
    QCOMPARE(run.window().projectFileName(), path);
    const QByteArray project = ReadAll(path);
    Trigger(w, QStringLiteral("SaveAction"));
    QCOMPARE(ReadAll(path), project);
    QCOMPARE(run.platform().saveRequests.size(), 2);
}

void TestProjectGui::report()
{
    WindowRun run(SampleCatalogue());
    Trigger(run.window(), QStringLiteral("RpAction"));
    QCOMPARE(run.platform().report.setupDialogs, 1);

    // To a plain-text file: the date line carries the version text.
    ReportSetup toFile;
    toFile.destination = ReportDestination::File;
    toFile.fileFormat = ReportFileFormat::PlainText;
    toFile.filePath = run.path(QStringLiteral("report.txt"));
    run.platform().report.setup = toFile;
    Trigger(run.window(), QStringLiteral("RpAction"));
    QCOMPARE(run.platform().report.errors, QStringList());
    QVERIFY(ReadAll(toFile.filePath).contains("Soramiplus0.06"));
}

QTEST_MAIN(TestProjectGui)
#include "tst_project_gui.moc"
