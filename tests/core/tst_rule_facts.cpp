// The one table of the rules' numbers and articles: each number gives the
// classic basis the very double its rules have always written and the law
// basis the exact value, and each citation reads as the outputs print it.
#include "check_fixture.h"

#include "checks/articles.h"
#include "checks/rule_facts.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// The streamed values fill the columns of numbers_data by position: classic, literal, exact,
// expectedExact. The order and the types here must therefore change together with the addColumn
// calls there.
void AddFact(const char *tag, const facts::TFact &fact, double classicLiteral, const QString &exact)
{
    QTest::newRow(tag) << fact.Classic() << classicLiteral << fact.Exact().Text() << exact;
}

// A ratio is checked through its Fact(), so it passes the same two comparisons as a plain number.
void AddRatio(const char *tag, const facts::TRatio &ratio, double classicLiteral, const QString &exact)
{
    AddFact(tag, ratio.Fact(), classicLiteral, exact);
}

} // namespace

// The _data slots build rows that the slot of the same name reads back by column name, while
// outOfRangeChoices runs once without a table.
class TestRuleFacts final : public QObject
{
    Q_OBJECT

private slots:
    // Every number against the literal the classic rules write, to the last
    // bit, and its exact value.
    void numbers_data()
    {
        QTest::addColumn<double>("classic");
        QTest::addColumn<double>("literal");
        QTest::addColumn<QString>("exact");
        QTest::addColumn<QString>("expectedExact");
        using namespace facts;
        // The zonings are reached by index, so these nine rows also pin their order: 住居系 at 0, 工業系
        // at 1 and 商業系 at 2, each with its own factor, offset and threshold.
        AddFact("住居系 a", kZonings[0].factor, 6, u"6"_s);
        AddFact("住居系 b", kZonings[0].offset, 1.4, u"1.4"_s);
        AddFact("住居系 threshold", kZonings[0].threshold, 7, u"7"_s);
        AddFact("工業系 a", kZonings[1].factor, 8, u"8"_s);
        AddFact("工業系 b", kZonings[1].offset, 1, u"1"_s);
        AddFact("工業系 threshold", kZonings[1].threshold, 5, u"5"_s);
        AddFact("商業系 a", kZonings[2].factor, 10, u"10"_s);
        AddFact("商業系 b", kZonings[2].offset, 1, u"1"_s);
        AddFact("商業系 threshold", kZonings[2].threshold, 4, u"4"_s);
        AddRatio("daylight 1/5", kDaylightRatios[0].ratio, 0.2, u"0.2"_s);
        // One seventh has no finite decimal, so its exact text stays the fraction "1/7", while 1/5
        // reads "0.2". The literal is a division because no short decimal gives the same double.
        AddRatio("daylight 1/7", kDaylightRatios[1].ratio, 1.0 / 7.0, u"1/7"_s);
        AddRatio("daylight 1/10", kDaylightRatios[2].ratio, 0.1, u"0.1"_s);
        AddRatio("daylight 1/20", kDaylightRatios[3].ratio, 0.05, u"0.05"_s);
        AddRatio("ventilation 1/20", kVentilationRatio, 0.05, u"0.05"_s);
        AddRatio("fire-use room 1/10", kFireRoomRatio, 0.1, u"0.1"_s);
        AddRatio("smoke exhaust 1/50", kSmokeRatio, 0.02, u"0.02"_s);
        // The order of kSpecFactors is pinned here too, since the tags name what each index must
        // hold.
        AddFact("一般", kSpecFactors[0], 1, u"1"_s);
        AddFact("縁側", kSpecFactors[1], 0.7, u"0.7"_s);
        AddFact("天窓", kSpecFactors[2], 3, u"3"_s);
        AddFact("raised coefficient", kRaisedCoefficient, 1, u"1"_s);
        AddFact("coefficient cap", kCoefficientCap, 3, u"3"_s);
        AddFact("fire-use room minimum", kFireRoomMinimumArea, 0.8, u"0.8"_s);
        AddFact("near the ceiling", kNearCeiling, 0.8, u"0.8"_s);
        AddFact("interior finish floor area", kWindowlessInteriorFloorArea, 50, u"50"_s);
    }
    void numbers()
    {
        QFETCH(double, classic);
        QFETCH(double, literal);
        QFETCH(QString, exact);
        QFETCH(QString, expectedExact);
        // QCOMPARE on two plain doubles is a fuzzy comparison and would accept values that differ
        // only in their last bits. Both sides go through Exact so that such a difference fails.
        QCOMPARE(Exact(classic), Exact(literal));
        QCOMPARE(exact, expectedExact);
    }

