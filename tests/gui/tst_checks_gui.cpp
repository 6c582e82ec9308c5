// The three checks through the window's controls: the worked examples
// entered into the rows, 計　算, 決　定, 換気排煙, クリア and the text export.
#include "gui_fixture.h"

#include "app/widgets/pick_box.h"
#include "project/document_fields.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

using namespace sorami;
using namespace sorami::test;

namespace {

// Enters one worked room into the window and follows it through the daylight, ventilation and
// smoke tabs into the log and out to a text file. The three record lists hold the exact lines
// expected in the log; the tests read the verdict sentences for the panels from the same lists, so
// both are held to one wording. A calculation has to come before its record is written, and the
// hand-over before the other two tabs are calculated. The remaining tests cover missing and
// malformed input, clearing, and an export that is cancelled or fails.
const QStringList kDaylightRecord = {
    QStringLiteral("建物名：Bldg"),
    QStringLiteral("○採光算定（部屋名：洋室1）"),
    QStringLiteral("1.8×1.69×3×1=9.12(㎡)…W1×1[(2.5/3.2×6-1.4)]"),
    QStringLiteral("0.9×1.2×1×2=2.16(㎡)…W2×2[(1/4×6-1.4)×0.7]縁側"),
    QStringLiteral("0.6×0.6×3×1=1.08(㎡)…T1×1[(0.5/1×6-1.4)×3]天窓"),
    QStringLiteral("採光面積∑=12.36㎡"),
    QString(),
    QStringLiteral("必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"),
    QString(),
    QString(),
};

// Areas are cut to two decimals, not rounded: in the daylight record 1.8×1.69×3 = 9.126 shows as
// 9.12, and here 3.042 shows as 3.04. The required area goes up instead: 12.5×1/20 = 0.625 shows
// as 0.63. The daylight factors are bounded as well: 2.5/3.2×6-1.4 = 3.2875 enters as 3, and
// (1/4×6-1.4)×0.7 = 0.07 enters as 1.
const QStringList kVentRecord = {
    QStringLiteral("○換気算定（部屋名：洋室1）"),
    QStringLiteral("1.8×1.69×1×1=3.04(㎡)…W1"),
    QStringLiteral("0.9×1.2×1×2=2.16(㎡)…W2"),
    QStringLiteral("0.6×0.6×1×1=0.36(㎡)…T1"),
    QStringLiteral("換気面積∑=5.56㎡"),
    QString(),
    QStringLiteral("必要換気面積=12.5×1/20=0.63㎡≦換気面積∑=5.56 ㎡ → ＯＫ"),
    QString(),
    QString(),
};

// Smoke: the heights 1.8 and 0.9 count as 0.8; quantity 1 gives three factors.
const QStringList kSmokeRecord = {
    QStringLiteral("○排煙算定（部屋名：洋室1）"),
    QStringLiteral("0.8×1.69×1=1.35(㎡)…W1"),
    QStringLiteral("0.8×1.2×1×2=1.92(㎡)…W2"),
    QStringLiteral("0.6×0.6×1=0.36(㎡)…T1"),
    QStringLiteral("排煙面積∑=3.63㎡"),
    QString(),
    QStringLiteral("必要排煙面積=12.5×1/50=0.25㎡≦排煙面積∑=3.63 ㎡ → ＯＫ"),
    QString(),
    QString(),
};

// The memo's lines as the log holds them: the text ends with a line break.
QStringList LogOf(const QStringList &records)
{
    return records + QStringList{QString()};
}

} // namespace

// Each slot starts its own WindowRun, so neither the log nor the last calculation passes from one
// test to the next.
class TestChecksGui : public QObject
{
    Q_OBJECT

private slots:
    void daylightThenHandOverThenTheOtherTabsThenExport();
    void promptsAndConversionErrors();
    void clearsKeepTheLastCalculation();
    void exportCancelledOrFailing();
};

