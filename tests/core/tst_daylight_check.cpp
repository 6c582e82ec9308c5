/*
 * Runs the daylight calculation on small room projects and compares the texts it writes back, the
 * numbers it keeps and the lines it commits to a log. A test builds a TRoomProject from one shared
 * catalogue, fills rows through SetRow, calls CalculateDaylight with a RecordingPrompter that
 * collects the prompts, then reads the project and the TDaylightCalc. The two objects are separate
 * state: clearing the project leaves the calculation alone, and a commit reads both. A calculation
 * therefore has to come before a commit that is to list rows. Expected texts are full literals, so
 * a change in rounding, order or wording shows up here.
 */
#include "check_fixture.h"

#include "checks/daylight_check.h"
#include "numeric/number_rules.h"
#include "output/calc_log.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Pick positions of the test catalogue.
enum Entry { kNone = -1, kW1, kW2, kT1, kX, kA, kB, kC, kEmptyWidth };

// The order must match Entry, whose values are used as indexes into this list. The last item
// leaves its third field empty, which makes picking it an error in failureChangesNothing.
const QStringList kCatalogue = {
    u"W1,1.8,1.69,0.5"_s, u"W2,0.9,1.2,1"_s, u"T1,0.6,0.6,1"_s, u"X,0.5,2.23,1"_s,
    u"A,1,0.1,1"_s,       u"B,1,0.2,1"_s,    u"C,1,0.7,1"_s,    u"E,1,,1"_s,
};

// Leaving out the quantity gives the row an empty quantity text, so tests that do so also depend
// on the calculation counting it as 1.
void SetRow(TRoomProject &doc, int k, int pick, const QString &d, const QString &h, int spec = 0, bool road = false,
            const QString &quantity = QString())
{
    TDaylightInputRow &row = doc.daylightRows[k];
    // The pick links the row to a catalogue entry of this same project, so the fittings have to be
    // in doc already; kNone leaves the row without one.
    Pick(row, doc, pick);
    row.horizontalDistanceText = d;
    row.verticalDistanceText = h;
    // Sets the index and the text together from SpecItems: 0 is 一般, 1 is 縁側 (factor 0.7) and 2 is
    // 天窓 (factor 3).
    SelectPosition(row.specIndex, row.specText, spec, SpecItems());
    row.roadFacing = road;
    row.quantityText = quantity;
}

// Zoning 住居系, ratio 1/7, floor area 12.5 and three rows.
TRoomProject WorkedExample()
{
    // Zoning and ratio are not set below, so this example rests on the values RoomWithFittings
    // starts with: index 0 for zoning and 1 for ratio, as the expected 6, 1.4 and 0.14 show.
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.buildingName = u"見本邸"_s;
    doc.roomName = u"洋室1"_s;
    doc.floorAreaText = u"12.5"_s;
    SetRow(doc, 0, kW1, u"2.5"_s, u"3.2"_s, 0, false, u"1"_s);
    SetRow(doc, 1, kW2, u"1"_s, u"4"_s, 1, true, u"2"_s);
    SetRow(doc, 2, kT1, u"0.5"_s, u"1"_s, 2, false, u"1"_s);
    return doc;
}

// The sum is 9.12 + 2.16 + 1.08 = 12.36 from the three rows. The same text is expected in the
// panel and in the log.
const QString kWorkedVerdict = u"必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"_s;

// Takes in the rows that took no part too, so a comparison also catches a result left behind in
// them.
QStringList ResultTexts(const TRoomProject &doc)
{
    QStringList texts;
    for (const TDaylightInputRow &row : doc.daylightRows)
        texts.append(row.resultText);
    return texts;
}

// Gives only the lines that one commit adds. The log is seeded first because a commit to an empty
// log also writes the building name; with the seed, index 0 is the heading and index 1 the first
// row, whatever the building is called.
QStringList Committed(const TDaylightCalc &calc, const TRoomProject &doc)
{
    TCalcLog log;
    log.AppendLine(u"earlier record"_s);
    CommitDaylight(calc, doc, log);
    return log.Lines().mid(1);
}

} // namespace

// Qt Test runs the private slots in the order declared and feeds a slot from the one of the same
// name with _data added, so a pair must be renamed together. Q_OBJECT in a .cpp file is also why
// the .moc is included at the end.
class TestDaylightCheck final : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void singleRow_data();
    void singleRow();
    void sumComparedAsStored_data();
    void sumComparedAsStored();
    void emptyDistanceEndsTheList();
    void tenRowsTakePart();
    void rowWithoutFittingTakesPartWithZero();
    void quantityFill_data();
    void quantityFill();
    void specWithoutSelection_data();
    void specWithoutSelection();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void nonFiniteResultsAreErrors_data();
    void nonFiniteResultsAreErrors();
    void prompts_data();
    void prompts();
    void missingZoningAndRatioKeepPreviousValues();
    void commitHeader_data();
    void commitHeader();
    void commitBeforeAnyCalculation();
    void clearThenCommit();
    void handOver();
    void coefficientSteps_data();
    void coefficientSteps();
};

