#include "check_fixture.h"

#include "checks/vent_check.h"
#include "output/calc_log.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

enum Entry { kNone = -1, kW1, kD1, kA, kB, kH, kNoRatio, kBeyondList = 40 };

const QStringList kCatalogue = {
    u"W1,1.8,1.69,0.5"_s, u"D1,2,0.8,0.5"_s, u"A,1,1.4,0.5"_s, u"B,1,0.2,0.5"_s, u"H,1,1,0.5"_s, u"R,1,1,"_s,
};

// Rows 1.. of the ventilation tab: picks and quantity texts.
TRoomProject Room(const QString &floor, bool fire, const QList<int> &picks, const QStringList &quantities)
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    doc.fireRoom = fire;
    for (int k = 0; k < picks.size(); ++k) {
        Pick(doc.ventRows[k], doc, picks.at(k));
        doc.ventRows[k].quantityText = quantities.value(k);
    }
    return doc;
}

QStringList Column(const TRoomProject &doc, QString TVentInputRow::*field)
{
    QStringList texts;
    for (const TVentInputRow &row : doc.ventRows)
        texts.append(row.*field);
    return texts;
}

QStringList Padded(QStringList texts)
{
    while (texts.size() < 10)
        texts.append(QString());
    return texts;
}

} // namespace

class TestVentCheck final : public QObject
{
    Q_OBJECT

private slots:
    void calculate_data();
    void calculate();
    void workedExampleRecord();
    void failureChangesNothing_data();
    void failureChangesNothing();
    void nonFiniteResultsAreErrors_data();
    void nonFiniteResultsAreErrors();
    void commitBeforeAnyCalculation();
    void clearThenCommit();
};