// Follows the order a user works in, and each step relies on the one before: the calculation fills
// in the missing quantity, the hand-over copies picks and quantities, and each tab then adds its
// record to the same log.
void TestChecksGui::daylightThenHandOverThenTheOtherTabsThenExport()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    run.window().show();
    EnterDaylightExample(w);
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(run.platform().informations, QStringList());
    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(PanelText(w, QStringLiteral("Panel4")), QStringLiteral("9.12"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel6")), QStringLiteral("2.16"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel7")), QStringLiteral("1.08"));
    // Row 4 has no symbol picked, so its area panel stays empty instead of showing 0.
    QCOMPARE(PanelText(w, QStringLiteral("Panel8")), QString());
    QCOMPARE(PanelText(w, QStringLiteral("Panel15")), QStringLiteral("12.36"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), kDaylightRecord.at(7));
    // Rows 4 to 10 took no part: their spec boxes are emptied.
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox6"))->text(), QStringLiteral("天窓"));
    for (size_t k = 3; k < kTabRows; ++k) {
        const TPickBox *spec = Control<TPickBox>(w, names::kSpecBoxes[k]);
        QCOMPARE(spec->text(), QString());
        QCOMPARE(spec->selection(), -1);
    }
    // The empty quantity of row 3 was filled because its box shows a symbol.
    QCOMPARE(Control<QLineEdit>(w, QStringLiteral("Edit11"))->text(), QStringLiteral("1"));

    Click(w, QStringLiteral("Button9"));
    QCOMPARE(MemoLines(w), LogOf(kDaylightRecord));

    Click(w, QStringLiteral("Button16"));
    // Three picked rows and one unused row. The "1" of the third row was not typed in but filled
    // by the calculation, so this also shows that the hand-over takes the completed quantity. The
    // -1 means nothing is selected.
    const int picks[] = {kW1, kW2, kT1, -1};
    const char *quantities[] = {"1", "2", "1", ""};
    for (size_t k = 0; k < 4; ++k) {
        // One hand-over must fill both tabs, so each row is checked in the ventilation box and the
        // smoke box.
        for (const QLatin1String box : {names::kVentSymbolBoxes[k], names::kSmokeSymbolBoxes[k]})
            QCOMPARE(Control<TPickBox>(w, box)->selection(), picks[k]);
        QCOMPARE(Control<QLineEdit>(w, names::kVentQuantityEdits[k])->text(), QLatin1String(quantities[k]));
        QCOMPARE(Control<QLineEdit>(w, names::kSmokeQuantityEdits[k])->text(), QLatin1String(quantities[k]));
    }

    ShowPage(w, 1);
    Click(w, QStringLiteral("Button2"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel16")), QStringLiteral("3.04"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel26")), QStringLiteral("5.56"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel2")), kVentRecord.at(6));
    Click(w, QStringLiteral("Button11"));

    ShowPage(w, 2);
    Click(w, QStringLiteral("Button13"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel27")), QStringLiteral("1.35"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel37")), QStringLiteral("3.63"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel3")), kSmokeRecord.at(6));
    Click(w, QStringLiteral("Button14"));
    // The records pile up in the order they were written, and the building name appears only once,
    // at the top of the log.
    QCOMPARE(MemoLines(w), LogOf(kDaylightRecord + kVentRecord + kSmokeRecord));
    QCOMPARE(run.platform().informations, QStringList());

    // テキスト保存: the log with a footer, code page 932, CR LF after every line.
    const QString exported = run.path(QStringLiteral("log.txt"));
    run.platform().saveAnswers.append(exported);
    Trigger(w, QStringLiteral("TxAction"));
    QCOMPARE(run.platform().errors, QStringList());
    QCOMPARE(run.platform().saveRequests.last().fileName, QStringLiteral("*.txt"));
    QCOMPARE(run.platform().saveRequests.last().filter, QStringLiteral("テキスト(*.txt)|*.txt"));
    const QByteArray bytes = ReadAll(exported);
    QVERIFY(bytes.endsWith("\r\n"));
    // An empty line gives CR LF CR LF, which contains neither pair. A bare LF next to another, or
    // line ends converted twice into CR CR LF, would be caught.
    QVERIFY(!bytes.contains("\n\n") && !bytes.contains("\r\r"));
    // Shift_JIS is not one of the encodings built into QStringDecoder, so it depends on the codec
    // support of the Qt in use; isValid is checked before anything is decoded.
    QStringDecoder cp932("Shift_JIS");
    QVERIFY(cp932.isValid());
    QStringList lines = QString(cp932(bytes)).split(QStringLiteral("\r\n"));
    // The text ends with a line break, so the split leaves one empty piece at the end. With that
    // removed, the size is the true number of lines.
    QCOMPARE(lines.takeLast(), QString());
    const QStringList records = kDaylightRecord + kVentRecord + kSmokeRecord;
    // The export adds an empty line, the footer and another empty line. With 10 + 9 + 9 = 28
    // record lines that makes 31, and the footer is at index 29.
    QCOMPARE(lines.size(), records.size() + 3);
    QCOMPARE(lines.mid(0, records.size()), records);
    QCOMPARE(lines.at(records.size()), QString());
    // The version text and its spacing are fixed, while the date depends on the clock. A date with
    // no time after it is accepted too.
    const QRegularExpression footer(QStringLiteral("^       Sorami ver0\\.06　　　　\\d{4}/\\d{2}/\\d{2}( \\d{1,2}:\\d{2}:\\d{2})?$"));
    QVERIFY2(footer.match(lines.at(records.size() + 1)).hasMatch(), qPrintable(lines.at(records.size() + 1)));
    QCOMPARE(lines.at(records.size() + 2), QString());
    // The footer lines stay in the log.
    QCOMPARE(MemoLines(w).mid(records.size(), 3).at(1), lines.at(records.size() + 1));
}

void TestChecksGui::promptsAndConversionErrors()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    // An empty floor area prompts and the calculation goes on with 0.
    Pick(w, QStringLiteral("ComboBox1"), kW1);
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("2.5"));
    SetText(w, QStringLiteral("Edit4"), QStringLiteral("3.2"));
    Click(w, QStringLiteral("Button7"));
    QCOMPARE(run.platform().informations, QStringList{QStringLiteral("床面積を入力してください")});
    QVERIFY(PanelText(w, QStringLiteral("Panel1")).startsWith(QStringLiteral("必要採光面積=0×0.14=0㎡≦")));
    // Kept to show later that a calculation that stops on an error leaves this sentence alone.
    const QString shown = PanelText(w, QStringLiteral("Panel1"));

    // A malformed distance in row 2 stops the calculation after row 1's
    // quantity was filled; the panels keep their texts.
    SetText(w, QStringLiteral("Edit2"), QStringLiteral("12.5"));
    // The first calculation may already have filled this quantity. Once it is cleared, a "1" found
    // below can only come from the run that fails.
    Control<QLineEdit>(w, QStringLiteral("Edit5"))->clear();
    Pick(w, QStringLiteral("ComboBox3"), kW2);
    SetText(w, QStringLiteral("Edit6"), QStringLiteral("1x"));
    Click(w, QStringLiteral("Button7"));
    // Exactly one error is expected, with the offending text quoted in it.
    QCOMPARE(run.platform().errors, QStringList{QStringLiteral("'1x' は浮動小数点数ではありません.")});
    QCOMPARE(Control<QLineEdit>(w, QStringLiteral("Edit5"))->text(), QStringLiteral("1"));
    // The floor area is 12.5 by now, yet the panel must still show the sentence worked out with 0.
    QCOMPARE(PanelText(w, QStringLiteral("Panel1")), shown);

    // The ventilation tab prompts for the shared floor area too.
    Control<QLineEdit>(w, QStringLiteral("Edit2"))->clear();
    ShowPage(w, 1);
    Click(w, QStringLiteral("Button2"));
    // One prompt from each run with an empty floor area; the run that stopped on the distance had
    // an area and added none.
    QCOMPARE(run.platform().informations.size(), 2);
    // Nothing was handed over to this tab, so both sides are 0, and equality counts as passing.
    QCOMPARE(PanelText(w, QStringLiteral("Panel2")), QStringLiteral("必要換気面積=0×1/20=0㎡≦換気面積∑=0 ㎡ → ＯＫ"));
}