// Traces three rows through. Row 1: 2.5/3.2×6-1.4 = 3.2875, capped at 3, times 3.04 gives 9.12.
// Row 2: 0.1×0.7 = 0.07, raised to 1 by the road, times 1.08 and quantity 2 gives 2.16. Row 3:
// 1.6×3 = 4.8, capped at 3, times 0.36 gives 1.08.
void TestDaylightCheck::workedExample()
{
    TRoomProject doc = WorkedExample();
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);

    QVERIFY(prompter.prompts.isEmpty());
    QCOMPARE(calc.usedRows, 3);
    // 1.8×1.69 is 3.042, so the opening area is already rounded to two places before the
    // coefficient multiplies it.
    QCOMPARE(Exact(calc.rows[0].openingArea), Exact(3.04));
    // This literal is a different double from 3.2875. The raw coefficient is kept unrounded, and
    // regrouping the arithmetic could change its last bit and fail here.
    QCOMPARE(Exact(calc.rows[0].rawCoefficient), Exact(3.2874999999999996));
    QCOMPARE(Exact(calc.rows[0].coefficient), Exact(3));
    QCOMPARE(Exact(calc.rows[1].openingArea), Exact(1.08));
    QCOMPARE(Exact(calc.rows[1].coefficient), Exact(1));
    QCOMPARE(Exact(calc.rows[2].openingArea), Exact(0.36));
    QCOMPARE(Exact(calc.rows[2].coefficient), Exact(3));
    QCOMPARE(Exact(calc.totalArea), Exact(12.36));
    QCOMPARE(Exact(calc.requiredArea), Exact(1.75));
    QVERIFY(!IsNg(calc));

    // Seven of the ten entries stay empty, since only the first three rows have distances.
    QStringList results(10, QString());
    results[0] = u"9.12"_s;
    results[1] = u"2.16"_s;
    results[2] = u"1.08"_s;
    QCOMPARE(ResultTexts(doc), results);
    QCOMPARE(doc.daylightSumText, u"12.36"_s);
    QCOMPARE(doc.daylightVerdictText, kWorkedVerdict);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(doc.daylightRows[k].specText, SpecItems().at(k));
    // Rows past the end of the list lose their spec selection and its text.
    for (int k = 3; k < 10; ++k) {
        QCOMPARE(doc.daylightRows[k].specIndex, -1);
        QCOMPARE(doc.daylightRows[k].specText, QString());
    }

    // One record is a heading, one line for each used row and five closing lines: the sum, a
    // blank, the verdict and two blanks. Other tests count on this layout with their "+ 5". The
    // row lines print the formula as entered, before limits, next to the coefficient after them.
    const QStringList record = {
        u"○採光算定（部屋名：洋室1）"_s,
        u"1.8×1.69×3×1=9.12(㎡)…W1×1[(2.5/3.2×6-1.4)]"_s,
        u"0.9×1.2×1×2=2.16(㎡)…W2×2[(1/4×6-1.4)×0.7]縁側"_s,
        u"0.6×0.6×3×1=1.08(㎡)…T1×1[(0.5/1×6-1.4)×3]天窓"_s,
        u"採光面積∑=12.36㎡"_s,
        QString(),
        kWorkedVerdict,
        QString(),
        QString(),
    };
    TCalcLog log;
    CommitDaylight(calc, doc, log);
    QCOMPARE(log.Lines(), QStringList(u"建物名：見本邸"_s) + record);
    // The log is no longer empty, so the second record comes without the building name and must
    // otherwise equal the first.
    CommitDaylight(calc, doc, log);
    QCOMPARE(log.Lines().mid(1 + record.size()), record);
}

