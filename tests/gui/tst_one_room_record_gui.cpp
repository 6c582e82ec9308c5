// A record in the log is of one room: 決　定 records only a 計　算 of the room
// on screen, never the rows of a room that was there before 開く, 新規作成,
// Ａ　Ｃ or a change of basis; and a classic record the law basis judges
// otherwise carries the status line's notice, in the log and its export.
#include "gui_fixture.h"

#include <QLabel>
#include <QStringDecoder>
#include <QTest>

#include <algorithm>

using namespace sorami;
using namespace sorami::test;

namespace {

const QString kCalculateFirst = QStringLiteral("計　算 を先に押してください");
const QString kRoomNotice = QStringLiteral("※ 法令の規定どおりでは ＮＧ（必要 3 ㎡ ＞ 合計 2.1 ㎡）：縁側・天窓の倍率は制限の後に乗じる"
                                           "（令第20条第2項）、割合 1/7 を端数なしで計算（令第19条第3項）");

QByteArray VerandaCatalogue()
{
    return QByteArrayLiteral("E1,1.5,2.0,1\r\n");
}

// 21 ㎡, 工業系, 1/7, one 縁側 row of E1 (1.5 × 2.0), d 6, h 25, handed over
// to the other tabs: classic ＯＫ, law ＮＧ for daylighting.
void EnterVerandaRoom(const QWidget &w, const QString &floorArea = QStringLiteral("21"))
{
    SetText(w, QStringLiteral("Edit2"), floorArea);
    ChooseRadio(w, QStringLiteral("RadioGroup1"), 1);
    ChooseRadio(w, QStringLiteral("RadioGroup2"), 1);
    Pick(w, QStringLiteral("ComboBox1"), 0);
    SetText(w, QStringLiteral("Edit3"), QStringLiteral("6"));
    SetText(w, QStringLiteral("Edit4"), QStringLiteral("25"));
    Pick(w, QStringLiteral("ComboBox2"), 1);
    Click(w, QStringLiteral("Button16"));
}

struct TTab
{
    int page;
    QString calculate;
    QString commit;
    QString verdict;
    QString title; // of the record's heading
};

const TTab kTabs[] = {
    {0, QStringLiteral("Button7"), QStringLiteral("Button9"), QStringLiteral("Panel1"), QStringLiteral("採光算定")},
    {1, QStringLiteral("Button2"), QStringLiteral("Button11"), QStringLiteral("Panel2"), QStringLiteral("換気算定")},
    {2, QStringLiteral("Button13"), QStringLiteral("Button14"), QStringLiteral("Panel3"), QStringLiteral("排煙算定")},
};

// What made the room on screen another since its last 計　算.
enum class Change { None, Open, New, ClearAll, Basis };

// The log's lines (the memo ends each with a line break).
QStringList LogLines(const QWidget &w)
{
    QStringList lines = MemoLines(w);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines a record adds after `before`.
QStringList Added(const QStringList &before, const QStringList &after)
{
    return after.mid(before.size());
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestOneRoomRecordGui : public QObject
{
    Q_OBJECT

private slots:
    void commitNeedsACalculationOfTheRoomOnScreen_data();
    void commitNeedsACalculationOfTheRoomOnScreen();
    void classicRecordCarriesTheLawNotice_data();
    void classicRecordCarriesTheLawNotice();
};

void TestOneRoomRecordGui::commitNeedsACalculationOfTheRoomOnScreen_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("tab");
    const std::pair<const char *, Change> changes[] = {
        {"start-up", Change::None}, {"開く", Change::Open},       {"新規作成", Change::New},
        {"Ａ　Ｃ", Change::ClearAll}, {"計算基準", Change::Basis},
    };
    for (const auto &[name, change] : changes) {
        for (int tab = 0; tab < 3; ++tab)
            QTest::addRow("%s, %s", name, qPrintable(kTabs[tab].title)) << change << tab;
    }
}

void TestOneRoomRecordGui::commitNeedsACalculationOfTheRoomOnScreen()
{
    QFETCH(Change, change);
    QFETCH(int, tab);
    const TTab &t = kTabs[tab];
    WindowRun run(VerandaCatalogue());
    // The room 開く reads.
    EnterVerandaRoom(run.window());
    SetText(run.window(), QStringLiteral("Edit63"), QStringLiteral("作業室"));
    const QString workRoom = run.path(QStringLiteral("work.srm"));
    run.platform().saveAnswers.append(workRoom);
    Trigger(run.window(), QStringLiteral("SaveAsAction"));
    run.restartWindow();

    const QWidget &w = run.window();
    QStringList before;
    QString heading = u'○' + t.title;
    if (change != Change::None) {
        // Another room calculated and recorded first.
        EnterVerandaRoom(w, QStringLiteral("10"));
        SetText(w, QStringLiteral("Edit63"), QStringLiteral("洋室6畳"));
        ShowPage(w, t.page);
        Click(w, t.calculate);
        Click(w, t.commit);
        before = LogLines(w);
        QVERIFY(before.contains(heading + QStringLiteral("（部屋名：洋室6畳）")));
    }
    switch (change) {
    case Change::None:
        break;
    case Change::Open:
        run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
        run.platform().openAnswers.append(workRoom);
        Trigger(w, QStringLiteral("OpenAction"));
        heading += QStringLiteral("（部屋名：作業室）");
        break;
    case Change::New:
        run.platform().askToSaveAnswers.append({TSaveAnswer::DontSave, TSaveAnswer::DontSave});
        Trigger(w, QStringLiteral("NewAction"));
        before.clear();
        break;
    case Change::ClearAll:
        run.platform().askToSaveAnswers.append(TSaveAnswer::DontSave);
        Click(w, QStringLiteral("Button10"));
        break;
    case Change::Basis:
        Trigger(w, QStringLiteral("LawBasisAction"));
        heading += QStringLiteral("（部屋名：洋室6畳）［法令の規定どおり］");
        break;
    }
    QCOMPARE(run.platform().askToSaveAnswers.size(), 0);
    ShowPage(w, t.page);
    run.platform().informations.clear();

    Click(w, t.commit);
    QCOMPARE(LogLines(w), before);
    QCOMPARE(run.platform().informations, QStringList{kCalculateFirst});

    // Once the room on screen is calculated, 決　定 records that room.
    Click(w, t.calculate);
    run.platform().informations.clear();
    Click(w, t.commit);
    const QStringList record = Added(before, LogLines(w));
    QVERIFY2(!record.isEmpty() && record.first() == heading, qPrintable(record.join(u'\n')));
    QCOMPARE(record.mid(record.size() - 2), (QStringList{QString(), QString()}));
    QVERIFY(record.contains(PanelText(w, t.verdict)));
    QCOMPARE(run.platform().informations, QStringList());
    QCOMPARE(run.platform().errors, QStringList());
}

void TestOneRoomRecordGui::classicRecordCarriesTheLawNotice_data()
{
    QTest::addColumn<QString>("floorArea");
    QTest::addColumn<bool>("law");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("notice");
    QTest::newRow("21 ㎡, 採光 reversed") << QStringLiteral("21") << false << 0 << kRoomNotice;
    QTest::newRow("empty floor, 換気 cannot judge")
        << QString() << false << 1 << QStringLiteral("※ 法令の規定どおりでは 判定できません（床面積が未入力）");
    QTest::newRow("empty floor, 排煙 cannot judge")
        << QString() << false << 2 << QStringLiteral("※ 法令の規定どおりでは 判定できません（床面積が未入力）");
    QTest::newRow("10 ㎡, both ＯＫ") << QStringLiteral("10") << false << 0 << QString();
    QTest::newRow("21 ㎡, 換気 agrees") << QStringLiteral("21") << false << 1 << QString();
    QTest::newRow("21 ㎡ in the law basis") << QStringLiteral("21") << true << 0 << QString();
}

void TestOneRoomRecordGui::classicRecordCarriesTheLawNotice()
{
    QFETCH(QString, floorArea);
    QFETCH(bool, law);
    QFETCH(int, tab);
    QFETCH(QString, notice);
    const TTab &t = kTabs[tab];
    WindowRun run(VerandaCatalogue());
    const QWidget &w = run.window();
    if (law)
        Trigger(w, QStringLiteral("LawBasisAction"));
    EnterVerandaRoom(w, floorArea);
    ShowPage(w, t.page);
    Click(w, t.calculate);
    QCOMPARE(Control<QLabel>(w, QStringLiteral("StatusLine1"))->text(), notice);
    Click(w, t.commit);

    // The verdict line, then the notice as the status line shows it, then
    // the record's two empty lines.
    QStringList close{PanelText(w, t.verdict)};
    if (!notice.isEmpty())
        close.append(notice);
    close += QStringList{QString(), QString()};
    const QStringList lines = LogLines(w);
    QCOMPARE(lines.mid(lines.size() - close.size()), close);
    const int marked = static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [](const QString &line) { return line.startsWith(u'※'); }));
    QCOMPARE(marked, notice.isEmpty() ? 0 : 1);

    // テキスト保存 writes the record with its notice.
    const QString exported = run.path(QStringLiteral("log.txt"));
    run.platform().saveAnswers.append(exported);
    Trigger(w, QStringLiteral("TxAction"));
    QStringDecoder cp932("Shift_JIS");
    QVERIFY(cp932.isValid());
    const QStringList written = QString(cp932(ReadAll(exported))).split(QStringLiteral("\r\n"));
    QCOMPARE(written.mid(0, lines.size()), lines);
    QCOMPARE(run.platform().errors, QStringList());
}

QTEST_MAIN(TestOneRoomRecordGui)
#include "tst_one_room_record_gui.moc"