void TestChecksGui::clearsKeepTheLastCalculation()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    EnterDaylightExample(w);
    Click(w, QStringLiteral("Button7"));
    Click(w, QStringLiteral("Button8"));
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox1"))->text(), QString());
    // A cleared spec box goes back to its default entry, while the symbol box above becomes empty.
    QCOMPARE(Control<TPickBox>(w, QStringLiteral("ComboBox6"))->text(), QStringLiteral("一般"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel4")), QString());
    QVERIFY(!Control<QCheckBox>(w, QStringLiteral("CheckBox5"))->isChecked());
    // 決　定 after クリア writes the last calculation under the heading caption.
    Click(w, QStringLiteral("Button9"));
    QStringList expected = kDaylightRecord;
    // The rows and the sum come from the kept calculation, but the verdict line is the panel's
    // current text, which the clear has reset to its heading.
    expected[7] = QStringLiteral("必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定");
    QCOMPARE(MemoLines(w), LogOf(expected));

    // The log's クリア empties it, so the next record starts with the building.
    Click(w, QStringLiteral("Button6"));
    QCOMPARE(Control<QPlainTextEdit>(w, QStringLiteral("Memo1"))->toPlainText(), QString());
    Click(w, QStringLiteral("Button9"));
    // The building name is written only into an empty log, so its return shows that the log was
    // really emptied.
    QCOMPARE(MemoLines(w).first(), QStringLiteral("建物名：Bldg"));

    // The other tabs' clears.
    Click(w, QStringLiteral("Button16"));
    Click(w, QStringLiteral("Button12"));
    Click(w, QStringLiteral("Button15"));
    // mid(kTabRows) skips the first tab's boxes, whose clear was checked above, and leaves those
    // of the other two tabs.
    for (const TPickBox *box : SymbolBoxes(w).mid(kTabRows))
        QCOMPARE(box->selection(), -1);
    QCOMPARE(PanelText(w, QStringLiteral("Panel2")), QStringLiteral("必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"));
    QCOMPARE(PanelText(w, QStringLiteral("Panel3")), QStringLiteral("必要排煙面積(㎡)=床面積(㎡)×割合<>排煙面積∑→判定"));
}

void TestChecksGui::exportCancelledOrFailing()
{
    WindowRun run(SampleCatalogue());
    const QWidget &w = run.window();
    // No input is needed here: a calculation on empty rows is enough to put a record into the log
    // for the comparisons below.
    Click(w, QStringLiteral("Button7"));
    Click(w, QStringLiteral("Button9"));
    const QStringList before = MemoLines(w);
    // An empty optional stands for a cancelled dialog. The log must stay as it was, so the footer
    // may be added only once a file name has been chosen.
    run.platform().saveAnswers.append(std::nullopt);
    Trigger(w, QStringLiteral("TxAction"));
    QCOMPARE(MemoLines(w), before);
    QCOMPARE(QDir(run.folder()).entryList({QStringLiteral("*.txt")}), QStringList{QStringLiteral("te.txt")});

    // A file that cannot be created: the error, and the footer stays.
    run.platform().saveAnswers.append(run.path(QStringLiteral("no/such/folder/log.txt")));
    Trigger(w, QStringLiteral("TxAction"));
    QCOMPARE(run.platform().errors.size(), 1);
    QVERIFY(run.platform().errors.first().startsWith(QStringLiteral("ファイル \"")));
    const QStringList after = MemoLines(w);
    // Three lines are added: empty, footer, empty. The last element of before is the empty piece
    // after the final line break, which is why the records are compared only up to size - 1; that
    // index now holds the empty line, and the footer follows at before.size().
    QCOMPARE(after.size(), before.size() + 3);
    QCOMPARE(after.mid(0, before.size() - 1), before.mid(0, before.size() - 1));
    QCOMPARE(after.at(before.size() - 1), QString());
    QVERIFY(after.at(before.size()).startsWith(QStringLiteral("       Sorami ver0.06　　　　")));
    QCOMPARE(after.at(before.size() + 1), QString());
}

QTEST_MAIN(TestChecksGui)
#include "tst_checks_gui.moc"