namespace {

// Inputs and expected texts of a project with a single row. The nested structs let the cases name
// their fields, and a field left out keeps the default given here.
struct SingleRowCase
{
    const char *tag;
    struct
    {
        // Index into the zonings: 0 computes with ×6-1.4, 1 with ×8-1 and 2 with ×10-1. The
        // distance that lifts a coefficient to 1 differs too: the cases reach it at 7 for index 0
        // and at 5 for index 1.
        int zoning = 0;
        // Index of the ratio: 0 gives 0.2, 1 gives 0.14, 2 gives 0.1 and 3 gives 0.05.
        int ratio = 1;
        QString floor;
    } room;
    struct
    {
        int pick = kNone;
        QString d;
        QString h;
        int spec = 0;
        bool road = false;
        QString quantity;
    } row;
    struct
    {
        // Empty when the result is 0, although the log line and the verdict then print "0". With a
        // single row the sum box shows the same text as the row.
        QString panel; // and the sum
        QString line;
        QString verdict;
    } shown;
};

QList<SingleRowCase> SingleRowCases()
{
    // Rounding comes before multiplying: 0.5×2.23 = 1.115 is taken as 1.11, and 1.11×3×3 = 9.99,
    // where the unrounded area would give about 10.04. In the half-up case 0.265625×8-1 is exactly
    // 1.125 in binary, so 1.13 shows the tie going up and not to the even digit.
    return {
        {"failing 30 x 0.2",
         {.zoning = 0, .ratio = 0, .floor = u"30"_s},
         {.pick = kW2, .d = u"1"_s, .h = u"4"_s, .quantity = u"2"_s},
         {.panel = u"0.22"_s, .line = u"0.9×1.2×0.1×2=0.22(㎡)…W2×2[(1/4×6-1.4)]"_s,
          .verdict = u"必要採光面積=30×0.2=6㎡＞採光面積∑=0.22 ㎡ → ＮＧ"_s}},
        {"工業系 d 5 raised to 1",
         {.zoning = 1, .ratio = 1, .floor = u"10"_s},
         {.pick = kW1, .d = u"5"_s, .h = u"50"_s, .quantity = u"1"_s},
         {.panel = u"3.04"_s, .line = u"1.8×1.69×1×1=3.04(㎡)…W1×1[(5/50×8-1)]"_s,
          .verdict = u"必要採光面積=10×0.14=1.4㎡≦採光面積∑=3.04 ㎡ → ＯＫ"_s}},
        {"工業系 d 4.9 lowered to 0, still listed",
         {.zoning = 1, .ratio = 1, .floor = u"10"_s},
         {.pick = kW1, .d = u"4.9"_s, .h = u"50"_s, .quantity = u"1"_s},
         {.panel = QString(), .line = u"1.8×1.69×0×1=0(㎡)…W1×1[(4.9/50×8-1)]"_s,
          .verdict = u"必要採光面積=10×0.14=1.4㎡＞採光面積∑=0 ㎡ → ＮＧ"_s}},
        {"商業系 road raises 0 to 1",
         {.zoning = 2, .ratio = 1, .floor = u"10"_s},
         {.pick = kW1, .d = u"0.5"_s, .h = u"10"_s, .road = true, .quantity = u"1"_s},
         {.panel = u"3.04"_s, .line = u"1.8×1.69×1×1=3.04(㎡)…W1×1[(0.5/10×10-1)]"_s,
          .verdict = u"必要採光面積=10×0.14=1.4㎡≦採光面積∑=3.04 ㎡ → ＯＫ"_s}},
        {"商業系 without road stays 0",
         {.zoning = 2, .ratio = 1, .floor = u"10"_s},
         {.pick = kW1, .d = u"0.5"_s, .h = u"10"_s, .quantity = u"1"_s},
         {.panel = QString(), .line = u"1.8×1.69×0×1=0(㎡)…W1×1[(0.5/10×10-1)]"_s,
          .verdict = u"必要採光面積=10×0.14=1.4㎡＞採光面積∑=0 ㎡ → ＮＧ"_s}},
        {"縁側 raw 29 capped at 3",
         {.zoning = 2, .ratio = 1, .floor = u"10"_s},
         {.pick = kX, .d = u"3"_s, .h = u"1"_s, .spec = 1, .quantity = u"3"_s},
         {.panel = u"9.99"_s, .line = u"0.5×2.23×3×3=9.99(㎡)…X×3[(3/1×10-1)×0.7]縁側"_s,
          .verdict = u"必要採光面積=10×0.14=1.4㎡≦採光面積∑=9.99 ㎡ → ＯＫ"_s}},
        {"0.5 x 2.23 opens 1.11",
         {.zoning = 0, .ratio = 1, .floor = u"10"_s},
         {.pick = kX, .d = u"7"_s, .h = u"100"_s, .quantity = u"1"_s},
         {.panel = u"1.11"_s, .line = u"0.5×2.23×1×1=1.11(㎡)…X×1[(7/100×6-1.4)]"_s,
          .verdict = u"必要採光面積=10×0.14=1.4㎡＞採光面積∑=1.11 ㎡ → ＮＧ"_s}},
        {"天窓 below 1 is tripled, not raised",
         {.zoning = 0, .ratio = 2, .floor = u"10"_s},
         {.pick = kW2, .d = u"1"_s, .h = u"4"_s, .spec = 2, .quantity = u"1"_s},
         {.panel = u"0.32"_s, .line = u"0.9×1.2×0.3×1=0.32(㎡)…W2×1[(1/4×6-1.4)×3]天窓"_s,
          .verdict = u"必要採光面積=10×0.1=1㎡＞採光面積∑=0.32 ㎡ → ＮＧ"_s}},
        {"縁側 raised to 1 by its distance",
         {.zoning = 0, .ratio = 3, .floor = u"10"_s},
         {.pick = kW2, .d = u"7"_s, .h = u"100"_s, .spec = 1, .quantity = u"1"_s},
         {.panel = u"1.08"_s, .line = u"0.9×1.2×1×1=1.08(㎡)…W2×1[(7/100×6-1.4)×0.7]縁側"_s,
          .verdict = u"必要採光面積=10×0.05=0.5㎡≦採光面積∑=1.08 ㎡ → ＯＫ"_s}},
        {"coefficient rounded half up",
         {.zoning = 1, .ratio = 1, .floor = u"1"_s},
         {.pick = kA, .d = u"0.265625"_s, .h = u"1"_s, .quantity = u"1"_s},
         {.panel = u"0.11"_s, .line = u"1×0.1×1.13×1=0.11(㎡)…A×1[(0.265625/1×8-1)]"_s,
          .verdict = u"必要採光面積=1×0.14=0.14㎡＞採光面積∑=0.11 ㎡ → ＮＧ"_s}},
        // 6 × 1 / 3 − 1.4 = 0.6, which the distance leaves as it is.
        {"住居系 road raises 0.6 to 1",
         {.zoning = 0, .ratio = 1, .floor = u"10"_s},
         {.pick = kW2, .d = u"1"_s, .h = u"3"_s, .road = true, .quantity = u"1"_s},
         {.panel = u"1.08"_s, .line = u"0.9×1.2×1×1=1.08(㎡)…W2×1[(1/3×6-1.4)]"_s,
          .verdict = u"必要採光面積=10×0.14=1.4㎡＞採光面積∑=1.08 ㎡ → ＮＧ"_s}},
    };
}

} // namespace

void TestDaylightCheck::singleRow_data()
{
    // Only the index travels through the test table, which spares SingleRowCase from being
    // declared as a meta type. singleRow builds the list again and looks the case up, so the list
    // must come out in the same order at both calls.
    QTest::addColumn<int>("index");
    const QList<SingleRowCase> cases = SingleRowCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).tag) << i;
}

