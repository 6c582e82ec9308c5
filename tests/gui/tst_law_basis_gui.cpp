// The two bases of calculation in the window: 計算基準 and its items, the
// choice kept in the user's settings, the title; 計　算 and 決　定 in the law
// basis; the status line that notices in the classic basis where the law
// basis would decide otherwise.
#include "gui_fixture.h"

#include "app/widgets/control_kit.h"
#include "app/widgets/pick_box.h"
#include "app/window/control_names.h"
#include "app/window/result_panels.h"
#include "app/window/status_line.h"
#include "checks/daylight_check.h"
#include "checks/smoke_check.h"
#include "checks/vent_check.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace sorami;
using namespace sorami::test;

namespace {

const QString kLawTitle = QStringLiteral("Sorami 0.06 ［法令の規定どおり］");
const QString kRoomNotice = QStringLiteral("※ 法令の規定どおりでは ＮＧ（必要 3 ㎡ ＞ 合計 2.1 ㎡）：縁側・天窓の倍率は制限の後に乗じる"
                                           "（令第20条第2項）、割合 1/7 を端数なしで計算（令第19条第3項）");

void ChooseBasis(const QWidget &w, TBasis basis)
{
    Trigger(w, basis == TBasis::Law ? QStringLiteral("LawBasisAction") : QStringLiteral("ClassicBasisAction"));
}

QLabel *StatusLine(const QWidget &w)
{
    return Control<QLabel>(w, QStringLiteral("StatusLine1"));
}


// The fitting of the room where the bases differ.
QByteArray VerandaCatalogue()
{
    return QByteArrayLiteral("E1,1.5,2.0,1\r\n");
}

// 21 ㎡, 工業系 (準工業), 1/7, one 縁側 row: the fitting 1.5 × 2.0, d 6, h 25,
// not road-facing. Classic ＯＫ, law ＮＧ.
void EnterVerandaRoom(const QWidget &w)
{
    SetText(w, QStringLiteral("Edit2"), QStringLiteral("21"));
    ChooseRadio(w, QStringLiteral("RadioGroup1"), 1);
    ChooseRadio(w, QStringLiteral("RadioGroup2"), 1);
    Pick(w, QStringLiteral("ComboBox1"), 0);
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("6"));
    SetText(w, QStringLiteral("Edit4"), QStringLiteral("25"));
    Pick(w, QStringLiteral("ComboBox2"), 1);
}

// The document with every result, sum and verdict panel emptied: what the
// user entered and the boxes show.
TRoomProject InputsOf(TRoomProject doc)
{
    for (auto &row : doc.daylightRows)
        row.resultText.clear();
    for (auto &row : doc.ventRows)
        row.resultText.clear();
    for (auto &row : doc.smokeRows)
        row.resultText.clear();
    for (QString *panel : {&doc.daylightVerdictText, &doc.daylightSumText, &doc.ventVerdictText, &doc.ventSumText,
                           &doc.smokeVerdictText, &doc.smokeSumText})
        panel->clear();
    return doc;
}

TRoomProject InputsOf(const TForm1 &w)
{
    return InputsOf(w.ReadDocument());
}

// Every result, sum and verdict panel's text, tab by tab.
QStringList PanelTexts(const TRoomProject &doc)
{
    QStringList texts;
    for (const auto &row : doc.daylightRows)
        texts.append(row.resultText);
    texts << doc.daylightSumText << doc.daylightVerdictText;
    for (const auto &row : doc.ventRows)
        texts.append(row.resultText);
    texts << doc.ventSumText << doc.ventVerdictText;
    for (const auto &row : doc.smokeRows)
        texts.append(row.resultText);
    texts << doc.smokeSumText << doc.smokeVerdictText;
    return texts;
}