    // The classic daylighting check rounds its ratio: 1/7 becomes 0.14, the
    // others stay as they are.
    void classicRoundedRatios_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<double>("rounded");
        QTest::addColumn<QString>("text");
        QTest::newRow("1/5") << 0 << 0.2 << u"1/5"_s;
        // 1/7 is 0.142857..., which becomes 0.14 at two decimals, while the text still cites the
        // fraction. The other three have at most two decimals, so rounding leaves them alone.
        QTest::newRow("1/7") << 1 << 0.14 << u"1/7"_s;
        QTest::newRow("1/10") << 2 << 0.1 << u"1/10"_s;
        QTest::newRow("1/20") << 3 << 0.05 << u"1/20"_s;
    }
    void classicRoundedRatios()
    {
        QFETCH(int, index);
        QFETCH(double, rounded);
        QFETCH(QString, text);
        const facts::TDaylightRatio *ratio = facts::DaylightRatioAt(index);
        // DaylightRatioAt gives null for an index outside the table, so this has to stop the test
        // before the pointer is used below.
        QVERIFY(ratio);
        QCOMPARE(Exact(ratio->ratio.ClassicRounded()), Exact(rounded));
        QCOMPARE(ratio->ratio.Text(), text);
    }

    void outOfRangeChoices()
    {
        // Valid zoning indexes run from 0 to 2 and ratio indexes from 0 to 3. Both sides of each
        // upper end are tried, so adding an entry to either table means changing these bounds.
        QVERIFY(!facts::ZoningAt(-1));
        QVERIFY(!facts::ZoningAt(3));
        QVERIFY(facts::ZoningAt(2));
        QVERIFY(!facts::DaylightRatioAt(-1));
        QVERIFY(!facts::DaylightRatioAt(4));
        QVERIFY(facts::DaylightRatioAt(3));
        // Only two entries are tried for the windowless flag: 1/20 at index 3 carries it and 1/7
        // at index 1 does not.
        QVERIFY(facts::DaylightRatioAt(3)->windowless);
        QVERIFY(!facts::DaylightRatioAt(1)->windowless);
    }

    // Both styles of citation, as the reasons, the sheet and the notes print them.
    void citations_data()
    {
        QTest::addColumn<QString>("cited");
        QTest::addColumn<QString>("expected");
        using namespace articles;
        // The short style marks each article with 令 or 法 alone, and a notice is cited by its whole
        // name.
        QTest::newRow("order") << Cited(kDaylightRatio) << u"令第19条第3項"_s;
        QTest::newRow("act") << Cited(kDaylightRoom) << u"法第28条第1項"_s;
        QTest::newRow("notice") << Cited(kSmokeExhaustWayOut) << u"平成12年建設省告示第1436号第四号イ"_s;
        QTest::newRow("住居系") << Cited(facts::kZonings[0].Article()) << u"令第20条第2項第一号"_s;
        QTest::newRow("工業系") << Cited(facts::kZonings[1].Article()) << u"令第20条第2項第二号"_s;
        QTest::newRow("商業系") << Cited(facts::kZonings[2].Article()) << u"令第20条第2項第三号"_s;
        // A list keeps the order it is given and joins its articles with 、, repeating the 法 or 令
        // mark on each.
        QTest::newRow("short list") << Cited({kDaylightRoom, kDaylightRatio, kDaylightCoefficient})
                                    << u"法第28条第1項、令第19条第3項、令第20条"_s;
        // In full, 建築基準法 is written once at the start. The order that follows it adds only 施行令.
        QTest::newRow("full, act then order") << CitedInFull({kFireRoom, kFireRoomExemption})
                                              << u"建築基準法第28条第3項、施行令第20条の3第1項第二号"_s;
        // Within a run of the order, the second article drops the name altogether: 第126条の2. A
        // notice breaks the run, so the next article names 施行令 again, but not 建築基準法.
        QTest::newRow("full, a run of the order, a notice, the order again")
            << CitedInFull({kWindowlessSmoke, kSmokeExhaustSystem, kSmokeExhaustWayOut, kWindowlessInterior})
            << u"建築基準法施行令第116条の2第1項第二号、第126条の2、平成12年建設省告示第1436号第四号イ、"
               u"施行令第128条の3の2"_s;
        // Part() adds its text straight after the article, before the separator to the next
        // citation.
        QTest::newRow("full, a proviso and a notice")
            << CitedInFull({kDaylightRatio.Part(u"ただし書"), kDwellingLighting})
            << u"建築基準法施行令第19条第3項ただし書、昭和55年建設省告示第1800号（令和5年改正）"_s;
        // The height is held as 0.8 in metres (kNearCeiling) but printed in centimetres, hence 80.
        QTest::newRow("near the ceiling") << facts::NearCeilingText() << u"天井から 80 cm 以内"_s;
    }
    void citations()
    {
        QFETCH(QString, cited);
        QFETCH(QString, expected);
        QCOMPARE(cited, expected);
    }
};

QTEST_GUILESS_MAIN(TestRuleFacts)
#include "tst_rule_facts.moc"