void TestDaylightCheck::singleRow()
{
    QFETCH(int, index);
    const SingleRowCase c = SingleRowCases().at(index);

    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.zoningIndex = c.room.zoning;
    doc.ratioIndex = c.room.ratio;
    doc.floorAreaText = c.room.floor;
    SetRow(doc, 0, c.row.pick, c.row.d, c.row.h, c.row.spec, c.row.road, c.row.quantity);
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);

    QCOMPARE(calc.usedRows, 1);
    QCOMPARE(doc.daylightRows[0].resultText, c.shown.panel);
    QCOMPARE(doc.daylightSumText, c.shown.panel);
    QCOMPARE(doc.daylightVerdictText, c.shown.verdict);
    const QStringList record = Committed(calc, doc);
    QCOMPARE(record.at(1), c.shown.line);
    // With one row the record reads heading, row, sum, blank, verdict, which puts the verdict at
    // index 4.
    QCOMPARE(record.at(4), c.shown.verdict);
}

// The verdict compares the doubles, not the printed texts. 0.1 + 0.7 is stored just under 0.8, so
// the line reads 0.8＞0.8 and fails, while 0.1 + 0.2 is stored just over 0.3 and passes. Rounding
// the sum before comparing would turn the second case.
void TestDaylightCheck::sumComparedAsStored_data()
{
    QTest::addColumn<QString>("floor");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("0.1 + 0.2 passes 0.3")
        << u"3"_s << 2 << QList<int>{kA, kB} << u"1"_s << u"0.3"_s
        << u"必要採光面積=3×0.1=0.3㎡≦採光面積∑=0.3 ㎡ → ＯＫ"_s;
    QTest::newRow("0.1 + 0.7 lies below 0.8")
        << u"8"_s << 2 << QList<int>{kA, kC} << u"1"_s << u"0.8"_s
        << u"必要採光面積=8×0.1=0.8㎡＞採光面積∑=0.8 ㎡ → ＮＧ"_s;
    // Equality passes: one row of 0.1 with quantity 14 makes 1.4, against 10×0.14.
    QTest::newRow("sum equal to the requirement")
        << u"10"_s << 1 << QList<int>{kA} << u"14"_s << u"1.4"_s
        << u"必要採光面積=10×0.14=1.4㎡≦採光面積∑=1.4 ㎡ → ＯＫ"_s;
}

void TestDaylightCheck::sumComparedAsStored()
{
    QFETCH(QString, floor);
    QFETCH(int, ratio);
    QFETCH(QList<int>, picks);
    QFETCH(QString, quantity);
    QFETCH(QString, sum);
    QFETCH(QString, verdict);
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    doc.ratioIndex = ratio;
    for (int k = 0; k < picks.size(); ++k)
        SetRow(doc, k, picks.at(k), u"7"_s, u"100"_s, 0, false, quantity); // coefficient 1
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(doc.daylightSumText, sum);
    QCOMPARE(doc.daylightVerdictText, verdict);
    // IsNg works from the numbers and the verdict is text, so both must come to the same answer,
    // also where the printed values look equal.
    QCOMPARE(IsNg(calc), verdict.endsWith(u"ＮＧ"_s));
}

// A missing vertical distance alone ends the list. Row 3 still has both of its distances but no
// longer counts, so the sum falls from 12.36 to 9.12.
void TestDaylightCheck::emptyDistanceEndsTheList()
{
    TRoomProject doc = WorkedExample();
    doc.daylightRows[1].verticalDistanceText.clear();
    // Stale results go into all rows first, so the test can tell a cleared box from one that was
    // never filled.
    for (TDaylightInputRow &row : doc.daylightRows)
        row.resultText = u"old"_s;
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);

    QCOMPARE(calc.usedRows, 1);
    QStringList results(10, QString());
    results[0] = u"9.12"_s;
    QCOMPARE(ResultTexts(doc), results);
    QCOMPARE(doc.daylightSumText, u"9.12"_s);
    QCOMPARE(doc.daylightRows[0].specText, u"一般"_s);
    for (int k = 1; k < 10; ++k) {
        QCOMPARE(doc.daylightRows[k].specIndex, -1);
        QCOMPARE(doc.daylightRows[k].specText, QString());
    }
    // Heading, the one used row and the five closing lines.
    QCOMPARE(Committed(calc, doc).size(), 1 + 1 + 5);
}

// With no blank row to end the list, the count has to stop at the size of the table. It also shows
// that used rows keep their spec, in contrast to the rows past the end.
void TestDaylightCheck::tenRowsTakePart()
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    for (int k = 0; k < 10; ++k)
        SetRow(doc, k, kA, u"7"_s, u"100"_s, k % 3);
    const TRoomProject before = doc;
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(calc.usedRows, 10);
    for (int k = 0; k < 10; ++k) {
        QCOMPARE(doc.daylightRows[k].specIndex, before.daylightRows[k].specIndex);
        QCOMPARE(doc.daylightRows[k].specText, before.daylightRows[k].specText);
    }
    QCOMPARE(Committed(calc, doc).size(), 1 + 10 + 5);
}

// A symbol typed without a pick has no size, so the row counts as 0×0 with its symbol, coefficient
// and quantity still printed. It does not end the list: the other two rows give 2.16 + 1.08 =
// 3.24.
void TestDaylightCheck::rowWithoutFittingTakesPartWithZero()
{
    TRoomProject doc = WorkedExample();
    TDaylightInputRow &row = doc.daylightRows[0];
    Pick(row, doc, kNone);
    row.symbol = u"W9"_s; // typed, names no entry
    row.resultText = u"old"_s;
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(calc.usedRows, 3);
    QCOMPARE(doc.daylightRows[0].resultText, QString());
    QCOMPARE(Committed(calc, doc).at(1), u"0×0×3×1=0(㎡)…W9×1[(2.5/3.2×6-1.4)]"_s);
    QCOMPARE(doc.daylightSumText, u"3.24"_s);
}

