// One room's state outside the window: what 計　算, 決　定, クリア, 開く and
// a change of basis leave in it, on the example projects.
#include "check_fixture.h"

#include "checks/check_kind.h"
#include "output/calc_log.h"
#include "project/project_file.h"
#include "room/panel_verdict.h"
#include "room/room_state.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases/"_s;

// 採光 of this room: ＮＧ in the classic basis, ＯＫ in the law basis.
const QString kDiffering = u"ex_day_sum_0_8"_s;
const QString kDifferingNotice = u"※ 法令の規定どおりでは ＯＫ（必要 0.8 ㎡ ≦ 合計 0.8 ㎡）：端数処理（安全側）"_s;

TRoomProject Example(const QString &name)
{
    TRoomProject doc = StartupProject();
    ReadProjectFile(doc, kCases + name + u"/project.srm"_s);
    return doc;
}

// `doc` with the daylighting tab's result panels as クリア leaves them.
TRoomProject WithDaylightCleared(TRoomProject doc)
{
    const TCheckKindRow &row = KindRow(TCheckKind::Daylight);
    for (int k = 0; k < kTabRows; ++k)
        row.resultText(doc, k)->clear();
    doc.*row.sumPanel = QString();
    doc.*row.verdictPanel = DaylightVerdictCaption();
    return doc;
}

// The record 決　定 appends after one 計　算 of `kind` by a fresh state.
QStringList RecordOfOneCalculation(TBasis basis, TCheckKind kind, TRoomProject doc)
{
    TRoomState state(basis);
    RecordingPrompter prompter;
    state.Calculate(kind, doc, prompter);
    TCalcLog log;
    state.Commit(kind, doc, log);
    return log.Lines();
}

enum class TStep { None, Calculate, Reset, Open, ChangeBasis };

} // namespace

class TestRoomState : public QObject
{
    Q_OBJECT

private slots:
    void commitWaitsForACalculation_data()
    {
        QTest::addColumn<TStep>("after");
        QTest::addColumn<bool>("appends");
        QTest::newRow("fresh") << TStep::None << false;
        QTest::newRow("calculated") << TStep::Calculate << true;
        QTest::newRow("新規作成 or Ａ　Ｃ") << TStep::Reset << false;
        QTest::newRow("開く") << TStep::Open << false;
        QTest::newRow("change of basis") << TStep::ChangeBasis << false;
    }

    void commitWaitsForACalculation()
    {
        QFETCH(TStep, after);
        QFETCH(bool, appends);
        TRoomState state;
        TRoomProject doc = Example(kDiffering);
        RecordingPrompter prompter;
        if (after != TStep::None)
            state.Calculate(TCheckKind::Daylight, doc, prompter);
        if (after == TStep::Reset)
            state.Reset();
        if (after == TStep::Open)
            state.Open(doc);
        if (after == TStep::ChangeBasis) {
            TRoomProject cleared = WithDaylightCleared(doc);
            state.ChangeBasis(TBasis::Law, doc, cleared);
        }
        TCalcLog log;
        QCOMPARE(state.Commit(TCheckKind::Daylight, doc, log), appends);
        QCOMPARE(log.Lines().isEmpty(), !appends);
    }

    void noticeFollowsTheRecord_data()
    {
        QTest::addColumn<TBasis>("basis");
        QTest::addColumn<QString>("notice");
        QTest::newRow("classic") << TBasis::Classic << kDifferingNotice;
        QTest::newRow("law") << TBasis::Law << QString();
    }

    void noticeFollowsTheRecord()
    {
        QFETCH(TBasis, basis);
        QFETCH(QString, notice);
        TRoomState state(basis);
        TRoomProject doc = Example(kDiffering);
        RecordingPrompter prompter;
        state.Calculate(TCheckKind::Daylight, doc, prompter);
        QCOMPARE(state.Notice(TCheckKind::Daylight), notice);
        TCalcLog log;
        QVERIFY(state.Commit(TCheckKind::Daylight, doc, log));
        // The notice stands after the verdict line, before the blank lines.
        const QStringList lines = log.Lines();
        const qsizetype verdict = lines.indexOf(doc.daylightVerdictText);
        QVERIFY2(verdict > 0, qPrintable(lines.join(u'\n')));
        QCOMPARE(lines.at(verdict + 1), notice);
        // クリア drops the notice; the records stay for 決　定.
        TRoomProject clearedDoc = doc;
        state.Clear(TCheckKind::Daylight, clearedDoc);
        QCOMPARE(state.Notice(TCheckKind::Daylight), QString());
        TCalcLog again;
        QVERIFY(state.Commit(TCheckKind::Daylight, doc, again));
        QCOMPARE(again.Lines(), lines);
    }

