// The registry of check kinds: each row names its own kind's boxes and
// panels, and its operations run that kind's check in both bases.
#include "check_fixture.h"
#include "checks/check_kind.h"
#include "checks/law_result.h"
#include "output/calc_log.h"
#include "project/project_file.h"
#include "test_files.h"

#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// The worked example: 洋室1 of 見本邸, all three checks ticked.
TRoomProject WorkedExample()
{
    return ParseProjectFile(ReadAll(QStringLiteral(SORAMI_ACCEPTANCE_DIR "/cases/ex_worked_all_three/project.srm")),
                            StartupProject());
}

// Which of the document's 計算選択 boxes `tick` is.
QString TickName(bool TRoomProject::*tick)
{
    TRoomProject doc;
    doc.selectDaylight = doc.selectVentilation = doc.selectSmoke = false;
    doc.*tick = true;
    QStringList set;
    if (doc.selectDaylight)
        set << u"selectDaylight"_s;
    if (doc.selectVentilation)
        set << u"selectVentilation"_s;
    if (doc.selectSmoke)
        set << u"selectSmoke"_s;
    return set.join(u',');
}

// Which of the document's panels `panel` is.
QString PanelName(QString TRoomProject::*panel)
{
    TRoomProject doc;
    doc.*panel = u"X"_s;
    const std::pair<const QString *, QString> panels[] = {
        {&doc.daylightVerdictText, u"daylightVerdictText"_s}, {&doc.daylightSumText, u"daylightSumText"_s},
        {&doc.ventVerdictText, u"ventVerdictText"_s},         {&doc.ventSumText, u"ventSumText"_s},
        {&doc.smokeVerdictText, u"smokeVerdictText"_s},       {&doc.smokeSumText, u"smokeSumText"_s}};
    QStringList set;
    for (const auto &[text, name] : panels) {
        if (*text == u"X"_s)
            set << name;
    }
    return set.join(u',');
}

} // namespace

class TestCheckKind : public QObject
{
    Q_OBJECT

private slots:
    void kindsInWindowOrder()
    {
        QCOMPARE(CheckKinds(), (QVector<TCheckKind>{TCheckKind::Daylight, TCheckKind::Ventilation, TCheckKind::Smoke}));
        for (const TCheckKind kind : CheckKinds())
            QCOMPARE(KindRow(kind).kind, kind);
    }

    void rowNamesItsKind_data()
    {
        QTest::addColumn<TCheckKind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("jsonKey");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("tick");
        QTest::addColumn<QString>("verdictPanel");
        QTest::addColumn<QString>("sumPanel");
        QTest::newRow("daylight") << TCheckKind::Daylight << u"採光"_s << u"daylight"_s << 0 << u"selectDaylight"_s
                                  << u"daylightVerdictText"_s << u"daylightSumText"_s;
        QTest::newRow("ventilation") << TCheckKind::Ventilation << u"換気"_s << u"ventilation"_s << 1
                                     << u"selectVentilation"_s << u"ventVerdictText"_s << u"ventSumText"_s;
        QTest::newRow("smoke") << TCheckKind::Smoke << u"排煙"_s << u"smoke"_s << 2 << u"selectSmoke"_s
                               << u"smokeVerdictText"_s << u"smokeSumText"_s;
    }

    void rowNamesItsKind()
    {
        QFETCH(TCheckKind, kind);
        const TCheckKindRow &row = KindRow(kind);
        QTEST(row.title, "title");
        QTEST(CheckTitle(kind), "title");
        QTEST(QString::fromLatin1(row.jsonKey), "jsonKey");
        QTEST(row.tab, "tab");
        QTEST(TickName(row.tick), "tick");
        QTEST(PanelName(row.verdictPanel), "verdictPanel");
        QTEST(PanelName(row.sumPanel), "sumPanel");
    }

    // Figures of the worked example as its expected record gives them.
    void rowRunsItsKind_data()
    {
        QTest::addColumn<TCheckKind>("kind");
        QTest::addColumn<QString>("head");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QString>("verdictPanel");
        QTest::newRow("daylight") << TCheckKind::Daylight << u"○採光算定（部屋名：洋室1）"_s << 12.36 << 0.14
                                  << u"必要採光面積=12.5×0.14=1.75㎡≦採光面積∑=12.36 ㎡ → ＯＫ"_s;
        QTest::newRow("ventilation") << TCheckKind::Ventilation << u"○換気算定（部屋名：洋室1）"_s << 5.56 << 0.05
                                     << u"必要換気面積=12.5×1/20=0.63㎡≦換気面積∑=5.56 ㎡ → ＯＫ"_s;
        QTest::newRow("smoke") << TCheckKind::Smoke << u"○排煙算定（部屋名：洋室1）"_s << 3.63 << 0.02
                               << u"必要排煙面積=12.5×1/50=0.25㎡≦排煙面積∑=3.63 ㎡ → ＯＫ"_s;
    }

    void rowRunsItsKind()
    {
        QFETCH(TCheckKind, kind);
        QFETCH(QString, head);
        QFETCH(double, total);
        const TCheckKindRow &row = KindRow(kind);

        TRoomProject doc = WorkedExample();
        RecordingPrompter prompter;
        const TClassicRun run = row.calculate(doc, prompter);
        QCOMPARE(run.totalArea, total);
        QVERIFY(!run.ng);
        QCOMPARE(row.floorArea(run.record.get()), 12.5);
        QTEST(row.ratio(run.record.get()), "ratio");
        QCOMPARE(row.usedRows(run.record.get()), 3);
        QTEST(doc.*row.verdictPanel, "verdictPanel");
        TCalcLog log;
        row.commit(run.record.get(), doc, log);
        QCOMPARE(log.Lines().value(1), head);

        const TRoomProject snapshot = WorkedExample();
        const std::shared_ptr<const TLawCheck> law = row.lawCompute(snapshot);
        QVERIFY(law->judged);
        QCOMPARE(row.lawNg(snapshot), std::optional<bool>(law->ng));
        TRoomProject shown = snapshot;
        row.showLawPanels(*law, shown);
        QVERIFY((shown.*row.verdictPanel).endsWith(u"→ ＯＫ"_s));
        TCalcLog lawLog;
        row.commitLaw(*law, shown, lawLog);
        QCOMPARE(lawLog.Lines().value(1), head + LawBasisMark());
    }
};

QTEST_APPLESS_MAIN(TestCheckKind)
#include "tst_check_kind.moc"
