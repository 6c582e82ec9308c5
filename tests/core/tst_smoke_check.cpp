/*
 * Checks two edge cases of the smoke-exhaust tab: how heights are limited when a gap splits the
 * rows, and what is logged before anything was calculated. Room builds a document from parallel
 * lists, CalculateSmoke fills a TSmokeCalc from it, and CommitSmoke writes a result to the log.
 */
#include "check_fixture.h"

#include "checks/smoke_check.h"
#include "output/calc_log.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// The values are indices into kCatalogue, so both must be reordered together.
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
        // value() gives an empty text past the end of a list, so short or empty lists leave the
        // remaining boxes blank.
        doc.smokeRows[k].effectiveHeightText = heights.value(k);
        doc.smokeRows[k].quantityText = quantities.value(k);
    }
    return doc;
}

} // namespace

class TestSmokeCheck final : public QObject
{
    Q_OBJECT

private slots:
    void heightsLimitedOnlyForRowsThatTakePart();
    void commitBeforeAnyCalculation();
};

void TestSmokeCheck::heightsLimitedOnlyForRowsThatTakePart()
{
    // Row 2 has no fitting, so only rows 0 and 1 take part. Row 0 has no effective height and its
    // height 2.0 is cut to 0.8; row 1 keeps 2.0 and has 1.5 cut to 0.8; row 3, after the gap,
    // keeps both.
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

void TestSmokeCheck::commitBeforeAnyCalculation()
{
    const TRoomProject doc = StartupProject();
    TCalcLog log;
    // A default result still gives a heading, a zero sum and the verdict formula.
    CommitSmoke(TSmokeCalc(), doc, log);
    QCOMPARE(log.Lines(), QStringList({u"○排煙算定"_s, u"排煙面積∑=0㎡"_s, QString(),
                                       u"必要排煙面積(㎡)=床面積(㎡)×1/50<>排煙面積∑→判定"_s, QString(), QString()}));
}

QTEST_APPLESS_MAIN(TestSmokeCheck)
#include "tst_smoke_check.moc"