// A room with inputs on every tab and a stale text in every panel.
TRoomProject StaleRoom(const QString &smokeVerdict)
{
    TRoomProject doc = StartupProject();
    doc.floorAreaText = QStringLiteral("21");
    doc.fireRoom = true;
    for (int k = 0; k < kTabRows; ++k) {
        const QString n = QString::number(k + 1);
        doc.daylightRows[k].horizontalDistanceText = n;
        doc.daylightRows[k].quantityText = n;
        doc.daylightRows[k].roadFacing = k % 2 == 0;
        doc.daylightRows[k].resultText = u"採光 " + n;
        doc.ventRows[k].quantityText = n;
        doc.ventRows[k].resultText = u"換気 " + n;
        doc.smokeRows[k].effectiveHeightText = n;
        doc.smokeRows[k].resultText = u"排煙 " + n;
    }
    doc.daylightSumText = QStringLiteral("採光 ∑");
    doc.daylightVerdictText = QStringLiteral("採光 → ＯＫ");
    doc.ventSumText = QStringLiteral("換気 ∑");
    doc.ventVerdictText = QStringLiteral("換気 → ＮＧ");
    doc.smokeSumText = QStringLiteral("排煙 ∑");
    doc.smokeVerdictText = smokeVerdict;
    return doc;
}

QString Spoken(QWidget *widget, QAccessible::Text what)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(what) : QString();
}

} // namespace

class TestLawBasisGui : public QObject
{
    Q_OBJECT

private slots:
    void basisButtonAndItems();
    void choiceIsKeptForTheNextStart();
    void unwritableSettingsSaySo();
    void titleShowsTheLawBasis_data();
    void titleShowsTheLawBasis();
    void workedExampleInTheLawBasisChangesNoInput();
    void commitInTheLawBasisAppendsTheLawRecord();
    void lawBasisWritesWhyItCannotJudge_data();
    void lawBasisWritesWhyItCannotJudge();
    void classicNoticeWhereTheLawBasisDecidesOtherwise();
    void noticeReadsTheInputsBeforeTheClassicWrites();
    void noticeFollowsTheTabAndTheBasis();
    void changeOfBasisClearsEveryResultPanel_data();
    void changeOfBasisClearsEveryResultPanel();
    void failedClassicCalculationKeepsItsNotice();
    void openShowsTheNoticeOfTheOpenedInputs();
    void longNoticeStaysWithinTheLine_data();
    void longNoticeStaysWithinTheLine();
};

void TestLawBasisGui::basisButtonAndItems()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    auto *button = Control<QToolButton>(w, QStringLiteral("ToolButton3"));
    QCOMPARE(button->text(), QStringLiteral("計算基準(&K)"));
    QCOMPARE(button->geometry(), QRect(110, 0, 55, 21));
    QCOMPARE(button->parentWidget()->objectName(), QStringLiteral("ToolBar1"));
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    auto *classic = Control<QAction>(w, QStringLiteral("ClassicBasisAction"));
    auto *law = Control<QAction>(w, QStringLiteral("LawBasisAction"));
    QCOMPARE(button->menu()->actions(), (QList<QAction *>{classic, law}));
    QVERIFY(classic->isCheckable() && law->isCheckable());
    QVERIFY(classic->actionGroup() && classic->actionGroup() == law->actionGroup());
    QVERIFY(classic->actionGroup()->isExclusive());
    // Nothing kept yet: the classic basis.
    QVERIFY(classic->isChecked() && !law->isChecked());
    QCOMPARE(run.window().basis(), TBasis::Classic);

    ChooseBasis(w, TBasis::Law);
    QVERIFY(law->isChecked() && !classic->isChecked());
    QCOMPARE(run.window().basis(), TBasis::Law);
    // Choosing the checked item again keeps it.
    ChooseBasis(w, TBasis::Law);
    QVERIFY(law->isChecked() && !classic->isChecked());
    ChooseBasis(w, TBasis::Classic);
    QVERIFY(classic->isChecked() && !law->isChecked());
    QCOMPARE(run.window().basis(), TBasis::Classic);
    QCOMPARE(run.platform().errors, QStringList());
}

