// Notes on what the checks leave to the designer: each appears for a room
// that calls for it and not for one just on the other side, and none
// changes a verdict.
#include "check_fixture.h"

#include "room/advice.h"
#include "summary/room_totals.h"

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
            u"割合 1/10 なら ＯＫ です。割合を 1/10 とできるのは、住宅の居住のための居室で、床面で 50 lx 以上の照明設備を設け、"
            u"その照明設備を図面に示したときに限ります。確認してください"
            u"（建築基準法施行令第19条第3項ただし書、昭和55年建設省告示第1800号（令和5年改正））"_s;
        QTest::newRow("1/7 fails, 1/10 passes") << TCase{u"day"_s, u"15"_s} << relief;
        // down(1.08 × 1.6) = 1.72 against exactly 17.2 / 10.
        QTest::newRow("1/7 fails, 1/10 met exactly") << TCase{u"day"_s, u"17.2"_s} << relief;
        QTest::newRow("1/7 fails, 1/10 fails too") << TCase{u"day"_s, u"20"_s} << QString();
        QTest::newRow("1/5 fails: no relief") << TCase{u"day"_s, u"12"_s, u"1"_s, 0} << QString();
        // The order of the factor and the limits is the law basis's to show, not a note's.
        QTest::newRow("skylight by the road: no note of the factor order")
            << TCase{u"day"_s, u"1"_s, u"1"_s, 1, 2, true, false, u"0.1"_s} << QString();
        QTest::newRow("skylight away from the road: the same either way")
            << TCase{u"day"_s, u"1"_s, u"1"_s, 1, 2, false, false, u"0.1"_s} << QString();
        const QString fireNote = u"火気使用室の換気面積∑ %1㎡ は 0.8㎡ 未満です。換気設備を設けない調理室は床面積の 1/10 以上、"
                                 u"かつ、0.8㎡ 以上の開口部が要ります。確認してください"
                                 u"（建築基準法第28条第3項、施行令第20条の3第1項第二号）"_s;
        QTest::newRow("fire-use room passes below 0.8")
            << TCase{u"vent"_s, u"5"_s, u"6"_s, 1, 0, false, true} << fireNote.arg(u"0.54"_s);
        QTest::newRow("fire-use room fails below 0.8")
            << TCase{u"vent"_s, u"5"_s, u"5"_s, 1, 0, false, true} << fireNote.arg(u"0.45"_s);
        QTest::newRow("fire-use room reaches 0.8") << TCase{u"vent"_s, u"5"_s, u"9"_s, 1, 0, false, true} << QString();
        QTest::newRow("fire-use room fails above 0.8")
            << TCase{u"vent"_s, u"10"_s, u"9"_s, 1, 0, false, true} << QString();
        QTest::newRow("not a fire-use room") << TCase{u"vent"_s, u"5"_s, u"6"_s} << QString();
        const QString smoke =
            u"排煙上有効な開口部が床面積の 1/50 未満のため、排煙上の無窓居室にあたる可能性があります"
            u"（開口部が天井から 80 cm 以内にあるかはこの計算では分かりません）。あたる場合は排煙設備が要りますが、"
            u"階数が 2 以下で延べ面積が 200 ㎡ 以下の住宅の居室で、換気上有効な開口部が床面積の 1/20 以上のものは除かれます。"
            u"%1確認してください（建築基準法施行令第116条の2第1項第二号、第126条の2、平成12年建設省告示第1436号第四号イ%2）"_s;
        QTest::newRow("smoke below 1/50") << TCase{u"smoke"_s, u"10"_s, u"2"_s} << smoke.arg(QString(), QString());
        QTest::newRow("smoke at 1/50") << TCase{u"smoke"_s, u"10"_s, u"3"_s} << QString();
        QTest::newRow("smoke below 1/50 in a room over 50 ㎡")
            << TCase{u"smoke"_s, u"50.01"_s, u"11"_s}
            << smoke.arg(u"床面積が 50 ㎡ を超えるため、内装制限を受ける無窓居室にもあたる可能性があります。"_s,
                         u"、施行令第128条の3の2"_s);
        QTest::newRow("smoke below 1/50 in a room of 50 ㎡")
            << TCase{u"smoke"_s, u"50"_s, u"11"_s} << smoke.arg(QString(), QString());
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

    // The smoke note says what the ventilation check found of the 1/20 a
    // dwelling's room needs to do without a smoke exhaust system.
    void smokeNoteNamesTheVentilationRatio_data()
    {
        QTest::addColumn<QString>("ventQuantity");
        QTest::addColumn<bool>("fire");
        QTest::addColumn<QString>("sentence");
        const QString above = u"この部屋の換気上有効な開口部は、換気の計算で 1/20 以上です。確認してください"_s;
        const QString below = u"この部屋の換気上有効な開口部は、換気の計算で 1/20 未満です。確認してください"_s;
        QTest::newRow("ventilation passes") << u"6"_s << false << above;
        QTest::newRow("ventilation fails") << u"5"_s << false << below;
        QTest::newRow("a fire-use room below 1/10 but not 1/20") << u"6"_s << true << above;
        QTest::newRow("a fire-use room below 1/20") << u"5"_s << true << below;
    }
    void smokeNoteNamesTheVentilationRatio()
    {
        QFETCH(QString, ventQuantity);
        QFETCH(bool, fire);
        QFETCH(QString, sentence);
        TRoomProject doc = Room(TCase{u"smoke"_s, u"10"_s, u"2"_s, 1, 0, false, fire});
        doc.selectVentilation = true;
        doc.ventRows[0].quantityText = ventQuantity;
        QVector<TCheckResult> checks;
        TCalcLog log;
        RecordingPrompter prompter;
        RunTickedChecks(doc, log, prompter, &checks);
        QCOMPARE(checks.size(), 2);
        // A fire-use room's sum below 0.8 ㎡ has its own note first.
        const QVector<TAdvisory> notes = AdvisoriesFor(doc, checks);
        QCOMPARE(notes.size(), fire ? 2 : 1);
        QCOMPARE(notes.last().kind, TCheckKind::Smoke);
        QVERIFY2(notes.last().text.endsWith(sentence), qPrintable(notes.last().text));
    }

    // The verdict the notes follow is the caller's.
    void notesFollowTheVerdictGiven()
    {
        TRoomProject doc = Room(TCase{u"smoke"_s, u"10"_s, u"3"_s});
        QVector<TCheckResult> checks;
        TCalcLog log;
        RecordingPrompter prompter;
        RunTickedChecks(doc, log, prompter, &checks);
        QCOMPARE(checks.size(), 1);
        QVERIFY(!checks.first().ng);
        QCOMPARE(AdvisoriesFor(doc, checks).size(), 0);
        const QVector<TAdvisory> notes = AdvisoriesFor(doc, checks, [](const TCheckResult &) { return true; });
        QCOMPARE(notes.size(), 1);
        QCOMPARE(notes.first().kind, TCheckKind::Smoke);
    }
};

QTEST_APPLESS_MAIN(TestAdvice)
#include "tst_advice.moc"
