/*
 * Checks that NewProject and ClearAll bring the inputs and results of a room document back to
 * their start values. DirtyProject builds a document with all three tabs filled in; the test
 * resets a copy of it and compares the copy field by field with fixed values and with the
 * untouched original. The original is needed because the fittings must survive and because the
 * symbol expected in a row depends on whether that row held a picked entry or typed text. Both
 * data rows run the same checks and differ in the function called and in the radio indices
 * expected.
 */
#include "fittings/fitting_list.h"
#include "project/project_reset.h"
#include "project/room_project.h"

#include <QtTest>

using namespace sorami;
using namespace Qt::StringLiterals;

namespace {

// Symbol boxes of even rows hold a picked entry, those of odd rows a typed
// text without a selection; every other field differs from its reset value.
TRoomProject DirtyProject()
{
    TRoomProject doc = StartupProject();
    // The catalogue has to be filled before the rows: setSymbol indexes pickList with 0 to 2, so
    // at least three entries must be there.
    FillFromCatalogueLines(doc.fittings, {u"W1,1.8,1.69,1"_s, u"W2,0.9,1.2,1"_s, u"T1,0.6,0.6,1"_s});
    const QStringList &picks = doc.fittings.pickList;
    const auto setSymbol = [&](int k, int &index, QString &text) {
        index = k % 2 == 0 ? k % 3 : -1;
        // Reads the index set just above, so the two lines cannot be swapped. For k = 4 the index
        // is 4 % 3 = 1 and the text is picks.at(1); for k = 3 the index is -1 and the text is
        // "typed3".
        text = k % 2 == 0 ? picks.at(index) : u"typed"_s + QString::number(k);
    };

    doc.buildingName = u"見本邸"_s;
    doc.roomName = u"洋室1"_s;
    doc.floorAreaText = u"12.5"_s;
    doc.selectDaylight = false;
    doc.selectVentilation = false;
    doc.selectSmoke = false;
    doc.zoningIndex = 1;
    doc.ratioIndex = 2;
    const QStringList specs = SpecItems();
    for (int k = 0; k < kTabRows; ++k) {
        TDaylightInputRow &d = doc.daylightRows[k];
        setSymbol(k, d.fittingIndex, d.symbol);
        d.horizontalDistanceText = u"2.5"_s;
        d.verticalDistanceText = u"3.2"_s;
        // 縁側, 天窓, none with 縁側, none with an empty text, in turn
        switch (k % 4) {
        case 0: d.specIndex = 1; d.specText = specs.at(1); break;
        case 1: d.specIndex = 2; d.specText = specs.at(2); break;
        case 2: d.specIndex = -1; d.specText = specs.at(1); break;
        default: d.specIndex = -1; d.specText.clear(); break;
        }
        d.roadFacing = true;
        d.quantityText = u"2"_s;
        d.resultText = u"9.12"_s;

        TVentInputRow &v = doc.ventRows[k];
        // The shift by one turns the pattern round for this tab: row 0 gets "typed1", and row 9
        // gets k = 10 and so a picked entry, while row 9 of the other tabs holds typed text.
        setSymbol(k + 1, v.fittingIndex, v.symbol);
        v.quantityText = u"1"_s;
        v.resultText = u"3.04"_s;

        TSmokeInputRow &s = doc.smokeRows[k];
        setSymbol(k, s.fittingIndex, s.symbol);
        s.effectiveHeightText = u"0.8"_s;
        s.quantityText = u"1"_s;
        s.resultText = u"1.35"_s;
    }
    doc.daylightVerdictText = u"必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"_s;
    doc.daylightSumText = u"12.36"_s;
    doc.fireRoom = true;
    doc.ventVerdictText = u"ＯＫ"_s;
    doc.ventSumText = u"5.56"_s;
    // Differs from the reset text only in having 1/50 in place of 割合, so a reset that skips this
    // field is still noticed.
    doc.smokeVerdictText = u"必要排煙面積(㎡)=床面積(㎡)×1/50<>排煙面積∑→判定"_s;
    doc.smokeSumText = u"3.63"_s;
    return doc;
}

// What a symbol box shows after the reset: a picked entry is gone, a
// typed text stays.
QString SymbolAfterReset(int index, const QString &text)
{
    // The index must be the one from before the reset; afterwards it is -1 in each row and no
    // longer tells a picked entry from typed text.
    return index >= 0 ? QString() : text;
}

} // namespace