// The box is filled with 1 when the symbol box has text, picked or typed, and this holds below the
// end of the list as well. With an empty symbol the box stays empty, yet the calculation still
// counts 1.
void TestDaylightCheck::quantityFill_data()
{
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("typedSymbol");
    QTest::addColumn<bool>("takesPart");
    QTest::addColumn<QString>("shown");
    // The cast is needed because the column is declared as int, and Qt Test checks the type of
    // each streamed value against its column.
    QTest::newRow("picked fitting") << int(kW1) << QString() << true << u"1"_s;
    QTest::newRow("typed symbol only") << int(kNone) << u"W9"_s << true << u"1"_s;
    QTest::newRow("empty symbol box") << int(kNone) << QString() << true << QString();
    QTest::newRow("picked, below the end of the list") << int(kW1) << QString() << false << u"1"_s;
}

void TestDaylightCheck::quantityFill()
{
    QFETCH(int, pick);
    QFETCH(QString, typedSymbol);
    QFETCH(bool, takesPart);
    QFETCH(QString, shown);
    TRoomProject doc = RoomWithFittings(kCatalogue);
    SetRow(doc, 0, kW1, u"2.5"_s, u"3.2"_s, 0, false, u"2"_s);
    const int k = takesPart ? 1 : 2; // row 2 has no distances when row 3 is tested
    SetRow(doc, k, pick, u"1"_s, u"4"_s);
    if (!typedSymbol.isEmpty())
        doc.daylightRows[k].symbol = typedSymbol;
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(doc.daylightRows[k].quantityText, shown);
    // Holds in the four cases, so the number used does not depend on whether the box shows it.
    QCOMPARE(Exact(calc.rows[k].quantity), Exact(1));
    QCOMPARE(calc.usedRows, takesPart ? 2 : 1);
}

// With no index selected, the text picks the factor, and only an exact item text does: 縁 counts as
// 一般. The raw 0.1 becomes 0.07, 0.3 or 0.1, and 1.08 times these rounds to 0.08, 0.32 and 0.11.
// Distance 1 is short enough that no limit hides the factor.
void TestDaylightCheck::specWithoutSelection_data()
{
    QTest::addColumn<QString>("specText");
    QTest::addColumn<QString>("line");
    QTest::newRow("縁側 by its text") << u"縁側"_s << u"0.9×1.2×0.07×1=0.08(㎡)…W2×1[(1/4×6-1.4)×0.7]縁側"_s;
    QTest::newRow("天窓 by its text") << u"天窓"_s << u"0.9×1.2×0.3×1=0.32(㎡)…W2×1[(1/4×6-1.4)×3]天窓"_s;
    QTest::newRow("一般 by its text") << u"一般"_s << u"0.9×1.2×0.1×1=0.11(㎡)…W2×1[(1/4×6-1.4)]"_s;
    QTest::newRow("empty text counts as 一般") << QString() << u"0.9×1.2×0.1×1=0.11(㎡)…W2×1[(1/4×6-1.4)]"_s;
    QTest::newRow("other text counts as 一般") << u"縁"_s << u"0.9×1.2×0.1×1=0.11(㎡)…W2×1[(1/4×6-1.4)]"_s;
}

void TestDaylightCheck::specWithoutSelection()
{
    QFETCH(QString, specText);
    QFETCH(QString, line);
    TRoomProject doc = RoomWithFittings(kCatalogue);
    // A first calculation with a 天窓 row must not lend its factor.
    SetRow(doc, 0, kW2, u"1"_s, u"4"_s, 2);
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    TDaylightInputRow &row = doc.daylightRows[0];
    SetBoxText(row.specIndex, row.specText, specText, SpecItems());
    // SetBoxText may have found the matching item, so the index is reset afterwards to leave the
    // text as the only source.
    row.specIndex = -1;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(Committed(calc, doc).at(1), line);
}

// The filled column tells whether the empty quantity of the first row was already set to 1 when
// the error came. The floor area is read before that step, the rows after it. Row 6 has a bad
// distance beyond the end of the list and still fails, so rows are read even when they take no
// part.
void TestDaylightCheck::failureChangesNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative d in row 1") << 0 << u"d"_s << u"-1"_s << true << u"①の水平距離に負の値は入力できません"_s;
    QTest::newRow("negative h in row 3") << 2 << u"h"_s << u"-0.5"_s << true << u"③の垂直距離に負の値は入力できません"_s;
    QTest::newRow("malformed quantity in row 2")
        << 1 << u"quantity"_s << u"2個"_s << true << u"'2個' は浮動小数点数ではありません"_s;
    QTest::newRow("malformed d in a row that takes no part")
        << 5 << u"d"_s << u"1,5"_s << true << u"'1,5' は浮動小数点数ではありません"_s;
    QTest::newRow("picked fitting with an empty width")
        << 1 << u"pick"_s << QString() << true << u"'' は浮動小数点数ではありません"_s;
    QTest::newRow("malformed floor area fails first")
        << -1 << u"floor"_s << u"12.5m"_s << false << u"'12.5m' は浮動小数点数ではありません"_s;
}