void TestLawBasisGui::choiceIsKeptForTheNextStart()
{
    WindowRun run(SampleCatalogue());
    const QString settings = run.settingsHome() + QStringLiteral("/sorami/sorami.conf");
    QVERIFY(!QFile::exists(settings));
    ChooseBasis(run.window(), TBasis::Law);
    QVERIFY(QFile::exists(settings));
    QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("calculation/basis")).toString(),
             QStringLiteral("law"));

    run.restartWindow();
    QCOMPARE(run.window().basis(), TBasis::Law);
    QVERIFY(Control<QAction>(run.window(), QStringLiteral("LawBasisAction"))->isChecked());
    QCOMPARE(run.window().windowTitle(), kLawTitle);

    ChooseBasis(run.window(), TBasis::Classic);
    run.restartWindow();
    QCOMPARE(run.window().basis(), TBasis::Classic);
    QVERIFY(Control<QAction>(run.window(), QStringLiteral("ClassicBasisAction"))->isChecked());
    QCOMPARE(run.window().windowTitle(), QStringLiteral("Sorami 0.06"));

    // What the program cannot read is the classic basis.
    QSettings(settings, QSettings::IniFormat).setValue(QStringLiteral("calculation/basis"), QStringLiteral("Law"));
    run.restartWindow();
    QCOMPARE(run.window().basis(), TBasis::Classic);
    QCOMPARE(run.platform().errors, QStringList());
}

void TestLawBasisGui::unwritableSettingsSaySo()
{
    WindowRun run(SampleCatalogue());
    // A file where the settings folder should be.
    WriteBytes(run.settingsHome() + QStringLiteral("/sorami"), QByteArrayLiteral("x"));
    ChooseBasis(run.window(), TBasis::Law);
    QCOMPARE(run.platform().errors.size(), 1);
    QVERIFY2(run.platform().errors.at(0).startsWith(QStringLiteral("計算基準を設定ファイル ")),
             qPrintable(run.platform().errors.at(0)));
    // The choice holds for this session all the same.
    QCOMPARE(run.window().basis(), TBasis::Law);
    QCOMPARE(run.window().windowTitle(), kLawTitle);
}

void TestLawBasisGui::titleShowsTheLawBasis_data()
{
    QTest::addColumn<bool>("withCatalogue");
    QTest::addColumn<QString>("classicTitle");
    QTest::addColumn<QString>("lawTitle");
    QTest::newRow("started") << true << QStringLiteral("Sorami 0.06") << kLawTitle;
    // Start-up stopped before the version: the designed title.
    QTest::newRow("te.txt missing") << false << QStringLiteral("Sorami") << QStringLiteral("Sorami ［法令の規定どおり］");
}

void TestLawBasisGui::titleShowsTheLawBasis()
{
    QFETCH(bool, withCatalogue);
    QFETCH(QString, classicTitle);
    QFETCH(QString, lawTitle);
    WindowRun run(withCatalogue ? std::optional<QByteArray>(SampleCatalogue()) : std::nullopt);
    run.platform().errors.clear();
    QCOMPARE(run.window().windowTitle(), classicTitle);
    ChooseBasis(run.window(), TBasis::Law);
    QCOMPARE(run.window().windowTitle(), lawTitle);
    run.restartWindow();
    run.platform().errors.clear();
    QCOMPARE(run.window().windowTitle(), lawTitle);
    ChooseBasis(run.window(), TBasis::Classic);
    QCOMPARE(run.window().windowTitle(), classicTitle);
}

