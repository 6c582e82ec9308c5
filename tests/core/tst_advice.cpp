// Notes on what the checks leave to the designer: each appears for a room
// that calls for it and not for one just on the other side, and none
// changes a verdict.
#include "check_fixture.h"

#include "summary/advice.h"
#include "summary/room_check.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

enum Entry { kW2, kS };
const QStringList kCatalogue = {u"W2,0.9,1.2,1"_s, u"S,0.3,0.3,1"_s};

// One row on one tab: daylighting at d 0.5 / h 1 unless given.
struct TCase
{
    QString tab;
    QString floor;
    QString quantity = u"1"_s;
    int ratio = 1;       // 1/7
    int spec = 0;        // 一般
    bool road = false;
    bool fire = false;
    QString d = u"0.5"_s;
};

TRoomProject Room(const TCase &c)
{
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = c.floor;
    doc.ratioIndex = c.ratio;
    doc.fireRoom = c.fire;
    doc.selectDaylight = c.tab == u"day"_s;
    doc.selectVentilation = c.tab == u"vent"_s;
    doc.selectSmoke = c.tab == u"smoke"_s;
    TDaylightInputRow &day = doc.daylightRows[0];
    Pick(day, doc, kW2);
    day.horizontalDistanceText = c.d;
    day.verticalDistanceText = u"1"_s;
    SelectPosition(day.specIndex, day.specText, c.spec, SpecItems());
    day.roadFacing = c.road;
    day.quantityText = c.quantity;
    Pick(doc.ventRows[0], doc, kS);
    doc.ventRows[0].quantityText = c.quantity;
    Pick(doc.smokeRows[0], doc, kS);
    doc.smokeRows[0].quantityText = c.quantity;
    return doc;
}

} // namespace

Q_DECLARE_METATYPE(TCase)

class TestAdvice final : public QObject
{
    Q_OBJECT

private slots:
    void notes_data()
    {
        QTest::addColumn<TCase>("room");
        QTest::addColumn<QString>("note"); // empty: none expected
        const QString relief =
            u"割合 1/10 なら ＯＫ です。床面で 50 lx 以上の照明設備を設けた住宅の居室は割合を 1/10 とできます。確認してください"
            u"（昭和55年建設省告示第1800号（令和5年改正））"_s;
        QTest::newRow("1/7 fails, 1/10 passes") << TCase{u"day"_s, u"15"_s} << relief;
        QTest::newRow("1/7 fails, 1/10 fails too") << TCase{u"day"_s, u"20"_s} << QString();
        QTest::newRow("1/5 fails: no relief") << TCase{u"day"_s, u"12"_s, u"1"_s, 0} << QString();
        QTest::newRow("skylight by the road: the order matters")
            << TCase{u"day"_s, u"1"_s, u"1"_s, 1, 2, true, false, u"0.1"_s}
            << u"①W2 天窓: 補正係数は 1（倍率を先に掛けた値、この計算）、3（制限のあとに掛けた値）です。確認してください"
               u"（建築基準法施行令第20条）"_s;
        QTest::newRow("skylight away from the road: the same either way")
            << TCase{u"day"_s, u"1"_s, u"1"_s, 1, 2, false, false, u"0.1"_s} << QString();
        QTest::newRow("fire-use room passes below 0.8")
            << TCase{u"vent"_s, u"5"_s, u"6"_s, 1, 0, false, true}
            << u"火気使用室の換気面積∑ 0.54㎡ は 0.8㎡ 未満です。確認してください（建築基準法第28条第3項、施行令第20条の3）"_s;
        QTest::newRow("fire-use room reaches 0.8") << TCase{u"vent"_s, u"5"_s, u"9"_s, 1, 0, false, true} << QString();
        QTest::newRow("not a fire-use room") << TCase{u"vent"_s, u"5"_s, u"6"_s} << QString();
        QTest::newRow("smoke below 1/50")
            << TCase{u"smoke"_s, u"10"_s, u"2"_s}
            << u"排煙上有効な開口部が床面積の 1/50 未満のため、排煙上の無窓居室にあたります。排煙設備の要否は施行令第126条の2 "
               u"によります。確認してください（建築基準法施行令第116条の2第1項第二号、第126条の2）"_s;
        QTest::newRow("smoke at 1/50") << TCase{u"smoke"_s, u"10"_s, u"3"_s} << QString();
    }
    void notes()
    {
        QFETCH(TCase, room);
        QFETCH(QString, note);
        TRoomProject doc = Room(room);
        QVector<TCheckResult> checks;
        TCalcLog log;
        RecordingPrompter prompter;
        RunTickedChecks(doc, log, prompter, &checks);
        QCOMPARE(checks.size(), 1);
        const bool ng = checks.first().ng;
        const TRoomProject checked = doc;

        const QVector<TAdvisory> notes = AdvisoriesFor(doc, checks);
        QStringList lines;
        for (const TAdvisory &a : notes)
            lines.append(AdvisoryLine(a));
        QCOMPARE(lines, note.isEmpty() ? QStringList() : QStringList(note));
        for (const TAdvisory &a : notes)
            QVERIFY(a.text.endsWith(u"確認してください"_s));
        // Looking never changes the room or its verdict.
        QCOMPARE(doc, checked);
        QCOMPARE(checks.first().ng, ng);
    }
};

QTEST_APPLESS_MAIN(TestAdvice)
#include "tst_advice.moc"
