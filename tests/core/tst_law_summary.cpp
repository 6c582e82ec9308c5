// The law basis in sorami-check: a room whose verdicts differ, through the
// summary in both bases and every output form; the worked example; checks
// the law basis cannot judge; --save; and what the classic basis leaves to
// the law basis (its exit status and totals) and takes from it (the notes).
#include "check_fixture.h"
#include "checker_run.h"
#include "test_files.h"

#include "project/project_file.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases"_s;
const QString kExpected = QStringLiteral(SORAMI_TEST_DATA) + u"/law_summary/"_s;

TRoomProject CaseRoom(const QString &name)
{
    TRoomProject doc = StartupProject();
    ReadProjectFile(doc, kCases + u'/' + name + u"/project.srm"_s);
    return doc;
}

// 21 ㎡, 準工業 (工業系), 1/7, one 縁側 row: fitting 1.5 × 2.0, d 6, h 25,
// not road-facing. Classic ＯＫ 2.94/3, law ＮＧ 3/2.1.
TRoomProject EngawaRoom(const QString &quantity = u"1"_s)
{
    TRoomProject doc = RoomWithFittings({u"E1,1.5,2.0,1"_s});
    doc.buildingName = u"見本邸"_s;
    doc.roomName = u"和室"_s;
    doc.floorAreaText = u"21"_s;
    doc.zoningIndex = 1;
    doc.ratioIndex = 1;
    doc.selectDaylight = true;
    doc.selectVentilation = false;
    doc.selectSmoke = false;
    TDaylightInputRow &row = doc.daylightRows[0];
    Pick(row, doc, 0);
    row.horizontalDistanceText = u"6"_s;
    row.verticalDistanceText = u"25"_s;
    SelectPosition(row.specIndex, row.specText, 1, SpecItems());
    row.quantityText = quantity;
    return doc;
}

QJsonObject JsonOf(const TRun &run)
{
    return QJsonDocument::fromJson(run.out).object();
}

QJsonArray ChecksOf(const QJsonObject &json, int room = 0)
{
    return json.value(u"rooms"_s).toArray().at(room).toObject().value(u"checks"_s).toArray();
}

} // namespace