// After an error the last good calculation and the results on the panel must stand. What remains
// changed is the quantity fill, which happens before the rows are read.
void TestDaylightCheck::failureChangesNothing()
{
    QFETCH(int, row);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, filled);
    QFETCH(QString, message);

    TRoomProject doc = WorkedExample();
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    const TDaylightCalc lastGood = calc;

    // Emptied so that the fill has something to do; otherwise the filled column could not be
    // checked.
    doc.daylightRows[0].quantityText.clear();
    doc.floorAreaText.clear(); // would prompt if the calculation got that far
    if (field == u"floor"_s)
        doc.floorAreaText = text;
    else if (field == u"d"_s)
        doc.daylightRows[row].horizontalDistanceText = text;
    else if (field == u"h"_s)
        doc.daylightRows[row].verticalDistanceText = text;
    else if (field == u"quantity"_s)
        doc.daylightRows[row].quantityText = text;
    else
        Pick(doc.daylightRows[row], doc, kEmptyWidth);
    // Copied after the bad value is in place, so the comparison covers only what the failing call
    // itself changes.
    TRoomProject expected = doc;
    if (filled)
        expected.daylightRows[0].quantityText = u"1"_s;

    // A fresh prompter keeps prompts of the first calculation out of the list. A malformed floor
    // area fails before any prompt; in the other cases the empty one has prompted once, and only
    // then does the row error come.
    RecordingPrompter failing;
    QCOMPARE(ErrorOf([&] { CalculateDaylight(doc, calc, failing); }), message);
    QCOMPARE(calc, lastGood);
    QCOMPARE(doc, expected);
    QCOMPARE(failing.prompts, field == u"floor"_s ? QStringList() : QStringList(u"床面積を入力してください"_s));
}

// The largest double is about 1.8e308. Row 3 has 0.36×3 = 1.08, and 1.08×1.7e308 passes that
// limit. In the last case rows 2 and 3 are about 1.73e308 each and still fit, but their sum does
// not, so the message names the row at which adding failed.
void TestDaylightCheck::nonFiniteResultsAreErrors_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("message");
    QTest::newRow("row area beyond the double range")
        << QStringList{u"1"_s, u"1"_s, u"1.7e308"_s} << u"③の面積を計算できません（数値が範囲を超えています）"_s;
    QTest::newRow("negative row area beyond the range")
        << QStringList{u"-1e308"_s, u"1"_s, u"1"_s} << u"①の面積を計算できません（数値が範囲を超えています）"_s;
    QTest::newRow("sum beyond the range, each row within")
        << QStringList{u"1"_s, u"1.6e308"_s, u"1.6e308"_s}
        << u"③までの面積の合計を計算できません（数値が範囲を超えています）"_s;
}

void TestDaylightCheck::nonFiniteResultsAreErrors()
{
    QFETCH(QStringList, quantities);
    QFETCH(QString, message);

    TRoomProject doc = WorkedExample();
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    const TDaylightCalc lastGood = calc;

    for (int k = 0; k < quantities.size(); ++k)
        doc.daylightRows[k].quantityText = quantities.at(k);
    // No quantity is empty here, so there is nothing to fill and the project must stay exactly as
    // it is.
    const TRoomProject expected = doc;
    QCOMPARE(ErrorOf([&] { CalculateDaylight(doc, calc, prompter); }), message);
    QCOMPARE(calc, lastGood);
    QCOMPARE(doc, expected);
}

// A prompt does not stop the calculation. An empty floor area counts as 0, and a zoning or ratio
// never chosen counts with the zeros of a new TDaylightCalc. Without a zoning the coefficient is
// 0, and 0≦0 still gives ＯＫ.
void TestDaylightCheck::prompts_data()
{
    QTest::addColumn<QString>("floor");
    QTest::addColumn<int>("zoning");
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("verdict");
    const QString floorPrompt = u"床面積を入力してください"_s;
    const QString zoningPrompt = u"用途地域を選んでください"_s;
    const QString ratioPrompt = u"割合を選んでください"_s;
    QTest::newRow("empty floor area") << QString() << 0 << 1 << QStringList{floorPrompt}
                                      << u"必要採光面積=0×0.14=0㎡≦採光面積∑=9.12 ㎡ → ＯＫ"_s;
    QTest::newRow("all three, in order, before any calculation")
        << QString() << -1 << -1 << QStringList{floorPrompt, zoningPrompt, ratioPrompt}
        << u"必要採光面積=0×0=0㎡≦採光面積∑=0 ㎡ → ＯＫ"_s;
    QTest::newRow("ratio only") << u"10"_s << 0 << -1 << QStringList{ratioPrompt}
                                << u"必要採光面積=10×0=0㎡≦採光面積∑=9.12 ㎡ → ＯＫ"_s;
}

void TestDaylightCheck::prompts()
{
    QFETCH(QString, floor);
    QFETCH(int, zoning);
    QFETCH(int, ratio);
    QFETCH(QStringList, prompts);
    QFETCH(QString, verdict);
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    doc.zoningIndex = zoning;
    doc.ratioIndex = ratio;
    SetRow(doc, 0, kW1, u"2.5"_s, u"3.2"_s);
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(prompter.prompts, prompts);
    QCOMPARE(doc.daylightVerdictText, verdict);
}