class TestProjectReset final : public QObject
{
    Q_OBJECT

private slots:
    void resetsTheDocument_data()
    {
        QTest::addColumn<bool>("newProject");
        QTest::addColumn<int>("zoning");
        QTest::addColumn<int>("ratio");
        // DirtyProject has 工業系 and 1/10 selected.
        QTest::newRow("new project resets the radio groups") << true << 0 << 1;
        QTest::newRow("clear all keeps the radio groups") << false << 1 << 2;
    }

    void resetsTheDocument()
    {
        QFETCH(bool, newProject);
        QFETCH(int, zoning);
        QFETCH(int, ratio);

        const TRoomProject before = DirtyProject();
        TRoomProject doc = before;
        if (newProject)
            NewProject(doc);
        else
            ClearAll(doc);

        QCOMPARE(doc.zoningIndex, zoning);
        QCOMPARE(doc.ratioIndex, ratio);
        QCOMPARE(doc.buildingName, QString());
        QCOMPARE(doc.roomName, QString());
        QCOMPARE(doc.floorAreaText, QString());
        QVERIFY(doc.selectDaylight && doc.selectVentilation && doc.selectSmoke);
        QVERIFY(doc.fireRoom);
        QVERIFY(doc.fittings == before.fittings);

        for (int k = 0; k < kTabRows; ++k) {
            const TDaylightInputRow &d = doc.daylightRows[k];
            const TDaylightInputRow &d0 = before.daylightRows[k];
            QCOMPARE(d.fittingIndex, -1);
            QCOMPARE(d.symbol, SymbolAfterReset(d0.fittingIndex, d0.symbol));
            // Unlike the symbol box, which ends with no selection, the spec box returns to its
            // first entry, whatever mix of index and text it had.
            QCOMPARE(d.specIndex, 0);
            QCOMPARE(d.specText, u"一般"_s);
            QVERIFY(d.horizontalDistanceText.isEmpty() && d.verticalDistanceText.isEmpty());
            QVERIFY(d.quantityText.isEmpty() && d.resultText.isEmpty());
            QVERIFY(!d.roadFacing);

            const TVentInputRow &v = doc.ventRows[k];
            const TVentInputRow &v0 = before.ventRows[k];
            QCOMPARE(v.fittingIndex, -1);
            QCOMPARE(v.symbol, SymbolAfterReset(v0.fittingIndex, v0.symbol));
            QVERIFY(v.quantityText.isEmpty() && v.resultText.isEmpty());

            const TSmokeInputRow &s = doc.smokeRows[k];
            const TSmokeInputRow &s0 = before.smokeRows[k];
            QCOMPARE(s.fittingIndex, -1);
            QCOMPARE(s.symbol, SymbolAfterReset(s0.fittingIndex, s0.symbol));
            QVERIFY(s.effectiveHeightText.isEmpty() && s.quantityText.isEmpty() && s.resultText.isEmpty());
        }
        // The tenth boxes of each tab are reset like the others.
        QCOMPARE(doc.ventRows[9].symbol, QString());
        // Literal texts are used here so that these rows are checked without the help of
        // SymbolAfterReset.
        QCOMPARE(doc.smokeRows[9].symbol, u"typed9"_s);
        QCOMPARE(doc.daylightRows[1].symbol, u"typed1"_s);
        QCOMPARE(doc.daylightRows[0].symbol, QString());

        // The verdict fields go back to a formula text, not to an empty one; only the sums below
        // become empty.
        QCOMPARE(doc.daylightVerdictText, u"必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定"_s);
        QCOMPARE(doc.ventVerdictText, u"必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"_s);
        QCOMPARE(doc.smokeVerdictText, u"必要排煙面積(㎡)=床面積(㎡)×割合<>排煙面積∑→判定"_s);
        QCOMPARE(doc.daylightSumText, QString());
        QCOMPARE(doc.ventSumText, QString());
        QCOMPARE(doc.smokeSumText, QString());
    }
};

// The tests need no application object. The .moc include has to stay at the end of the file
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(TestProjectReset)
#include "tst_project_reset.moc"