void TestLawBasisGui::workedExampleInTheLawBasisChangesNoInput()
{
    WindowRun run(SampleCatalogue());
    const TForm1 &w = run.window();
    ChooseBasis(w, TBasis::Law);
    EnterDaylightExample(w);
    const TRoomProject before = InputsOf(w);
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(run.platform().informations, QStringList());
    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(PanelText(w, QStringLiteral("Panel4")), QStringLiteral("9.12"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel6")), QStringLiteral("1.51"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel7")), QStringLiteral("1.08"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel8")), QString());
    QCOMPARE(PanelText(w, QStringLiteral("Panel15")), QStringLiteral("11.71"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")),
             QStringLiteral("必要採光面積=12.5×1/7=1.79㎡≦採光面積∑=11.71 ㎡ → ＯＫ"));
    // No "1" in row 3's empty quantity, no spec box of rows 4 to 10 emptied.
    QCOMPARE(Control<QLineEdit>(w, QStringLiteral("Edit11"))->text(), QString());
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox8"))->text(), QStringLiteral("一般"));
    QCOMPARE(InputsOf(w), before);
    // The law basis notices nothing of itself.
    QCOMPARE(StatusLine(w)->text(), QString());

    // The other tabs alike: no "1" filled in.
    Click(w, QStringLiteral("Button16"));
    const TRoomProject handedOver = InputsOf(w);
    Click(w, QStringLiteral("Button2"));
    Click(w, QStringLiteral("Button13"));
    QCOMPARE(InputsOf(w), handedOver);
    QCOMPARE(PanelText(w, QStringLiteral("Panel18")), QStringLiteral("0.36"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel26")), QStringLiteral("5.56"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel37")), QStringLiteral("3.63"));
    QCOMPARE(run.platform().informations, QStringList());
}

void TestLawBasisGui::commitInTheLawBasisAppendsTheLawRecord()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    ChooseBasis(w, TBasis::Law);
    // Before any calculation there is nothing to record.
    Click(w, QStringLiteral("Button9"));
    QCOMPARE(MemoLines(w), QStringList{QString()});
    QCOMPARE(run.platform().informations, QStringList{QStringLiteral("計　算 を先に押してください")});

    EnterDaylightExample(w);
    Click(w, QStringLiteral("Button7"));
    Click(w, QStringLiteral("Button9"));
    const QStringList lines = MemoLines(w);
    QCOMPARE(lines.value(0), QStringLiteral("建物名：Bldg"));
    QCOMPARE(lines.value(1), QStringLiteral("○採光算定（部屋名：洋室1）［法令の規定どおり］"));
    QVERIFY2(lines.contains(QStringLiteral("0.9×1.2×0.7×2=1.51(㎡)…W2×2[(1/4×6-1.4)=0.1→1×0.7=0.7]縁側")),
             qPrintable(lines.join(u'\n')));
    QVERIFY(lines.contains(QStringLiteral("採光面積∑=11.71㎡")));
    QVERIFY(lines.contains(QStringLiteral("必要採光面積=12.5×1/7=1.79㎡≦採光面積∑=11.71 ㎡ → ＯＫ")));

    // Back in the classic basis 決　定 waits for a 計　算 in it, then writes
    // the classic record.
    ChooseBasis(w, TBasis::Classic);
    Click(w, QStringLiteral("Button6"));
    Click(w, QStringLiteral("Button9"));
    QCOMPARE(MemoLines(w), QStringList{QString()});
    Click(w, QStringLiteral("Button7"));
    Click(w, QStringLiteral("Button9"));
    QVERIFY(MemoLines(w).contains(QStringLiteral("0.9×1.2×1×2=2.16(㎡)…W2×2[(1/4×6-1.4)×0.7]縁側")));
    QVERIFY(MemoLines(w).contains(QStringLiteral("採光面積∑=12.36㎡")));
}

void TestLawBasisGui::lawBasisWritesWhyItCannotJudge_data()
{
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("daylighting") << QStringLiteral("Button7") << QStringLiteral("Panel1");
    QTest::newRow("ventilation") << QStringLiteral("Button2") << QStringLiteral("Panel2");
    QTest::newRow("smoke exhaust") << QStringLiteral("Button13") << QStringLiteral("Panel3");
}