void TestVentCheck::calculate_data()
{
    QTest::addColumn<QString>("floor");
    QTest::addColumn<bool>("fire");
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QStringList>("shownQuantities");
    QTest::addColumn<QStringList>("panels");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("rowLines");
    QTest::addColumn<QStringList>("prompts");

    const QStringList none;
    const QStringList floorPrompt{u"床面積を入力してください"_s};
    QTest::newRow("worked example")
        << u"24.5"_s << false << QList<int>{kW1, kD1} << QStringList{QString(), u"1"_s}
        << QStringList{u"1"_s, u"1"_s} << QStringList{u"1.52"_s, u"0.8"_s} << u"2.32"_s
        << u"必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=2.32 ㎡ → ＯＫ"_s
        << QStringList{u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s} << none;
    QTest::newRow("worked example, fire-use room")
        << u"24.5"_s << true << QList<int>{kW1, kD1} << QStringList{QString(), u"1"_s}
        << QStringList{u"1"_s, u"1"_s} << QStringList{u"1.52"_s, u"0.8"_s} << u"2.32"_s
        << u"必要換気面積=24.5×1/10=2.45㎡＞換気面積∑=2.32 ㎡ → ＮＧ"_s
        << QStringList{u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s} << none;
    QTest::newRow("empty floor area")
        << QString() << false << QList<int>{kW1} << QStringList{u"1"_s} << QStringList{u"1"_s}
        << QStringList{u"1.52"_s} << u"1.52"_s << u"必要換気面積=0×1/20=0㎡≦換気面積∑=1.52 ㎡ → ＯＫ"_s
        << QStringList{u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s} << floorPrompt;
    QTest::newRow("0.7 + 0.1 lies below 0.8")
        << u"16"_s << false << QList<int>{kA, kB} << QStringList{u"1"_s, u"1"_s} << QStringList{u"1"_s, u"1"_s}
        << QStringList{u"0.7"_s, u"0.1"_s} << u"0.8"_s << u"必要換気面積=16×1/20=0.8㎡＞換気面積∑=0.8 ㎡ → ＮＧ"_s
        << QStringList{u"1×1.4×0.5×1=0.7(㎡)…A"_s, u"1×0.2×0.5×1=0.1(㎡)…B"_s} << none;
    QTest::newRow("sum equal to the requirement")
        << u"10"_s << false << QList<int>{kH} << QStringList{u"1"_s} << QStringList{u"1"_s}
        << QStringList{u"0.5"_s} << u"0.5"_s << u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=0.5 ㎡ → ＯＫ"_s
        << QStringList{u"1×1×0.5×1=0.5(㎡)…H"_s} << none;
    QTest::newRow("quantity 0 takes part with area 0")
        << u"10"_s << false << QList<int>{kW1, kD1} << QStringList{u"0"_s, QString()}
        << QStringList{u"0"_s, u"1"_s} << QStringList{QString(), u"0.8"_s} << u"0.8"_s
        << u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=0.8 ㎡ → ＯＫ"_s
        << QStringList{u"1.8×1.69×0.5×0=0(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s} << none;
    QTest::newRow("row 2 without fitting ends the list")
        << u"10"_s << false << QList<int>{kW1, kNone, kD1} << QStringList{u"1"_s, QString(), QString()}
        << QStringList{u"1"_s, QString(), u"1"_s} << QStringList{u"1.52"_s} << u"1.52"_s
        << u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=1.52 ㎡ → ＯＫ"_s
        << QStringList{u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s} << none;
    QTest::newRow("no fitting in row 1")
        << u"10"_s << false << QList<int>{kNone, kW1} << QStringList{QString(), u"2"_s}
        << QStringList{QString(), u"2"_s} << QStringList() << QString()
        << u"必要換気面積=10×1/20=0.5㎡＞換気面積∑=0 ㎡ → ＮＧ"_s << QStringList() << none;
    QTest::newRow("ten rows")
        << u"10"_s << false << QList<int>(10, kH) << QStringList(10, u"1"_s) << QStringList(10, u"1"_s)
        << QStringList(10, u"0.5"_s) << u"5"_s << u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=5 ㎡ → ＯＫ"_s
        << QStringList(10, u"1×1×0.5×1=0.5(㎡)…H"_s) << none;
}

void TestVentCheck::calculate()
{
    QFETCH(QString, floor);
    QFETCH(bool, fire);
    QFETCH(QList<int>, picks);
    QFETCH(QStringList, quantities);
    QFETCH(QStringList, shownQuantities);
    QFETCH(QStringList, panels);
    QFETCH(QString, sum);
    QFETCH(QString, verdict);
    QFETCH(QStringList, rowLines);
    QFETCH(QStringList, prompts);

    TRoomProject doc = Room(floor, fire, picks, quantities);
    for (TVentInputRow &row : doc.ventRows)
        row.resultText = u"old"_s;
    TVentCalc calc;
    RecordingPrompter prompter;
    CalculateVent(doc, calc, prompter);

    QCOMPARE(prompter.prompts, prompts);
    QCOMPARE(Column(doc, &TVentInputRow::quantityText), Padded(shownQuantities));
    QCOMPARE(Column(doc, &TVentInputRow::resultText), Padded(panels));
    QCOMPARE(doc.ventSumText, sum);
    QCOMPARE(doc.ventVerdictText, verdict);
    QCOMPARE(calc.usedRows, rowLines.size());
    QCOMPARE(IsNg(calc), verdict.endsWith(u"ＮＧ"_s));

    TCalcLog log;
    log.AppendLine(u"earlier"_s);
    CommitVent(calc, doc, log);
    QCOMPARE(log.Lines().mid(2, rowLines.size()), rowLines);
    QCOMPARE(log.Lines().size(), 2 + rowLines.size() + 5);
}

void TestVentCheck::workedExampleRecord()
{
    TRoomProject doc = Room(u"24.5"_s, false, {kW1, kD1}, {QString(), u"1"_s});
    doc.buildingName = u"見本邸"_s;
    doc.roomName = u"居間"_s;
    TVentCalc calc;
    RecordingPrompter prompter;
    CalculateVent(doc, calc, prompter);
    QCOMPARE(Exact(calc.requiredArea), Exact(1.23));
    QCOMPARE(Exact(calc.totalArea), Exact(2.3200000000000003)); // the sum is not rounded
    QCOMPARE(Exact(calc.rows[0].area), Exact(1.52));

    const QStringList record = {
        u"○換気算定（部屋名：居間）"_s,
        u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s,
        u"2×0.8×0.5×1=0.8(㎡)…D1"_s,
        u"換気面積∑=2.32㎡"_s,
        QString(),
        u"必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=2.32 ㎡ → ＯＫ"_s,
        QString(),
        QString(),
    };
    TCalcLog log;
    CommitVent(calc, doc, log);
    QCOMPARE(log.Lines(), QStringList(u"建物名：見本邸"_s) + record);
    CommitVent(calc, doc, log);
    QCOMPARE(log.Lines().mid(1 + record.size()), record);
}

void TestVentCheck::failureChangesNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("pick");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("message");
    QTest::newRow("malformed quantity below the end of the list")
        << 4 << int(kNone) << u"1.5.1"_s << u"'1.5.1' は浮動小数点数ではありません"_s;
    QTest::newRow("picked fitting without an opening ratio")
        << 1 << int(kNoRatio) << u"1"_s << u"'' は浮動小数点数ではありません"_s;
    QTest::newRow("position beyond the fitting list")
        << 2 << int(kBeyondList) << u"1"_s << u"'' は浮動小数点数ではありません"_s;
}