class TestLawSummary final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        WriteBytes(Path(u"engawa.srm"_s), ProjectFileBytes(EngawaRoom()));
        WriteBytes(Path(u"worked.srm"_s), ProjectFileBytes(CaseRoom(u"ex_day_worked"_s)));
        TRoomProject noFloor = CaseRoom(u"ex_worked_all_three"_s);
        noFloor.floorAreaText.clear();
        WriteBytes(Path(u"no-floor.srm"_s), ProjectFileBytes(noFloor));
        // Daylighting row ③ without its vertical distance; the other checks can be judged.
        TRoomProject noHeight = CaseRoom(u"ex_worked_all_three"_s);
        noHeight.daylightRows[2].verticalDistanceText.clear();
        WriteBytes(Path(u"no-h.srm"_s), ProjectFileBytes(noHeight));
    }

    // The room of the two verdicts, byte for byte, with its exit status:
    // the classic basis marks and explains the law ＮＧ and stays ＯＫ.
    void roomWhereTheBasesDiffer_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("exit");
        for (const QString &format : {u"text"_s, u"csv"_s, u"json"_s}) {
            QTest::addRow("classic %s", qPrintable(format)) << u"classic"_s << format << 0;
            QTest::addRow("law %s", qPrintable(format)) << u"law"_s << format << 1;
        }
    }
    void roomWhereTheBasesDiffer()
    {
        QFETCH(QString, basis);
        QFETCH(QString, format);
        QFETCH(int, exit);
        const TRun run =
            RunChecker({u"--summary"_s, u"--basis"_s, basis, u"--format"_s, format, u"engawa.srm"_s}, m_dir.path());
        QCOMPARE(run.exit, exit);
        QCOMPARE(run.err, QByteArray());
        QCOMPARE(QString::fromUtf8(run.out), QString::fromUtf8(ReadAll(kExpected + u"engawa_"_s + basis + u'.' + format)));
    }

    // The default is the classic basis.
    void classicByDefault()
    {
        const TRun run = RunChecker({u"--summary"_s, u"engawa.srm"_s}, m_dir.path());
        QCOMPARE(run.out, ReadAll(kExpected + u"engawa_classic.text"_s));
    }

    // The worked example in the law basis: row ② 1.51, ∑ 11.71, required 1.79.
    void workedExampleInTheLawBasis()
    {
        const TRun one = RunChecker({u"--basis=law"_s, u"worked.srm"_s}, m_dir.path());
        QCOMPARE(one.exit, 0);
        QCOMPARE(one.err, QByteArray());
        const QString log = QString::fromUtf8(one.out);
        QCOMPARE(log, QString::fromUtf8(ReadAll(kExpected + u"ex_day_worked_law.stdout"_s)));
        QVERIFY(log.contains(u"\n0.9×1.2×0.7×2=1.51(㎡)…W2×2[(1/4×6-1.4)=0.1→1×0.7=0.7]縁側\n"_s));
        QVERIFY(log.contains(u"\n採光面積∑=11.71㎡\n"_s));
        QVERIFY(log.contains(u"\n必要採光面積=12.5×1/7=1.79㎡≦採光面積∑=11.71 ㎡ → ＯＫ\n"_s));

        const TRun table = RunChecker({u"--summary"_s, u"--basis"_s, u"law"_s, u"worked.srm"_s}, m_dir.path());
        QCOMPARE(table.exit, 0);
        QVERIFY2(table.out.contains(u"  ＯＫ 1.79/11.71 (+9.92)  "_s.toUtf8()), table.out.constData());
        const TRun json = RunChecker({u"--summary"_s, u"--basis"_s, u"law"_s, u"--format=json"_s, u"worked.srm"_s},
                                     m_dir.path());
        QVERIFY(json.out.contains("\"required\": 1.79, \"total\": 11.71, \"margin\": 9.92,"));
        const QJsonObject check = ChecksOf(JsonOf(json)).at(0).toObject();
        const QJsonArray rows = check.value(u"rows"_s).toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(1).toObject().value(u"area"_s).toDouble(), 1.51);
        QCOMPARE(rows.at(1).toObject().value(u"coefficient"_s).toDouble(), 0.7);
        QStringList lines;
        for (const QJsonValue &line : check.value(u"log"_s).toArray())
            lines.append(line.toString());
        QCOMPARE(lines.join(u'\n') + u'\n', log);
    }

    // A check the law basis cannot judge is an error of its own: it is
    // recorded as such, the other checks run, and the run fails.
    void cannotJudge_data()
    {
        QTest::addColumn<QString>("room");
        QTest::addColumn<QStringList>("verdicts"); // 採光, 換気, 排煙
        QTest::addColumn<QStringList>("errors");   // the one-room form's stderr lines
        const QString noFloor = u"判定できません（床面積が未入力）"_s;
        QTest::newRow("empty floor area") << u"no-floor.srm"_s << QStringList{u"error"_s, u"error"_s, u"error"_s}
                                          << QStringList{noFloor, noFloor, noFloor};
        QTest::newRow("a daylighting row without h")
            << u"no-h.srm"_s << QStringList{u"error"_s, u"ok"_s, u"ok"_s}
            << QStringList{u"判定できません（③ 垂直距離が未入力）"_s};
    }
    void cannotJudge()
    {
        QFETCH(QString, room);
        QFETCH(QStringList, verdicts);
        QFETCH(QStringList, errors);

        const QString saved = Path(u"saved-"_s + room);
        const TRun one = RunChecker({u"--basis"_s, u"law"_s, u"--save"_s, saved, room}, m_dir.path());
        QCOMPARE(one.exit, 2);
        QCOMPARE(QString::fromUtf8(one.err), errors.join(u'\n') + u'\n');
        const QString log = QString::fromUtf8(one.out);
        // All three records, each check's own verdict line or why it cannot be judged.
        for (const QString &heading : {u"○採光算定（部屋名：洋室1）［法令の規定どおり］\n"_s,
                                       u"○換気算定（部屋名：洋室1）［法令の規定どおり］\n"_s,
                                       u"○排煙算定（部屋名：洋室1）［法令の規定どおり］\n"_s})
            QVERIFY2(log.contains(heading), qPrintable(log));
        for (const QString &error : errors)
            QVERIFY2(log.contains(u"\n\n"_s + error + u"\n\n\n"_s), qPrintable(log));
        QCOMPARE(log.count(u" → ＯＫ\n"_s), verdicts.count(u"ok"_s));
        // A run that failed writes nothing.
        QVERIFY(!QFile::exists(saved));

        const TRun json = RunChecker({u"--summary"_s, u"--basis=law"_s, u"--format=json"_s, room}, m_dir.path());
        QCOMPARE(json.exit, 2);
        const QJsonObject top = JsonOf(json);
        const QJsonObject first = top.value(u"rooms"_s).toArray().at(0).toObject();
        QCOMPARE(first.value(u"status"_s).toString(), u"error"_s);
        QStringList seen;
        QStringList seenErrors;
        for (const QJsonValue &value : ChecksOf(top)) {
            const QJsonObject check = value.toObject();
            seen.append(check.value(u"verdict"_s).toString());
            if (check.contains(u"error"_s)) {
                seenErrors.append(check.value(u"error"_s).toString());
                QVERIFY(!check.contains(u"required"_s) && check.value(u"rows"_s).toArray().isEmpty());
            }
        }
        QCOMPARE(seen, verdicts);
        QCOMPARE(seenErrors, errors);
        QCOMPARE(top.value(u"totals"_s).toObject().value(u"error"_s).toInt(), 1);
        // Each on stderr after the room and the check.
        QVERIFY2(json.err.startsWith((room + u": 採光: "_s + errors.first() + u'\n').toUtf8()), json.err.constData());
        QCOMPARE(json.err.count('\n'), errors.size());

        const TRun text = RunChecker({u"--summary"_s, u"--basis=law"_s, room}, m_dir.path());
        QCOMPARE(text.exit, 2);
        QVERIFY2(text.out.contains((u"  "_s + errors.first() + u"  "_s).toUtf8()), text.out.constData());
        QVERIFY2(text.out.endsWith(u"計 1 室: ＯＫ 0, ＮＧ 0, エラー 1 （法令の規定どおり）\n"_s.toUtf8()), text.out.constData());
    }

    // What the law basis finds never moves a classic verdict, status, total
    // or exit status: here it reverses one room and cannot judge the other.
    void classicStandsWhereOnlyTheLawFails()
    {
        TRoomProject empty = CaseRoom(u"ex_day_empty_floor"_s);
        const QString emptyFloor = Path(u"empty-floor.srm"_s);
        WriteBytes(emptyFloor, ProjectFileBytes(empty));
        const TRun json =
            RunChecker({u"--summary"_s, u"--format=json"_s, u"engawa.srm"_s, u"empty-floor.srm"_s}, m_dir.path());
        QCOMPARE(json.exit, 0);
        QCOMPARE(json.err, u"empty-floor.srm: 床面積を入力してください\n"_s.toUtf8());
        const QJsonObject top = JsonOf(json);
        QCOMPARE(top.value(u"totals"_s).toObject(),
                 QJsonObject({{u"rooms"_s, 2}, {u"ok"_s, 2}, {u"ng"_s, 0}, {u"error"_s, 0}, {u"lawDiffers"_s, 2}}));
        // Rooms in the byte order of their paths.
        const QJsonObject engawa = ChecksOf(top, 1).at(0).toObject();
        QCOMPARE(engawa.value(u"verdict"_s).toString(), u"ok"_s);
        QCOMPARE(engawa.value(u"lawVerdict"_s).toString(), u"ng"_s);
        const QJsonObject cannot = ChecksOf(top, 0).at(0).toObject();
        QCOMPARE(cannot.value(u"verdict"_s).toString(), u"ok"_s);
        QCOMPARE(cannot.value(u"lawVerdict"_s).toString(), u"error"_s);
        QCOMPARE(cannot.value(u"law"_s).toObject(), QJsonObject({{u"reason"_s, u"床面積が未入力"_s}}));

        const TRun text = RunChecker({u"--summary"_s, u"engawa.srm"_s, u"empty-floor.srm"_s}, m_dir.path());
        QCOMPARE(text.exit, 0);
        QVERIFY2(text.out.contains(u"\n    ※ 法令の規定どおりでは 採光 判定できません（床面積が未入力）\n"_s.toUtf8()),
                 text.out.constData());
        QVERIFY(text.out.endsWith(u"計 2 室: ＯＫ 2, ＮＧ 0, エラー 0 （従来の計算）\n"_s.toUtf8()));
        const TRun csv = RunChecker({u"--summary"_s, u"--format=csv"_s, u"empty-floor.srm"_s}, m_dir.path());
        QVERIFY2(csv.out.contains(u",ＯＫ,0,3.04,3.04,判定不可,,,床面積が未入力,,"_s.toUtf8()), csv.out.constData());

        // The one-room form in the classic basis: the classic record and exit
        // status, the law basis's notice once, after the verdict line.
        const TRun one = RunChecker({u"engawa.srm"_s}, m_dir.path());
        QCOMPARE(one.exit, 0);
        QCOMPARE(one.err, QByteArray());
        const QByteArray close = u"採光面積∑=3 ㎡ → ＯＫ\n"
                                 u"※ 法令の規定どおりでは ＮＧ（必要 3 ㎡ ＞ 合計 2.1 ㎡）：縁側・天窓の倍率は制限の後に乗じる"
                                 u"（令第20条第2項）、割合 1/7 を端数なしで計算（令第19条第3項）\n\n\n"_s.toUtf8();
        QVERIFY2(one.out.endsWith(close), one.out.constData());
        QCOMPARE(one.out.count("※"), 1);
    }

    // --save in the law basis writes the law panels and changes no input.
    void saveInTheLawBasis()
    {
        const TRoomProject input = EngawaRoom(QString());
        WriteBytes(Path(u"engawa-empty-quantity.srm"_s), ProjectFileBytes(input));
        const QString out = Path(u"engawa-law.srm"_s);
        const TRun run = RunChecker({u"--basis"_s, u"law"_s, u"--save"_s, out, u"engawa-empty-quantity.srm"_s},
                                    m_dir.path());
        QCOMPARE(run.exit, 1);
        TRoomProject saved = StartupProject();
        ReadProjectFile(saved, out);
        QCOMPARE(saved.daylightVerdictText, u"必要採光面積=21×1/7=3㎡＞採光面積∑=2.1 ㎡ → ＮＧ"_s);
        QCOMPARE(saved.daylightRows[0].resultText, u"2.1"_s);
        QCOMPARE(saved.daylightSumText, u"2.1"_s);
        QCOMPARE(saved.daylightRows[0].quantityText, QString());

        TRoomProject asRead = StartupProject();
        ReadProjectFile(asRead, Path(u"engawa-empty-quantity.srm"_s));
        saved.daylightVerdictText = asRead.daylightVerdictText;
        saved.daylightRows[0].resultText = asRead.daylightRows[0].resultText;
        saved.daylightSumText = asRead.daylightSumText;
        QCOMPARE(saved, asRead);
    }

    // The notes follow the law basis's verdicts in both bases.
    void notesFollowTheLawBasis_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QByteArray>("room");
        QTest::addColumn<bool>("smokeNote");
        // Classic ＮＧ (the list ends at a row without a fitting), law ＯＫ.
        const QByteArray gap = ReadAll(kCases + u"/ex_smoke_no_fitting/project.srm"_s);
        // Classic ＯＫ (a 有効高さ of "0" is none), law ＮＧ (no part within 80 cm of the ceiling).
        TRoomProject zero = CaseRoom(u"ex_smoke_worked"_s);
        for (TSmokeInputRow &row : zero.smokeRows)
            row.effectiveHeightText = u"0"_s;
        const QByteArray zeroHeight = ProjectFileBytes(zero);
        QTest::newRow("classic ＮＧ, law ＯＫ") << u"classic"_s << gap << false;
        QTest::newRow("classic ＯＫ, law ＮＧ") << u"classic"_s << zeroHeight << true;
        QTest::newRow("law ＯＫ") << u"law"_s << gap << false;
        QTest::newRow("law ＮＧ") << u"law"_s << zeroHeight << true;
    }
    void notesFollowTheLawBasis()
    {
        QFETCH(QString, basis);
        QFETCH(QByteArray, room);
        QFETCH(bool, smokeNote);
        WriteBytes(Path(u"smoke.srm"_s), room);
        const TRun run = RunChecker({u"--summary"_s, u"--advise"_s, u"--basis"_s, basis, u"smoke.srm"_s}, m_dir.path());
        QCOMPARE(run.out.contains("    注意 排煙: 排煙上有効な開口部が床面積の 1/50 未満"), smokeNote);
    }
};

QTEST_GUILESS_MAIN(TestLawSummary)
#include "tst_law_summary.moc"
