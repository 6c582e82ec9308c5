#include "check_fixture.h"

#include "checks/smoke_check.h"
#include "output/calc_log.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

enum Entry { kNone = -1, kW1, kTall, kLow };

const QStringList kCatalogue = {u"W1,1.8,1.69,0.5"_s, u"H,2.0,1,1"_s, u"L,0.6,1,1"_s};

// Rows 1.. of the smoke-exhaust tab: picks, effective heights, quantities.
TRoomProject Room(const QString &floor, const QList<int> &picks, const QStringList &heights,
                  const QStringList &quantities)
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    for (int k = 0; k < picks.size(); ++k) {
        Pick(doc.smokeRows[k], doc, picks.at(k));
        doc.smokeRows[k].effectiveHeightText = heights.value(k);
        doc.smokeRows[k].quantityText = quantities.value(k);
    }
    return doc;
}

QStringList Column(const TRoomProject &doc, QString TSmokeInputRow::*field)
{
    QStringList texts;
    for (const TSmokeInputRow &row : doc.smokeRows)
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

class TestSmokeCheck final : public QObject
{
    Q_OBJECT

private slots:
    void calculate_data();
    void calculate();
    void workedExampleRecord();
    void heightsLimitedOnlyForRowsThatTakePart();
    void failureChangesNothing();
    void commitBeforeAnyCalculation();
    void clearThenCommit();
};

void TestSmokeCheck::calculate_data()
{
    QTest::addColumn<QString>("floor");
    QTest::addColumn<QList<int>>("picks");
    QTest::addColumn<QStringList>("heights");
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QStringList>("shownQuantities");
    QTest::addColumn<QStringList>("panels");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QStringList>("rowLines");
    QTest::addColumn<QStringList>("prompts");

    const QStringList none;
    QTest::newRow("worked example")
        << u"24.5"_s << QList<int>{kW1, kW1} << QStringList{QString(), u"0.6"_s} << QStringList{QString(), u"2"_s}
        << QStringList{u"1"_s, u"2"_s} << QStringList{u"0.68"_s, u"1.01"_s} << u"1.69"_s
        << u"必要排煙面積=24.5×1/50=0.49㎡≦排煙面積∑=1.69 ㎡ → ＯＫ"_s
        << QStringList{u"0.8×1.69×0.5=0.68(㎡)…W1"_s, u"0.6×1.69×0.5×2=1.01(㎡)…W1"_s} << none;
    QTest::newRow("effective heights and fitting heights")
        << u"10"_s << QList<int>{kTall, kTall, kTall, kLow, kLow, kLow}
        << QStringList{u"1.2"_s, u"0.5"_s, QString(), QString(), u"0"_s, u"-0.5"_s}
        << QStringList{QString(), u"1"_s, QString(), QString(), u"2"_s, QString()}
        << QStringList{u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"1"_s}
        << QStringList{u"0.8"_s, u"0.5"_s, u"0.8"_s, u"0.6"_s, u"1.2"_s, u"-0.5"_s} << u"3.4"_s
        << u"必要排煙面積=10×1/50=0.2㎡≦排煙面積∑=3.4 ㎡ → ＯＫ"_s
        << QStringList{u"0.8×1×1=0.8(㎡)…H"_s, u"0.5×1×1=0.5(㎡)…H"_s, u"0.8×1×1=0.8(㎡)…H"_s,
                       u"0.6×1×1=0.6(㎡)…L"_s, u"0.6×1×1×2=1.2(㎡)…L"_s, u"-0.5×1×1=-0.5(㎡)…L"_s}
        << none;
    QTest::newRow("empty floor area")
        << QString() << QList<int>{kLow} << QStringList{QString()} << QStringList{u"1"_s} << QStringList{u"1"_s}
        << QStringList{u"0.6"_s} << u"0.6"_s << u"必要排煙面積=0×1/50=0㎡≦排煙面積∑=0.6 ㎡ → ＯＫ"_s
        << QStringList{u"0.6×1×1=0.6(㎡)…L"_s} << QStringList{u"床面積を入力してください"_s};
    QTest::newRow("sum equal to the requirement")
        << u"30"_s << QList<int>{kLow} << QStringList{QString()} << QStringList{u"1"_s} << QStringList{u"1"_s}
        << QStringList{u"0.6"_s} << u"0.6"_s << u"必要排煙面積=30×1/50=0.6㎡≦排煙面積∑=0.6 ㎡ → ＯＫ"_s
        << QStringList{u"0.6×1×1=0.6(㎡)…L"_s} << none;
    QTest::newRow("row 2 without fitting ends the list")
        << u"10"_s << QList<int>{kLow, kNone, kLow} << QStringList{QString(), u"0.5"_s, QString()}
        << QStringList{QString(), QString(), QString()} << QStringList{u"1"_s, QString(), u"1"_s}
        << QStringList{u"0.6"_s} << u"0.6"_s << u"必要排煙面積=10×1/50=0.2㎡≦排煙面積∑=0.6 ㎡ → ＯＫ"_s
        << QStringList{u"0.6×1×1=0.6(㎡)…L"_s} << none;
    QTest::newRow("effective height on a row without fitting")
        << u"10"_s << QList<int>{kNone} << QStringList{u"0.5"_s} << QStringList{u"1"_s} << QStringList{u"1"_s}
        << QStringList() << QString() << u"必要排煙面積=10×1/50=0.2㎡＞排煙面積∑=0 ㎡ → ＮＧ"_s << QStringList()
        << none;
    QTest::newRow("ten rows")
        << u"10"_s << QList<int>(10, kLow) << QStringList(10, QString()) << QStringList(10, u"2"_s)
        << QStringList(10, u"2"_s) << QStringList(10, u"1.2"_s) << u"12"_s
        << u"必要排煙面積=10×1/50=0.2㎡≦排煙面積∑=12 ㎡ → ＯＫ"_s << QStringList(10, u"0.6×1×1×2=1.2(㎡)…L"_s)
        << none;
}

void TestSmokeCheck::calculate()
{
    QFETCH(QString, floor);
    QFETCH(QList<int>, picks);
    QFETCH(QStringList, heights);
    QFETCH(QStringList, quantities);
    QFETCH(QStringList, shownQuantities);
    QFETCH(QStringList, panels);
    QFETCH(QString, sum);
    QFETCH(QString, verdict);
    QFETCH(QStringList, rowLines);
    QFETCH(QStringList, prompts);

    TRoomProject doc = Room(floor, picks, heights, quantities);
    for (TSmokeInputRow &row : doc.smokeRows)
        row.resultText = u"old"_s;
    TSmokeCalc calc;
    RecordingPrompter prompter;
    CalculateSmoke(doc, calc, prompter);

    QCOMPARE(prompter.prompts, prompts);
    QCOMPARE(Column(doc, &TSmokeInputRow::quantityText), Padded(shownQuantities));
    QCOMPARE(Column(doc, &TSmokeInputRow::effectiveHeightText), Padded(heights));
    QCOMPARE(Column(doc, &TSmokeInputRow::resultText), Padded(panels));
    QCOMPARE(doc.smokeSumText, sum);
    QCOMPARE(doc.smokeVerdictText, verdict);
    QCOMPARE(calc.usedRows, rowLines.size());
    QCOMPARE(IsNg(calc), verdict.endsWith(u"ＮＧ"_s));

    TCalcLog log;
    log.AppendLine(u"earlier"_s);
    CommitSmoke(calc, doc, log);
    QCOMPARE(log.Lines().mid(2, rowLines.size()), rowLines);
    QCOMPARE(log.Lines().size(), 2 + rowLines.size() + 5);
}

void TestSmokeCheck::workedExampleRecord()
{
    TRoomProject doc = Room(u"24.5"_s, {kW1, kW1}, {QString(), u"0.6"_s}, {QString(), u"2"_s});
    doc.buildingName = u"見本邸"_s;
    doc.roomName = u"居間"_s;
    TSmokeCalc calc;
    RecordingPrompter prompter;
    CalculateSmoke(doc, calc, prompter);

    const QStringList record = {
        u"○排煙算定（部屋名：居間）"_s,
        u"0.8×1.69×0.5=0.68(㎡)…W1"_s,
        u"0.6×1.69×0.5×2=1.01(㎡)…W1"_s,
        u"排煙面積∑=1.69㎡"_s,
        QString(),
        u"必要排煙面積=24.5×1/50=0.49㎡≦排煙面積∑=1.69 ㎡ → ＯＫ"_s,
        QString(),
        QString(),
    };
    TCalcLog log;
    CommitSmoke(calc, doc, log);
    QCOMPARE(log.Lines(), QStringList(u"建物名：見本邸"_s) + record);
    CommitSmoke(calc, doc, log);
    QCOMPARE(log.Lines().mid(1 + record.size()), record);
}

void TestSmokeCheck::heightsLimitedOnlyForRowsThatTakePart()
{
    TRoomProject doc = Room(u"10"_s, {kTall, kTall, kNone, kTall}, {QString(), u"1.5"_s, QString(), u"1.5"_s}, {});
    TSmokeCalc calc;
    RecordingPrompter prompter;
    CalculateSmoke(doc, calc, prompter);
    QCOMPARE(calc.usedRows, 2);
    QCOMPARE(Exact(calc.rows[0].height), Exact(0.8));
    QCOMPARE(Exact(calc.rows[0].effectiveHeight), Exact(0));
    QCOMPARE(Exact(calc.rows[1].height), Exact(2.0));
    QCOMPARE(Exact(calc.rows[1].effectiveHeight), Exact(0.8));
    QCOMPARE(Exact(calc.rows[3].height), Exact(2.0));
    QCOMPARE(Exact(calc.rows[3].effectiveHeight), Exact(1.5));
    QCOMPARE(Exact(calc.rows[3].area), Exact(0));
    QCOMPARE(Exact(calc.ratio), Exact(0.02));
}

void TestSmokeCheck::failureChangesNothing()
{
    TRoomProject doc = Room(u"24.5"_s, {kW1, kW1}, {QString(), u"0.6"_s}, {u"1"_s, u"2"_s});
    TSmokeCalc calc;
    RecordingPrompter prompter;
    CalculateSmoke(doc, calc, prompter);
    const TSmokeCalc lastGood = calc;

    doc.smokeRows[0].quantityText.clear();
    doc.smokeRows[6].effectiveHeightText = u"0.8m"_s; // below the end of the list, still read
    TRoomProject expected = doc;
    expected.smokeRows[0].quantityText = u"1"_s;

    QCOMPARE(ErrorOf([&] { CalculateSmoke(doc, calc, prompter); }), u"'0.8m' は浮動小数点数ではありません"_s);
    QCOMPARE(calc, lastGood);
    QCOMPARE(doc, expected);
}

void TestSmokeCheck::commitBeforeAnyCalculation()
{
    const TRoomProject doc = StartupProject();
    TCalcLog log;
    CommitSmoke(TSmokeCalc(), doc, log);
    QCOMPARE(log.Lines(), QStringList({u"○排煙算定"_s, u"排煙面積∑=0㎡"_s, QString(),
                                       u"必要排煙面積(㎡)=床面積(㎡)×1/50<>排煙面積∑→判定"_s, QString(), QString()}));
}

void TestSmokeCheck::clearThenCommit()
{
    TRoomProject doc = Room(u"24.5"_s, {kW1, kW1}, {QString(), u"0.6"_s}, {u"1"_s, u"2"_s});
    doc.smokeRows[3].symbol = u"W9"_s; // typed without a pick
    TSmokeCalc calc;
    RecordingPrompter prompter;
    CalculateSmoke(doc, calc, prompter);
    const TSmokeCalc lastGood = calc;
    TRoomProject expected = doc;

    ClearSmoke(doc);

    for (TSmokeInputRow &row : expected.smokeRows) {
        row.symbol.clear();
        row.fittingIndex = -1;
        row.effectiveHeightText.clear();
        row.quantityText.clear();
        row.resultText.clear();
    }
    expected.smokeSumText.clear();
    expected.smokeVerdictText = u"必要排煙面積(㎡)=床面積(㎡)×割合<>排煙面積∑→判定"_s;
    QCOMPARE(doc, expected);
    QCOMPARE(calc, lastGood);

    // Nothing typed survives the clear, so the next calculation fills no "1".
    TRoomProject again = doc;
    TSmokeCalc scratch;
    CalculateSmoke(again, scratch, prompter);
    for (int k = 0; k < kTabRows; ++k)
        QVERIFY2(again.smokeRows[k].quantityText.isEmpty(), qPrintable(QString::number(k)));

    TCalcLog log;
    log.AppendLine(u"earlier"_s);
    CommitSmoke(calc, doc, log);
    QCOMPARE(log.Lines().mid(1), QStringList({u"○排煙算定"_s, u"0.8×1.69×0.5=0.68(㎡)…W1"_s,
                                              u"0.6×1.69×0.5×2=1.01(㎡)…W1"_s, u"排煙面積∑=1.69㎡"_s, QString(),
                                              expected.smokeVerdictText, QString(), QString()}));
}

QTEST_APPLESS_MAIN(TestSmokeCheck)
#include "tst_smoke_check.moc"