void TestLawBasisGui::lawBasisWritesWhyItCannotJudge()
{
    QFETCH(QString, calculate);
    QFETCH(QString, verdict);
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    ChooseBasis(w, TBasis::Law);
    EnterDaylightExample(w);
    Click(w, QStringLiteral("Button16"));
    Click(w, calculate);
    QVERIFY(PanelText(w, verdict).endsWith(QStringLiteral(" ㎡ → ＯＫ")));
    // The floor area emptied: the ＯＫ of the last calculation must not stay.
    SetText(w, QStringLiteral("Edit2"), QString());
    Click(w, calculate);
    QCOMPARE(PanelText(w, verdict), QStringLiteral("判定できません（床面積が未入力）"));
    // The panel says it; no prompt.
    QCOMPARE(run.platform().informations, QStringList());
    QCOMPARE(run.platform().errors, QStringList());
}

void TestLawBasisGui::classicNoticeWhereTheLawBasisDecidesOtherwise()
{
    WindowRun run(VerandaCatalogue());
    const TForm1 &w = run.window();
    run.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&run.window()));
    QLabel *line = StatusLine(w);
    QCOMPARE(line->text(), QString());
    EnterVerandaRoom(w);
    Click(w, QStringLiteral("Button7"));
    // The classic verdict stands; the status line says what the law basis gives.
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), QStringLiteral("必要採光面積=21×0.14=2.94㎡≦採光面積∑=3 ㎡ → ＯＫ"));
    QCOMPARE(line->text(), kRoomNotice);
    QVERIFY(line->isVisible());
    // Whole, in red, within the line below the designed window.
    QCOMPARE(line->geometry(), QRect(0, 540, 815, kStatusLineHeight));
    QVERIFY2(line->heightForWidth(line->width()) <= line->height(),
             qPrintable(QString::number(line->heightForWidth(line->width()))));
    const QColor ink = line->palette().color(QPalette::WindowText);
    QVERIFY(ink.red() >= 160 && ink.green() < 40 && ink.blue() < 40);
    // What a screen reader reads.
    QCOMPARE(Spoken(line, QAccessible::Name), QStringLiteral("法令の規定どおりの判定"));
    QCOMPARE(Spoken(line, QAccessible::Description), kRoomNotice);

    // The worked example: both bases give ＯＫ, nothing to notice.
    WindowRun example(SampleCatalogue());
    EnterDaylightExample(example.window());
    Click(example.window(), QStringLiteral("Button7"));
    QCOMPARE(PanelText(example.window(), QStringLiteral("Panel15")), QStringLiteral("12.36"));
    QCOMPARE(StatusLine(example.window())->text(), QString());
    QCOMPARE(Spoken(StatusLine(example.window()), QAccessible::Description), QString());
}

void TestLawBasisGui::noticeReadsTheInputsBeforeTheClassicWrites()
{
    // Row 1 at the boundary (d 0), 縁側, road-facing. The classic basis ends
    // the list there and empties every spec box; the law basis counts the
    // row with 1.0 × 0.7, which it reads only from the box as it was.
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    SetText(w, QStringLiteral("Edit2"), QStringLiteral("14"));
    Pick(w, QStringLiteral("ComboBox1"), kW1);
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("0"));
    SetText(w, QStringLiteral("Edit4"), QStringLiteral("3"));
    Pick(w, QStringLiteral("ComboBox2"), 1);
    QTest::mouseClick(Control<QCheckBox>(w, QStringLiteral("CheckBox4")), Qt::LeftButton);
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox2"))->text(), QString());
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), QStringLiteral("必要採光面積=14×0.14=1.96㎡＞採光面積∑=0 ㎡ → ＮＧ"));
    // down(1.8 × 1.69 × 0.7) = 2.12 ≧ up(14 / 7) = 2.
    QVERIFY2(StatusLine(w)->text().startsWith(QStringLiteral("※ 法令の規定どおりでは ＯＫ（必要 2 ㎡ ≦ 合計 2.12 ㎡）：")),
             qPrintable(StatusLine(w)->text()));
}