    void openNoticesTheInputs_data()
    {
        QTest::addColumn<TBasis>("basis");
        QTest::addColumn<QString>("notice");
        QTest::newRow("classic") << TBasis::Classic << kDifferingNotice;
        QTest::newRow("law") << TBasis::Law << QString();
    }

    void openNoticesTheInputs()
    {
        QFETCH(TBasis, basis);
        QFETCH(QString, notice);
        TRoomState state(basis);
        state.Open(Example(kDiffering));
        QCOMPARE(state.Notice(TCheckKind::Daylight), notice);
        state.Reset();
        QCOMPARE(state.Notice(TCheckKind::Daylight), QString());
    }

    // The window's records carry over from one 計　算 to the next: a
    // figure the inputs leave unread keeps the last calculation's value.
    void calculationStartsFromTheLastRecord()
    {
        TRoomState state;
        TRoomProject doc = Example(u"ex_day_worked"_s);
        RecordingPrompter prompter;
        state.Calculate(TCheckKind::Daylight, doc, prompter);
        TCalcLog first;
        QVERIFY(state.Commit(TCheckKind::Daylight, doc, first));

        doc.zoningIndex = -1;
        const TRoomProject unzoned = doc;
        state.Calculate(TCheckKind::Daylight, doc, prompter);
        QVERIFY(prompter.prompts.contains(u"用途地域を選んでください"_s));
        TCalcLog second;
        QVERIFY(state.Commit(TCheckKind::Daylight, doc, second));
        // The same record; only the law basis, which cannot judge a room
        // without its zoning, adds its notice.
        QStringList record = second.Lines();
        record.removeIf([](const QString &line) { return line.startsWith(u'※'); });
        QCOMPARE(record, first.Lines());
        // A record from zero has no zone factor, and another record.
        QVERIFY(RecordOfOneCalculation(TBasis::Classic, TCheckKind::Daylight, unzoned) != first.Lines());
    }

    void changeOfBasisShowsOnlyTabsThatShowAResult_data()
    {
        QTest::addColumn<TBasis>("to");
        QTest::addColumn<QString>("notice");
        QTest::newRow("to law") << TBasis::Law << QString();
        QTest::newRow("to classic") << TBasis::Classic << kDifferingNotice;
    }

    void changeOfBasisShowsOnlyTabsThatShowAResult()
    {
        QFETCH(TBasis, to);
        QFETCH(QString, notice);
        const TBasis from = to == TBasis::Law ? TBasis::Classic : TBasis::Law;
        TRoomState state(from);
        TRoomProject shown = Example(kDiffering);
        RecordingPrompter prompter;
        state.Calculate(TCheckKind::Daylight, shown, prompter);
        // Only the daylighting tab shows a result: the other tabs' panels
        // are the same in the document shown and in the cleared one.
        TRoomProject cleared = WithDaylightCleared(shown);
        TRoomProject expected = cleared;
        TRoomProject calculated = shown;
        TRoomState(to).Calculate(TCheckKind::Daylight, calculated, prompter);
        const TCheckKindRow &row = KindRow(TCheckKind::Daylight);
        for (int k = 0; k < kTabRows; ++k)
            *row.resultText(expected, k) = *row.resultText(calculated, k);
        expected.*row.sumPanel = calculated.*row.sumPanel;
        expected.*row.verdictPanel = calculated.*row.verdictPanel;

        const qsizetype prompts = prompter.prompts.size();
        state.ChangeBasis(to, shown, cleared);
        QCOMPARE(state.basis(), to);
        QVERIFY(cleared == expected);
        QCOMPARE(prompter.prompts.size(), prompts);
        QCOMPARE(state.Notice(TCheckKind::Daylight), notice);
        for (const TCheckKind kind : {TCheckKind::Ventilation, TCheckKind::Smoke})
            QCOMPARE(state.Notice(kind), QString());
    }

    void shownVerdict_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("ok") << u"必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"_s << u"ＯＫ"_s;
        QTest::newRow("ng, spaces after") << u"必要採光面積=8×0.1=0.8㎡＞採光面積∑=0.8 ㎡ → ＮＧ  "_s << u"ＮＧ"_s;
        QTest::newRow("cannot judge") << u"判定できません（床面積が未入力）"_s << u"判定できません"_s;
        QTest::newRow("caption") << DaylightVerdictCaption() << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void shownVerdict()
    {
        QFETCH(QString, panel);
        QFETCH(QString, verdict);
        TRoomProject doc = StartupProject();
        doc.daylightVerdictText = panel;
        QCOMPARE(ShownVerdict(doc, TCheckKind::Daylight), verdict);
    }
};

QTEST_GUILESS_MAIN(TestRoomState)
#include "tst_room_state.moc"