// The calculation object carries the last zoning and ratio numbers over, so the same TDaylightCalc
// must be passed to both calls; a new one would start from zeros, as in prompts.
void TestDaylightCheck::missingZoningAndRatioKeepPreviousValues()
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = u"10"_s;
    doc.zoningIndex = 1;
    doc.ratioIndex = 2;
    SetRow(doc, 0, kW1, u"4.9"_s, u"50"_s);
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    // 4.9/50×8-1 = -0.216, and 4.9 is below the 5 of this zoning, so the coefficient is lowered to
    // 0.
    QCOMPARE(Exact(calc.rows[0].coefficient), Exact(0));

    doc.zoningIndex = -1;
    doc.ratioIndex = -1;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(Exact(calc.zoneFactor), Exact(8));
    QCOMPARE(Exact(calc.zoneOffset), Exact(1));
    // The expected -0.21 is not the nearest value, which would be -0.22. It fits adding a half and
    // cutting toward zero: -21.6 + 0.5 = -21.1, then -21. In the same way 3.04×-0.21 = -0.6384
    // becomes the -0.63 of the verdict.
    QCOMPARE(Exact(calc.ratio), Exact(0.1));
    // Without a zoning its distance limits do not apply: raw -0.216.
    QCOMPARE(Exact(calc.rows[0].coefficient), Exact(-0.21));
    QCOMPARE(doc.daylightVerdictText, u"必要採光面積=10×0.1=1㎡＞採光面積∑=-0.63 ㎡ → ＮＧ"_s);
}

// The building name is written when the log is empty or its first line is, and when there is a
// name to write. An empty room name also drops the brackets around it.
void TestDaylightCheck::commitHeader_data()
{
    QTest::addColumn<QString>("building");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QStringList>("logBefore");
    QTest::addColumn<QStringList>("head");
    QTest::newRow("empty log, both names") << u"見本邸"_s << u"洋室1"_s << QStringList()
                                           << QStringList{u"建物名：見本邸"_s, u"○採光算定（部屋名：洋室1）"_s};
    QTest::newRow("empty building name") << QString() << u"洋室1"_s << QStringList()
                                         << QStringList{u"○採光算定（部屋名：洋室1）"_s};
    QTest::newRow("empty room name") << u"見本邸"_s << QString() << QStringList()
                                     << QStringList{u"建物名：見本邸"_s, u"○採光算定"_s};
    QTest::newRow("log starting with an empty line") << u"見本邸"_s << QString() << QStringList{QString(), u"x"_s}
                                                     << QStringList{u"建物名：見本邸"_s, u"○採光算定"_s};
    QTest::newRow("log not empty") << u"見本邸"_s << u"洋室1"_s << QStringList{u"x"_s}
                                   << QStringList{u"○採光算定（部屋名：洋室1）"_s};
}

void TestDaylightCheck::commitHeader()
{
    QFETCH(QString, building);
    QFETCH(QString, room);
    QFETCH(QStringList, logBefore);
    QFETCH(QStringList, head);
    TRoomProject doc = WorkedExample();
    doc.buildingName = building;
    doc.roomName = room;
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    TCalcLog log;
    for (const QString &line : logBefore)
        log.AppendLine(line);
    CommitDaylight(calc, doc, log);
    // A commit only appends: the earlier lines must still be there in front, including an empty
    // first line.
    QCOMPARE(log.Lines().mid(0, logBefore.size()), logBefore);
    const QStringList added = log.Lines().mid(logBefore.size());
    QCOMPARE(added.mid(0, head.size()), head);
    QCOMPARE(added.size(), head.size() + 3 + 5);
}

// A default calculation has no rows, so heading and closing lines remain. The verdict line is the
// startup text of the project, which shows that a commit takes the verdict from the project and
// the rows and sum from the calculation.
void TestDaylightCheck::commitBeforeAnyCalculation()
{
    const TRoomProject doc = StartupProject();
    TCalcLog log;
    CommitDaylight(TDaylightCalc(), doc, log);
    QCOMPARE(log.Lines(), QStringList({u"○採光算定"_s, u"採光面積∑=0㎡"_s, QString(),
                                       u"必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定"_s, QString(), QString()}));
}

// Clearing empties the inputs and results of the daylight rows in the project and nothing else, so
// the fire room flag and the ventilation quantity set below must survive. A commit afterwards
// mixes both sources: the rows of the last calculation with the cleared verdict.
void TestDaylightCheck::clearThenCommit()
{
    TRoomProject doc = WorkedExample();
    doc.fireRoom = true;
    doc.ventRows[0].quantityText = u"3"_s;
    doc.daylightRows[4].symbol = u"W9"_s; // typed without a pick
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    const TDaylightCalc lastGood = calc;
    const TRoomProject before = doc;

    ClearDaylight(doc);

    TRoomProject expected = before;
    for (TDaylightInputRow &row : expected.daylightRows) {
        row.horizontalDistanceText.clear();
        row.verticalDistanceText.clear();
        row.quantityText.clear();
        // Only a symbol that came from a pick is removed. The typed W9 in the fifth row has index
        // -1 and stays.
        if (row.fittingIndex != -1)
            row.symbol.clear();
        row.fittingIndex = -1;
        // Clearing selects 一般 in every row, unlike a calculation, which leaves rows past the end
        // with -1 and no text.
        row.specIndex = 0;
        row.specText = u"一般"_s;
        row.roadFacing = false;
        row.resultText.clear();
    }
    expected.daylightVerdictText = u"必要採光面積(㎡)=床面積(㎡)×割合<>採光面積∑→判定"_s;
    expected.daylightSumText.clear();
    QCOMPARE(doc, expected);
    QCOMPARE(doc.daylightRows[4].symbol, u"W9"_s);
    QCOMPARE(calc, lastGood);

    const QStringList record = Committed(calc, doc);
    QCOMPARE(record.size(), 1 + 3 + 5);
    QCOMPARE(record.at(1), u"1.8×1.69×3×1=9.12(㎡)…W1×1[(2.5/3.2×6-1.4)]"_s);
    // Index 6 follows the heading, three rows, the sum and a blank.
    QCOMPARE(record.at(6), expected.daylightVerdictText);
}

