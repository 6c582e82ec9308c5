/*
 * Runs the ventilation calculation on rooms built from a small catalogue and compares the figures
 * bit for bit where rounding matters. A calculation reads the room and fills a result, or throws
 * and must leave both as they were. Writing to the log is a separate step that takes a result, and
 * it is tested here with one that no calculation has filled.
 */
#include "check_fixture.h"

#include "checks/vent_check.h"
#include "output/calc_log.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

enum Entry { kW1, kD1 };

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
        // value() gives a null string when there are fewer quantities than picks, where at() would
        // assert.
        doc.ventRows[k].quantityText = quantities.value(k);
    }
    return doc;
}

} // namespace

class TestVentCheck final : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleSums();
    void nonFiniteResultsAreErrors_data();
    void nonFiniteResultsAreErrors();
    void commitBeforeAnyCalculation();
};

void TestVentCheck::workedExampleSums()
{
    // The first quantity is left empty, yet the row counts as one window: 1.8 x 1.69 x 0.5 =
    // 1.521, rounded to 1.52.
    TRoomProject doc = Room(u"24.5"_s, false, {kW1, kD1}, {QString(), u"1"_s});
    TVentCalc calc;
    RecordingPrompter prompter;
    CalculateVent(doc, calc, prompter);
    QCOMPARE(Exact(calc.requiredArea), Exact(1.23));
    // This is 1.52 + 0.8 in binary doubles; a rounded sum would be 2.32.
    QCOMPARE(Exact(calc.totalArea), Exact(2.3200000000000003)); // the sum is not rounded
    QCOMPARE(Exact(calc.rows[0].area), Exact(1.52));
}

void TestVentCheck::nonFiniteResultsAreErrors_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QString>("message");
    // One window is 1.521, and 1.7e308 times that exceeds the largest double, about 1.8e308.
    QTest::newRow("row area beyond the double range")
        << QStringList{u"1"_s, u"1.7e308"_s} << u"②の面積を計算できません（数値が範囲を超えています）"_s;
    QTest::newRow("negative row area beyond the range")
        << QStringList{u"-1.7e308"_s, u"1"_s} << u"①の面積を計算できません（数値が範囲を超えています）"_s;
    // A row comes to 1.521e308 and still fits, but two of them do not. The message therefore names
    // row ②, although a third row follows.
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
    // A successful run comes first so that the result holds real figures; an untouched default
    // could not be told from one that had been reset.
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
    // With an empty result the sum is 0 and the formula line keeps its words where figures would
    // otherwise stand.
    CommitVent(TVentCalc(), doc, log);
    QCOMPARE(log.Lines(), QStringList({u"建物名：見本邸"_s, u"○換気算定"_s, u"換気面積∑=0㎡"_s, QString(),
                                       u"必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"_s, QString(), QString()}));
}

QTEST_APPLESS_MAIN(TestVentCheck)
#include "tst_vent_check.moc"