void TestVentCheck::failureChangesNothing()
{
    QFETCH(int, row);
    QFETCH(int, pick);
    QFETCH(QString, quantity);
    QFETCH(QString, message);

    TRoomProject doc = Room(u"24.5"_s, false, {kW1, kD1}, {u"1"_s, u"1"_s});
    TVentCalc calc;
    RecordingPrompter prompter;
    CalculateVent(doc, calc, prompter);
    const TVentCalc lastGood = calc;

    doc.ventRows[0].quantityText.clear();
    TVentInputRow &broken = doc.ventRows[row];
    broken.fittingIndex = pick; // a stored position, as a project file may hold it
    broken.symbol = u"Z"_s;
    broken.quantityText = quantity;
    TRoomProject expected = doc;
    expected.ventRows[0].quantityText = u"1"_s;

    QCOMPARE(ErrorOf([&] { CalculateVent(doc, calc, prompter); }), message);
    QCOMPARE(calc, lastGood);
    QCOMPARE(doc, expected);
}

void TestVentCheck::nonFiniteResultsAreErrors_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("message");
    QTest::newRow("row area beyond the double range")
        << QStringList{u"1"_s, u"1.7e308"_s} << u"②の面積を計算できません（数値が範囲を超えています）"_s;
    QTest::newRow("negative row area beyond the range")
        << QStringList{u"-1.7e308"_s, u"1"_s} << u"①の面積を計算できません（数値が範囲を超えています）"_s;
    QTest::newRow("sum beyond the range, each row within")
        << QStringList{u"1e308"_s, u"1e308"_s, u"1e308"_s}
        << u"②までの面積の合計を計算できません（数値が範囲を超えています）"_s;
}

void TestVentCheck::nonFiniteResultsAreErrors()
{
    QFETCH(QStringList, quantities);
    QFETCH(QString, message);

    TRoomProject doc = Room(u"24.5"_s, false, {kW1, kD1}, {u"1"_s, u"1"_s});
    TVentCalc calc;
    RecordingPrompter prompter;
    CalculateVent(doc, calc, prompter);
    const TVentCalc lastGood = calc;

    doc = Room(u"24.5"_s, false, QList<int>(quantities.size(), kW1), quantities);
    for (int k = 0; k < 2; ++k) // panels of the last calculation, as the window shows them
        doc.ventRows[k].resultText = u"shown"_s;
    const TRoomProject expected = doc;
    QCOMPARE(ErrorOf([&] { CalculateVent(doc, calc, prompter); }), message);
    QCOMPARE(calc, lastGood);
    QCOMPARE(doc, expected);
}

void TestVentCheck::commitBeforeAnyCalculation()
{
    TRoomProject doc = StartupProject();
    doc.buildingName = u"見本邸"_s;
    TCalcLog log;
    CommitVent(TVentCalc(), doc, log);
    QCOMPARE(log.Lines(), QStringList({u"建物名：見本邸"_s, u"○換気算定"_s, u"換気面積∑=0㎡"_s, QString(),
                                       u"必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"_s, QString(), QString()}));
}

void TestVentCheck::clearThenCommit()
{
    TRoomProject doc = Room(u"24.5"_s, true, {kW1, kD1}, {u"1"_s, u"1"_s});
    doc.ventRows[3].symbol = u"W9"_s; // typed without a pick
    TVentCalc calc;
    RecordingPrompter prompter;
    CalculateVent(doc, calc, prompter);
    const TVentCalc lastGood = calc;
    TRoomProject expected = doc;

    ClearVent(doc);

    for (TVentInputRow &row : expected.ventRows) {
        row.symbol.clear();
        row.fittingIndex = -1;
        row.quantityText.clear();
        row.resultText.clear();
    }
    expected.ventSumText.clear();
    expected.ventVerdictText = u"必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"_s;
    QCOMPARE(doc, expected);
    QVERIFY(doc.fireRoom);
    QCOMPARE(calc, lastGood);

    // Nothing typed survives the clear, so the next calculation fills no "1".
    TRoomProject again = doc;
    TVentCalc scratch;
    CalculateVent(again, scratch, prompter);
    for (int k = 0; k < kTabRows; ++k)
        QVERIFY2(again.ventRows[k].quantityText.isEmpty(), qPrintable(QString::number(k)));

    TCalcLog log;
    log.AppendLine(u"earlier"_s);
    CommitVent(calc, doc, log);
    QCOMPARE(log.Lines().mid(1), QStringList({u"○換気算定"_s, u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s,
                                              u"2×0.8×0.5×1=0.8(㎡)…D1"_s, u"換気面積∑=2.32㎡"_s, QString(),
                                              expected.ventVerdictText, QString(), QString()}));
}

QTEST_APPLESS_MAIN(TestVentCheck)
#include "tst_vent_check.moc"