// The hand-over replaces fitting and quantity in the ten rows of both other tables, even where the
// daylight row is empty, so the old W2 and 9 must vanish. A typed symbol does not go over but its
// quantity does: row 4 arrives without a fitting and with 4.
void TestDaylightCheck::handOver()
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    Pick(doc.daylightRows[2], doc, kA); // the fifth entry
    doc.daylightRows[2].quantityText = u"2"_s;
    doc.daylightRows[3].symbol = u"W9"_s; // typed, not carried over
    doc.daylightRows[3].quantityText = u"4"_s;
    for (int k = 0; k < 10; ++k) {
        Pick(doc.ventRows[k], doc, kW2);
        Pick(doc.smokeRows[k], doc, kW2);
        doc.ventRows[k].quantityText = u"9"_s;
        doc.smokeRows[k].quantityText = u"9"_s;
        // The effective height has no counterpart in a daylight row, so it must come through the
        // hand-over unchanged.
        doc.smokeRows[k].effectiveHeightText = u"0.6"_s;
    }
    TRoomProject expected = doc;
    for (int k = 0; k < 10; ++k) {
        expected.ventRows[k] = {-1, QString(), doc.daylightRows[k].quantityText, QString()};
        expected.smokeRows[k] = {-1, QString(), u"0.6"_s, doc.daylightRows[k].quantityText, QString()};
    }
    expected.ventRows[2] = {kA, u"A"_s, u"2"_s, QString()};
    expected.smokeRows[2] = {kA, u"A"_s, u"0.6"_s, u"2"_s, QString()};

    HandOverToVentSmoke(doc);
    QCOMPARE(doc, expected);
}

// The steps the sheet prints are the check's own: value, spec factor,
// distance and road limits, upper limit, then Round2 gives the coefficient.
void TestDaylightCheck::coefficientSteps_data()
{
    // The steps column holds the value, the value with its spec factor, the value after the
    // distance and road limits, and the value after the upper limit. For 縁側 at 1/4 that is 0.1,
    // 0.07, 1, 1; raising before the factor would end at 0.7 instead.
    QTest::addColumn<int>("zoning");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("h");
    QTest::addColumn<int>("spec");
    QTest::addColumn<bool>("road");
    QTest::addColumn<QList<double>>("steps");
    QTest::addColumn<double>("coefficient");
    QTest::newRow("一般, as computed") << 0 << u"2.5"_s << u"3.2"_s << 0 << false
                                     << QList<double>{3.2875, 3.2875, 3.2875, 3} << 3.0;
    QTest::newRow("縁側 raised by the road after its factor")
        << 0 << u"1"_s << u"4"_s << 1 << true << QList<double>{0.1, 0.07, 1, 1} << 1.0;
    QTest::newRow("天窓 capped") << 0 << u"0.5"_s << u"1"_s << 2 << false << QList<double>{1.6, 4.8, 4.8, 3} << 3.0;
    QTest::newRow("below zero within the distance") << 1 << u"1"_s << u"10"_s << 0 << false
                                                    << QList<double>{-0.2, -0.2, 0, 0} << 0.0;
    // Distance 4 is enough here for zoning 2: 4/50×10-1 = -0.2 goes to 1. The next row has the
    // same distances without a zoning, so its factor and offset are 0 and nothing raises the
    // result.
    QTest::newRow("raised to 1 at the distance") << 2 << u"4"_s << u"50"_s << 0 << false
                                                 << QList<double>{-0.2, -0.2, 1, 1} << 1.0;
    QTest::newRow("no zoning: no distance limit") << -1 << u"4"_s << u"50"_s << 0 << false
                                                  << QList<double>{0, 0, 0, 0} << 0.0;
}

void TestDaylightCheck::coefficientSteps()
{
    QFETCH(int, zoning);
    QFETCH(QString, d);
    QFETCH(QString, h);
    QFETCH(int, spec);
    QFETCH(bool, road);
    QFETCH(QList<double>, steps);
    QFETCH(double, coefficient);
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = u"10"_s;
    doc.zoningIndex = zoning;
    SetRow(doc, 0, kW1, d, h, spec, road);
    TDaylightCalc calc;
    RecordingPrompter prompter;
    CalculateDaylight(doc, calc, prompter);
    QCOMPARE(calc.usedRows, 1);
    // The steps are worked out again from the stored row and the zoning index, so the index must
    // be the one the calculation used.
    const TCoefficientSteps got = CoefficientSteps(calc.rows[0], zoning);
    const QList<double> values{got.value, got.factored, got.limited, got.capped};
    // The tolerance allows for binary noise in the steps, such as a stored 3.2874999999999996
    // against 3.2875.
    for (qsizetype i = 0; i < steps.size(); ++i)
        QVERIFY2(qAbs(values.at(i) - steps.at(i)) < 1e-12, qPrintable(u"step %1: %2"_s.arg(i).arg(values.at(i))));
    // Ties the two routes together: rounding the last step must give the coefficient that the
    // calculation stored.
    QCOMPARE(Round2(got.capped), calc.rows[0].coefficient);
    QCOMPARE(calc.rows[0].coefficient, coefficient);
}

// Runs without creating an application object, so a test added here cannot rely on one or on an
// event loop.
QTEST_APPLESS_MAIN(TestDaylightCheck)
#include "tst_daylight_check.moc"