void TestLawBasisGui::noticeFollowsTheTabAndTheBasis()
{
    WindowRun run(VerandaCatalogue());
    const QWidget &w = run.window();
    EnterVerandaRoom(w);
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);
    // Ventilation: 21 / 20 = 1.05 in both bases, one E1 at 開口率 1 gives 3.
    Click(w, QStringLiteral("Button16"));
    ShowPage(w, 1);
    QCOMPARE(StatusLine(w)->text(), QString());
    Click(w, QStringLiteral("Button2"));
    QCOMPARE(StatusLine(w)->text(), QString());
    ShowPage(w, 0);
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);

    // A change of basis shows, on each tab that showed a result, the new
    // basis's result of the inputs on screen, with its notice; no input is
    // written and nothing prompts. A tab that showed none stays as it was.
    // In the law basis the panels are the law's: nothing to notice.
    const TRoomProject inputs = InputsOf(run.window());
    ChooseBasis(w, TBasis::Law);
    QCOMPARE(StatusLine(w)->text(), QString());
    const QString lawVerdict = QStringLiteral("必要採光面積=21×1/7=3㎡＞採光面積∑=2.1 ㎡ → ＮＧ");
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), lawVerdict);
    QCOMPARE(PanelText(w, QStringLiteral("Panel4")), QStringLiteral("2.1"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel15")), QStringLiteral("2.1"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel2")), QStringLiteral("必要換気面積=21×1/20=1.05㎡≦換気面積∑=3 ㎡ → ＯＫ"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel16")), QStringLiteral("3"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel3")), SmokeVerdictStartCaption());
    QCOMPARE(PanelText(w, QStringLiteral("Panel37")), QString());
    QCOMPARE(InputsOf(run.window()), inputs);
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), lawVerdict);
    QCOMPARE(StatusLine(w)->text(), QString());
    // Row 1's quantity emptied: the classic results shown leave it empty.
    Control<QLineEdit>(w, QStringLiteral("Edit5"))->clear();
    ChooseBasis(w, TBasis::Classic);
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), QStringLiteral("必要採光面積=21×0.14=2.94㎡≦採光面積∑=3 ㎡ → ＯＫ"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel4")), QStringLiteral("3"));
    QCOMPARE(Control<QLineEdit>(w, QStringLiteral("Edit5"))->text(), QString());
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);
    QCOMPARE(run.platform().informations, QStringList());
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);

    // クリア takes the tab's notice with its results; Ａ　Ｃ every notice.
    Click(w, QStringLiteral("Button8"));
    QCOMPARE(StatusLine(w)->text(), QString());
    EnterVerandaRoom(w);
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);
    run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
    Click(w, QStringLiteral("Button10"));
    QCOMPARE(StatusLine(w)->text(), QString());
    QCOMPARE(run.platform().errors, QStringList());
}

void TestLawBasisGui::changeOfBasisClearsEveryResultPanel_data()
{
    QTest::addColumn<QString>("smokeVerdict");
    QTest::addColumn<QString>("smokeVerdictAfter");
    QTest::newRow("every panel stale") << QStringLiteral("排煙 → ＯＫ") << SmokeVerdictCaption();
    QTest::newRow("smoke verdict at its start-up form") << SmokeVerdictStartCaption() << SmokeVerdictStartCaption();
}

// Before a change of basis shows the new basis's results, every panel goes
// back to what each tab's クリア leaves there; no input changes.
void TestLawBasisGui::changeOfBasisClearsEveryResultPanel()
{
    QFETCH(QString, smokeVerdict);
    QFETCH(QString, smokeVerdictAfter);
    const TRoomProject before = StaleRoom(smokeVerdict);
    TRoomProject cleared = before;
    ClearDaylight(cleared);
    ClearVent(cleared);
    ClearSmoke(cleared);
    cleared.smokeVerdictText = smokeVerdictAfter;

    TRoomProject doc = before;
    ClearResultPanels(doc);
    QCOMPARE(PanelTexts(doc), PanelTexts(cleared));
    QVERIFY(InputsOf(doc) == InputsOf(before));
}

