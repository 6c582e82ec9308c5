// The rows every summary lays out: a room's checks in the order 採光, 換気,
// 排煙 whatever the order of its results, and the run's totals with the
// basis and the exit status.
#include "room/room_check.h"
#include "test_files.h"

#include "summary/room_totals.h"
#include "summary/room_row.h"
#include "summary/run_totals.h"
#include "summary/summary_json.h"
#include "summary/summary_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <algorithm>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

// Puts project bytes through CheckRoomBytes and hands the results to RoomRowOf, RunTotalsOf and
// the text and JSON summaries, all in this process. One test reverses and thins a room's checks by
// hand, so that a check's place in the row can be told from its index in the list. The other is a
// table of room names, a basis and the expected counts and exit status. The metatype declaration
// is what lets TBasis pass through a data column.
Q_DECLARE_METATYPE(sorami::TBasis)

namespace {

const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases"_s;

// An example room, or any other name as a file that is no project.
TRoomResult Room(const QString &name, TBasis basis)
{
    // "broken" is answered before any path is built, so the error case needs no folder among the
    // cases. Another name has to be a case folder holding project.srm.
    const QByteArray bytes =
        name == u"broken"_s ? QByteArray("no project\n") : ReadAll(kCases + u'/' + name + u"/project.srm"_s);
    return CheckRoomBytes(bytes, name + u".srm"_s, basis);
}

} // namespace

class RoomRowTest : public QObject
{
    Q_OBJECT

private slots:
    void checksStandInTheirOwnPlace()
    {
        TRoomResult room = Room(u"ex_worked_all_three"_s, TBasis::Classic);
        QCOMPARE(room.checks.size(), 3);
        // Results in another order, 換気 missing: 排煙, 採光.
        std::reverse(room.checks.begin(), room.checks.end());
        // Reversed, the list reads 排煙, 換気, 採光, so index 1 is 換気. Removing it leaves 排煙 at 0 and 採光
        // at 1, the indexes compared below.
        room.checks.removeAt(1);

        const TRoomRow row = RoomRowOf(room);
        QVERIFY(row.Check(TCheckKind::Daylight));
        // Compares addresses, not values: the row points into room.checks, so the room must
        // outlive the row and its list must not be changed while the row is in use.
        QCOMPARE(row.Check(TCheckKind::Daylight)->result, &room.checks.at(1));
        QVERIFY(!row.Check(TCheckKind::Ventilation));
        QVERIFY(row.Check(TCheckKind::Smoke));
        QCOMPARE(row.Check(TCheckKind::Smoke)->result, &room.checks.at(0));

        const QStringList table = SummaryTable({room}).split(u'\n');
        // The dash is padded to the full column, so 排煙 does not slide into the place of 換気. The
        // bracket is the margin: 12.36 - 1.75 = 10.61.
        QVERIFY2(table.at(1).contains(u"ＯＫ 1.75/12.36 (+10.61)  -               ＯＫ 0.25/3.63 (+3.38)"_s),
                 qPrintable(table.at(1)));
        const QJsonArray checks = QJsonDocument::fromJson(SummaryJson({room}))
                                      .object()
                                      .value(u"rooms"_s)
                                      .toArray()
                                      .at(0)
                                      .toObject()
                                      .value(u"checks"_s)
                                      .toArray();
        // JSON leaves the absent check out instead of marking its place, yet still puts daylight
        // before smoke.
        QCOMPARE(checks.size(), 2);
        QCOMPARE(checks.at(0).toObject().value(u"check"_s).toString(), u"daylight"_s);
        QCOMPARE(checks.at(1).toObject().value(u"check"_s).toString(), u"smoke"_s);
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("rooms");
        QTest::addColumn<TBasis>("basis");
        // rooms, ok, ng, error, lawDiffers
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("exitStatus");

        QTest::newRow("no rooms") << QStringList() << TBasis::Classic << QList<int>{0, 0, 0, 0, 0} << 0;
        QTest::newRow("all pass") << QStringList{u"ex_day_worked"_s, u"ex_vent_worked"_s} << TBasis::Classic
                                  << QList<int>{2, 2, 0, 0, 0} << 0;
        QTest::newRow("one fails") << QStringList{u"ex_day_worked"_s, u"ex_day_fail"_s} << TBasis::Classic
                                   << QList<int>{2, 1, 1, 0, 0} << 1;
        // The error comes first in the list, so a status taken from the last room would give 1,
        // not 2.
        QTest::newRow("an error outweighs a fail")
            << QStringList{u"broken"_s, u"ex_day_fail"_s} << TBasis::Classic << QList<int>{2, 0, 1, 1, 0} << 2;
        // ＮＧ that the law basis reverses, ＯＫ that it cannot judge.
        QTest::newRow("the law basis differs")
            << QStringList{u"ex_day_sum_0_8"_s, u"ex_vent_empty_floor"_s, u"ex_day_worked"_s} << TBasis::Classic
            << QList<int>{3, 2, 1, 0, 2} << 1;
        // Two rooms of the row above, now judged by law: one turns ＯＫ, the other becomes an error.
        // lawDiffers stays 0, since the run is itself in the law basis.
        QTest::newRow("law basis, cannot judge")
            << QStringList{u"ex_vent_empty_floor"_s, u"ex_day_sum_0_8"_s} << TBasis::Law
            << QList<int>{2, 1, 0, 1, 0} << 2;
    }
    void totals()
    {
        QFETCH(QStringList, rooms);
        QFETCH(TBasis, basis);
        QFETCH(QList<int>, counts);
        QFETCH(int, exitStatus);

        QVector<TRoomResult> results;
        for (const QString &name : rooms)
            results.append(Room(name, basis));
        const TRunTotals totals = RunTotalsOf(results);
        const QList<int> got{totals.counts.rooms, totals.counts.ok, totals.counts.ng, totals.counts.error,
                             totals.counts.lawDiffers};
        QCOMPARE(got, counts);
        QCOMPARE(totals.basis, basis);
        QCOMPARE(totals.exitStatus, exitStatus);
    }
};

QTEST_GUILESS_MAIN(RoomRowTest)
#include "tst_room_row.moc"