void TestLawBasisGui::failedClassicCalculationKeepsItsNotice()
{
    WindowRun run(VerandaCatalogue());
    const QWidget &w = run.window();
    EnterVerandaRoom(w);
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);
    // A malformed distance stops the classic calculation: the panels, the
    // records and the notice stay those of the last one that went through.
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("6x"));
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(run.platform().errors, QStringList{QStringLiteral("'6x' は浮動小数点数ではありません.")});
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), QStringLiteral("必要採光面積=21×0.14=2.94㎡≦採光面積∑=3 ㎡ → ＯＫ"));
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);
    // 決　定 records that calculation (d 6) with the law basis's notice of
    // the same snapshot, not of the failed one.
    Click(w, QStringLiteral("Button9"));
    QVERIFY2(MemoLines(w).contains(QStringLiteral("採光面積∑=3㎡")), qPrintable(MemoLines(w).join(u'\n')));
    QVERIFY2(MemoLines(w).contains(kRoomNotice), qPrintable(MemoLines(w).join(u'\n')));
}

void TestLawBasisGui::openShowsTheNoticeOfTheOpenedInputs()
{
    WindowRun run(VerandaCatalogue());
    EnterVerandaRoom(run.window());
    const QString project = run.path(QStringLiteral("veranda.srm"));
    run.platform().saveAnswers.append(project);
    Trigger(run.window(), QStringLiteral("SaveAsAction"));
    QVERIFY(QFile::exists(project));

    run.restartWindow();
    const QWidget &w = run.window();
    ShowPage(w, 1);
    run.platform().openAnswers.append(project);
    Trigger(w, QStringLiteral("OpenAction"));
    // The panels keep the file's texts; nothing was calculated.
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), DaylightVerdictCaption());
    QCOMPARE(PanelText(w, QStringLiteral("Panel4")), QString());
    QCOMPARE(StatusLine(w)->text(), kRoomNotice);

    // In the law basis opening notices nothing.
    ChooseBasis(w, TBasis::Law);
    run.platform().openAnswers.append(project);
    Trigger(w, QStringLiteral("OpenAction"));
    QCOMPARE(StatusLine(w)->text(), QString());
    QCOMPARE(run.platform().errors, QStringList());
}

void TestLawBasisGui::longNoticeStaysWithinTheLine_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("whole");
    QTest::newRow("one line") << 40 << WindowFont().pixelSize() << true;
    QTest::newRow("two lines of the smaller font") << 120 << CompactFont().pixelSize() << true;
    QTest::newRow("too long for two lines") << 200 << CompactFont().pixelSize() << false;
}

void TestLawBasisGui::longNoticeStaysWithinTheLine()
{
    QFETCH(int, length);
    QFETCH(int, pixels);
    QFETCH(bool, whole);
    // A malformed floor area opened: the law basis cannot judge and quotes it.
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    const QString junk(length, u'x');
    SetText(w, QStringLiteral("Edit2"), junk);
    const QString project = run.path(QStringLiteral("junk.srm"));
    run.platform().saveAnswers.append(project);
    Trigger(w, QStringLiteral("SaveAsAction"));
    run.platform().openAnswers.append(project);
    Trigger(w, QStringLiteral("OpenAction"));
    const QString notice = QStringLiteral("※ 法令の規定どおりでは 判定できません（'") + junk
                           + QStringLiteral("' は浮動小数点数ではありません）");
    QLabel *line = StatusLine(w);
    QCOMPARE(Spoken(line, QAccessible::Description), notice);
    QCOMPARE(line->font().pixelSize(), pixels);
    if (whole) {
        QCOMPARE(line->text(), notice);
        QCOMPARE(line->toolTip(), QString());
    } else {
        QVERIFY2(line->text().endsWith(u'…') && notice.startsWith(line->text().chopped(1)), qPrintable(line->text()));
        QCOMPARE(line->toolTip(), notice);
    }
    const QRect room = line->contentsRect();
    const QRect needed =
        line->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, line->text());
    QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
    // The next notice takes the window's font again.
    Trigger(w, QStringLiteral("NewAction"));
    QCOMPARE(line->font().pixelSize(), WindowFont().pixelSize());
    QCOMPARE(run.platform().errors, QStringList());
}

QTEST_MAIN(TestLawBasisGui)
#include "tst_law_basis_gui.moc"
