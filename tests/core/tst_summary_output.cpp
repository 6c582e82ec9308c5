// What the summary prints for a room in its three forms: margins as the
// difference of the printed figures, what would pass, the notes, and the
// CSV's columns and cells.
#include "check_fixture.h"
#include "checker_run.h"
#include "room/room_check.h"
#include "test_files.h"

#include "project/project_file.h"
#include "summary/room_totals.h"
#include "summary/summary_csv.h"
#include "summary/summary_json.h"
#include "summary/summary_table.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// K 0.36 ㎡, V 0.86 ㎡, S 0.09 ㎡ (all opening ratio 1), W2 0.9 × 1.2.
enum Entry { kK, kV, kS, kW2 };
// The values of Entry are indexes into this list, so both must keep the same order. Pick is handed
// the index, not the symbol.
const QStringList kCatalogue = {u"K,0.6,0.6,1"_s, u"V,1,0.86,1"_s, u"S,0.3,0.3,1"_s, u"W2,0.9,1.2,1"_s};

// One input row for RoomFile. The defaults describe a single fitting, so TRow{kV} is enough for a
// ventilation row, and TRow{} is a daylighting row that has distances but no fitting.
struct TRow
{
    // Only the daylighting branch of RoomFile tests for -1. Ventilation and smoke rows hand the
    // value straight to Pick, so the tests name a catalogue entry for those.
    int entry = -1; // no fitting
    QString quantity = u"1"_s;
    QString d = u"0.5"_s; // daylighting only
    QString h = u"1"_s;
};

// A room with rows on one tab, saved as a project file.
QByteArray RoomFile(const QString &tab, const QString &floor, const QList<TRow> &rows, bool fire = false)
{
    // The floor area goes in as text, exactly as a user could type it, so a test can also pass
    // forms such as "+5.0".
    TRoomProject doc = RoomWithFittings(kCatalogue);
    doc.floorAreaText = floor;
    doc.fireRoom = fire;
    // One tab name turns on one check and turns off the other two. The tests depend on this when
    // they expect room.checks to hold exactly one result.
    doc.selectDaylight = tab == u"day"_s;
    doc.selectVentilation = tab == u"vent"_s;
    doc.selectSmoke = tab == u"smoke"_s;
    // The position in `rows` becomes the row of the project, so it also sets the number in the
    // output: the second TRow is reported as ② and as "row":2.
    for (int k = 0; k < rows.size(); ++k) {
        const TRow &r = rows.at(k);
        if (tab == u"day"_s) {
            // Without this condition a row could not keep its distances while having no fitting,
            // which is the case some suggestions are tested with.
            if (r.entry >= 0)
                Pick(doc.daylightRows[k], doc, r.entry);
            doc.daylightRows[k].horizontalDistanceText = r.d;
            doc.daylightRows[k].verticalDistanceText = r.h;
            doc.daylightRows[k].quantityText = r.quantity;
        } else if (tab == u"vent"_s) {
            Pick(doc.ventRows[k], doc, r.entry);
            doc.ventRows[k].quantityText = r.quantity;
        } else {
            Pick(doc.smokeRows[k], doc, r.entry);
            doc.smokeRows[k].quantityText = r.quantity;
        }
    }
    // The room is returned as file bytes, so the tests read it through the same entry as the
    // stored case files.
    return ProjectFileBytes(doc);
}

// RFC 4180 records of a CSV text after its byte-order mark.
QList<QStringList> ParseCsv(const QByteArray &bytes)
{
    // The first three bytes are dropped without a look at them. A caller that cares about the mark
    // checks it itself, as csvColumnsAndCells does.
    const QString text = QString::fromUtf8(bytes.mid(3));
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote must be tried before the closing one. In "a""b" the third quote
            // mark would otherwise end the field; here the pair gives one quote character and the
            // index skips its second half.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Commas and line breaks inside quotes are part of the field, which is how a cell
                // with several notes stays one cell.
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            record.append(field);
            field.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') {
            // Only the pair CR LF ends a record; a lone CR or LF outside quotes is kept as text.
            record.append(field);
            field.clear();
            records.append(record);
            record.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Text after the last CR LF is not returned. A record count therefore also shows that the
    // final record was ended properly.
    return records;
}

// The cell of `column` in the first room's CSV row.
QString CsvCell(const TRoomResult &room, const QString &column)
{
    const QList<QStringList> records = ParseCsv(SummaryCsv({room}));
    // The column is found by its heading, so tests don't depend on its position. A missing heading
    // or row gives a text that names the column, and the comparison that uses it then fails with a
    // readable message.
    const qsizetype at = records.value(0).indexOf(column);
    return at < 0 || records.size() < 2 ? u"<no column %1>"_s.arg(column) : records.at(1).value(at);
}

// A missing key or index yields an empty object here, not a crash, so a wrong structure shows up
// as a failed comparison in the caller.
QJsonObject JsonCheck(const TRoomResult &room, int check)
{
    return QJsonDocument::fromJson(SummaryJson({room}))
        .object()
        .value(u"rooms"_s)
        .toArray()
        .at(0)
        .toObject()
        .value(u"checks"_s)
        .toArray()
        .at(check)
        .toObject();
}

} // namespace

Q_DECLARE_METATYPE(TRow)

class TestSummaryOutput final : public QObject
{
    Q_OBJECT

private slots:
    // The margin is the printed sum minus the printed required area, in
    // every form; a shortfall below the printed digits reads -0.01.
    void margins_data()
    {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QString>("cell");   // the text table's check cell
        QTest::addColumn<QString>("margin"); // JSON and CSV
        QTest::addColumn<QString>("column");
        // Both figures print as 0.8, so a plain difference would read 0 beside ＮＧ. The smallest
        // printed step, -0.01, keeps the margin in agreement with the verdict.
        QTest::newRow("ＮＧ with both figures printed 0.8")
            << CaseFile(u"ex_day_sum_0_8"_s) << u"ＮＧ 0.8/0.8 (-0.01)"_s << u"-0.01"_s << u"採光余裕"_s;
        QTest::newRow("ventilation ＮＧ at 0.8/0.8")
            << CaseFile(u"ex_vent_sum_0_8"_s) << u"ＮＧ 0.8/0.8 (-0.01)"_s << u"-0.01"_s << u"換気余裕"_s;
        // The table gives a zero margin a sign, "+0", while JSON and CSV write a bare "0".
        QTest::newRow("exactly met, stored a little above")
            << CaseFile(u"ex_day_sum_0_3"_s) << u"ＯＫ 0.3/0.3 (+0)"_s << u"0"_s << u"採光余裕"_s;
        // The required area is 16 / 20 = 0.8 and the sum is 0.86. Subtracting the doubles gives
        // about 0.05999999999999994, which must not reach the output.
        QTest::newRow("a surplus whose binary difference is noisy")
            << RoomFile(u"vent"_s, u"16"_s, {TRow{kV}}) << u"ＯＫ 0.8/0.86 (+0.06)"_s << u"0.06"_s << u"換気余裕"_s;
        QTest::newRow("a stored sum of 2.3200000000000003")
            << CaseFile(u"ex_vent_worked"_s) << u"ＯＫ 1.23/2.32 (+1.09)"_s << u"1.09"_s << u"換気余裕"_s;
        // The fire-use room needs 24.5 / 10 = 2.45, and 2.32 - 2.45 is -0.13.
        QTest::newRow("a shortfall as printed")
            << CaseFile(u"ex_vent_worked_fire"_s) << u"ＮＧ 2.45/2.32 (-0.13)"_s << u"-0.13"_s << u"換気余裕"_s;
    }
    void margins()
    {
        QFETCH(QByteArray, project);
        QFETCH(QString, cell);
        QFETCH(QString, margin);
        QFETCH(QString, column);
        const TRoomResult room = CheckRoomBytes(project, u"room.srm"_s);
        QCOMPARE(room.checks.size(), 1);
        const QString table = SummaryTable({room});
        QVERIFY2(table.contains(cell), qPrintable(table));
        QCOMPARE(CsvCell(room, column), margin);
        // The JSON number as written, not only as it reads back.
        const QByteArray json = SummaryJson({room});
        // The comma after the number matters: without it, a margin written as 0.0600001 would
        // still contain the expected 0.06.
        QVERIFY2(json.contains(QByteArray("\"margin\": " + margin.toUtf8() + ',')), json.constData());
        QCOMPARE(JsonCheck(room, 0).value(u"margin"_s).toDouble(), margin.toDouble());
    }

    // What would pass, as the three forms give it.
    void suggestions_data()
    {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QString>("line"); // the text table's line of what would pass
        QTest::addColumn<QString>("csv");  // the 提案 cell of the failing check
        QTest::addColumn<QString>("json"); // toPass as compact JSON
        // One K gives 0.36 ㎡. Two give 0.72, which meets 5 / 10 = 0.5 but not the 0.8 ㎡ minimum,
        // so the offer is three, at 1.08.
        QTest::newRow("a fire-use kitchen reaches 0.8 ㎡, not only 1/10")
            << RoomFile(u"vent"_s, u"5"_s, {TRow{kK}}, true) << u"    換気をＯＫにするには: ①K 数量 3"_s
            << u"①K 数量 3"_s << u"[{\"row\":1,\"symbol\":\"K\",\"quantity\":3}]"_s;
        // Here 24.5 / 10 = 2.45 is above the minimum and decides alone: two V give 1.72 and three
        // give 2.58.
        QTest::newRow("a fire-use room above 0.8 ㎡ needs only 1/10")
            << RoomFile(u"vent"_s, u"24.5"_s, {TRow{kV}}, true) << u"    換気をＯＫにするには: ①V 数量 3"_s
            << u"①V 数量 3"_s << u"[{\"row\":1,\"symbol\":\"V\",\"quantity\":3}]"_s;
        // The room needs 15 / 7, about 2.14 ㎡. W2 has 1.08 ㎡ and the coefficient 0.5 × 6 - 1.4 =
        // 1.6, which gives 1.73. At 0.57 m the coefficient is 2.02 and the area 2.18; 0.56 m would
        // give only 2.12. The empty first row is passed over, but the numbering still starts from
        // it.
        QTest::newRow("a daylighting row without a fitting is not offered")
            << RoomFile(u"day"_s, u"15"_s, {TRow{}, TRow{kW2}})
            << u"    採光をＯＫにするには: ②W2 数量 2、②W2 水平距離 0.57 m"_s << u"②W2 数量 2、②W2 水平距離 0.57 m"_s
            << u"[{\"row\":2,\"symbol\":\"W2\",\"quantity\":2},{\"row\":2,\"symbol\":\"W2\",\"horizontalDistance\":0.57}]"_s;
        QTest::newRow("no fitting at all")
            << CaseFile(u"ex_vent_no_fitting"_s) << u"    換気をＯＫにするには: 建具を入力してください"_s
            << u"建具を入力してください"_s << u"[{\"missing\":[\"fitting\"]}]"_s;
        QTest::newRow("smoke exhaust without a fitting")
            << CaseFile(u"ex_smoke_no_fitting"_s) << u"    排煙をＯＫにするには: 建具を入力してください"_s
            << u"建具を入力してください"_s << u"[{\"missing\":[\"fitting\"]}]"_s;
        // The rows already have their distances, so only the fitting is asked for, and no row
        // number is given.
        QTest::newRow("daylighting rows that have distances but no fitting")
            << RoomFile(u"day"_s, u"15"_s, {TRow{}, TRow{}}) << u"    採光をＯＫにするには: 建具を入力してください"_s
            << u"建具を入力してください"_s << u"[{\"missing\":[\"fitting\"]}]"_s;
        // With a fitting present, the message can name the row and its symbol, and it asks for the
        // one value that is absent.
        QTest::newRow("daylighting: a fitting without its distance")
            << RoomFile(u"day"_s, u"15"_s, {TRow{kW2, u"1"_s, QString()}})
            << u"    採光をＯＫにするには: ①W2 の水平距離を入力してください"_s << u"①W2 の水平距離を入力してください"_s
            << u"[{\"row\":1,\"symbol\":\"W2\",\"missing\":[\"horizontalDistance\"]}]"_s;
        // When the row has nothing at all, the three inputs are asked for together, without a row
        // or a symbol in either form.
        QTest::newRow("daylighting: nothing in the first row")
            << RoomFile(u"day"_s, u"15"_s, {TRow{-1, u"1"_s, QString(), QString()}})
            << u"    採光をＯＫにするには: 建具・水平距離・垂直距離を入力してください"_s
            << u"建具・水平距離・垂直距離を入力してください"_s
            << u"[{\"missing\":[\"fitting\",\"horizontalDistance\",\"verticalDistance\"]}]"_s;
        // The need is 18 / 20 = 0.9 ㎡, met exactly by ten S of 0.09 ㎡. This is the largest
        // quantity offered without the remark.
        QTest::newRow("ten of a fitting is still offered plainly")
            << RoomFile(u"vent"_s, u"18"_s, {TRow{kS}}) << u"    換気をＯＫにするには: ①S 数量 10"_s << u"①S 数量 10"_s
            << u"[{\"row\":1,\"symbol\":\"S\",\"quantity\":10}]"_s;
        // The need is 19 / 20 = 0.95 ㎡, so ten S fall short at 0.9 and eleven give 0.99. The offer
        // is still made, but marked impractical in all three forms.
        QTest::newRow("eleven is more than a room holds")
            << RoomFile(u"vent"_s, u"19"_s, {TRow{kS}}) << u"    換気をＯＫにするには: ①S 数量 11（現実的ではありません）"_s
            << u"①S 数量 11（現実的ではありません）"_s
            << u"[{\"row\":1,\"symbol\":\"S\",\"quantity\":11,\"impractical\":true}]"_s;
        // The mark belongs to a single offer, not to the check: the quantity of 2 stays plain
        // beside the distance that carries it.
        QTest::newRow("a distance beyond 20 m")
            << CaseFile(u"ex_day_extended_area"_s)
            << u"    採光をＯＫにするには: ①X 数量 2、①X 水平距離 44.72 m（現実的ではありません）"_s
            << u"①X 数量 2、①X 水平距離 44.72 m（現実的ではありません）"_s
            << u"[{\"row\":1,\"symbol\":\"X\",\"quantity\":2},"
               u"{\"row\":1,\"symbol\":\"X\",\"horizontalDistance\":44.72,\"impractical\":true}]"_s;
    }
    void suggestions()
    {
        QFETCH(QByteArray, project);
        QFETCH(QString, line);
        QFETCH(QString, csv);
        QFETCH(QString, json);
        const TRoomResult room = CheckRoomBytes(project, u"room.srm"_s);
        QCOMPARE(room.error, QString());
        QCOMPARE(room.checks.size(), 1);
        QVERIFY(room.checks.first().ng);
        // The filter keeps every line with this phrase, so comparing the whole list also proves
        // that there is exactly one such line.
        const QStringList toPass = SummaryTable({room}).split(u'\n').filter(u"をＯＫにするには: "_s);
        QCOMPARE(toPass, QStringList{line});
        // The heading is built from the kind of the failing check, which lets one test body serve
        // all three checks.
        QCOMPARE(CsvCell(room, CheckTitle(room.checks.first().kind) + u"提案"_s), csv);
        // The arrays are compared after parsing, so spacing and the order of keys don't matter
        // here.
        QCOMPARE(JsonCheck(room, 0).value(u"toPass"_s).toArray(), QJsonDocument::fromJson(json.toUtf8()).array());
    }

    // The fire-use room's 0.8 ㎡ note whenever the sum is below it, the
    // verdict either way; never at 0.8 ㎡ as printed.
    void fireRoomNote_data()
    {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<bool>("noted");
        QTest::newRow("ＮＧ below 0.8 ㎡") << RoomFile(u"vent"_s, u"5"_s, {TRow{kK}}, true) << true;
        // Two K give 0.72 ㎡: enough for 1/10 of 5 ㎡, hence ＯＫ, but below 0.8 ㎡, so the note must
        // appear beside a passing verdict.
        QTest::newRow("ＯＫ below 0.8 ㎡") << RoomFile(u"vent"_s, u"5"_s, {TRow{kK, u"2"_s}}, true) << true;
        // The sum of 0.86 ㎡ fails against 2.45 ㎡ but is above 0.8 ㎡, which shows that the note
        // follows the sum and not the verdict.
        QTest::newRow("ＮＧ above 0.8 ㎡") << RoomFile(u"vent"_s, u"24.5"_s, {TRow{kV}}, true) << false;
        QTest::newRow("not a fire-use room") << RoomFile(u"vent"_s, u"5"_s, {TRow{kK}}) << false;
    }
    void fireRoomNote()
    {
        QFETCH(QByteArray, project);
        QFETCH(bool, noted);
        const TRoomResult room = CheckRoomBytes(project, u"room.srm"_s);
        QCOMPARE(room.checks.size(), 1);
        const QString table = SummaryTable({room}, true);
        QCOMPARE(table.contains(u"    注意 換気: 火気使用室の換気面積∑ "_s), noted);
        // Notes are printed only on request: without the second argument the same room shows none.
        QVERIFY(!SummaryTable({room}).contains(u"注意"_s));
    }

    // One fixed set of columns, and cells a spreadsheet cannot take for a
    // formula: the run as a process, with the notes asked for.
    void csvColumnsAndCells()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The names set below start with =, @, a tab and +, and one file name starts with a minus
        // sign, so each kind of leading character passes through a real run.
        TRoomProject kitchen = ParseProjectFile(RoomFile(u"vent"_s, u"+5.0"_s, {TRow{kK}}, true), StartupProject());
        kitchen.buildingName = u"=SUM(A1)"_s;
        kitchen.roomName = u"@台所"_s;
        WriteBytes(dir.filePath(u"-台所.srm"_s), ProjectFileBytes(kitchen));
        TRoomProject named = ParseProjectFile(CaseFile(u"ex_vent_worked"_s), StartupProject());
        named.buildingName = u"\t見本邸"_s;
        named.roomName = u"+居間"_s;
        WriteBytes(dir.filePath(u"居間.srm"_s), ProjectFileBytes(named));
        // 1/7 fails and 1/10 passes, and the smoke exhaust is short: two notes.
        TRoomProject large = ParseProjectFile(CaseFile(u"ex_worked_all_three"_s), StartupProject());
        // The floor area is above 50 ㎡ so that the note also speaks of the interior finish, and
        // the small quantities keep the smoke openings below 100 / 50 = 2 ㎡.
        large.floorAreaText = u"100"_s;
        for (TSmokeInputRow &row : large.smokeRows)
            row.quantityText = u"0.1"_s;
        WriteBytes(dir.filePath(u"洋室.srm"_s), ProjectFileBytes(large));

        // The "--" ends the options. Without it, -台所.srm would look like an option and not a file.
        const TRun run = RunChecker({u"--summary"_s, u"--format=csv"_s, u"--advise"_s, u"--"_s, u"-台所.srm"_s,
                                     u"居間.srm"_s, u"洋室.srm"_s},
                                    dir.path());
        // The run ends with 1 because rooms fail, yet it still writes a row for each of them.
        QCOMPARE(run.exit, 1);
        QVERIFY(run.out.startsWith("\xEF\xBB\xBF"));
        // A plain split is good enough for the heading and the first two rooms, whose cells have
        // no line breaks. The third room's notes contain one, so that row is read with ParseCsv
        // further down.
        const QStringList lines = QString::fromUtf8(run.out.mid(3)).split(u"\r\n"_s);
        // Four columns for the room, nine for each of the three checks and four at the end make
        // 35, whether or not a check was selected.
        QString heading = u"ファイル,建物名,部屋名,床面積"_s;
        for (const QString &title : {u"採光"_s, u"換気"_s, u"排煙"_s})
            for (const QString &name : {u"判定"_s, u"必要面積"_s, u"面積合計"_s, u"余裕"_s, u"法令判定"_s,
                                        u"法令必要面積"_s, u"法令面積合計"_s, u"法令理由"_s, u"提案"_s})
                heading += u',' + title + name;
        heading += u",状態,エラー,注意,計算基準"_s;
        QCOMPARE(lines.value(0), heading);
        // An unselected check is "-" followed by eight empty cells. The two bases differ in this
        // row: the classic one requires 0.5 and the law 0.8. The floor area "+5.0" comes out as a
        // plain 5, while the risky texts get an apostrophe in front.
        QCOMPARE(lines.value(1),
                 u"'-台所.srm,'=SUM(A1),'@台所,5,-,,,,,,,,,ＮＧ,0.5,0.36,-0.14,ＮＧ,0.8,0.36,,①K 数量 3,-,,,,,,,,,ＮＧ,,"
                 u"換気: 火気使用室の換気面積∑ 0.36㎡ は 0.8㎡ 未満です。換気設備を設けない調理室は床面積の 1/10 以上、かつ、"
                 u"0.8㎡ 以上の開口部が要ります。確認してください（建築基準法第28条第3項、施行令第20条の3第1項第二号）,従来の計算"_s);
        // The classic sum keeps all its digits, 2.3200000000000003, while the margin comes from
        // the printed figures: 2.32 - 1.23 = 1.09.
        QCOMPARE(lines.value(2), u"居間.srm,'\t見本邸,'+居間,24.5,-,,,,,,,,,ＯＫ,1.23,2.3200000000000003,1.09,ＯＫ,1.23,2.32,,,"
                                 u"-,,,,,,,,,ＯＫ,,,従来の計算"_s);
        // Several notes, one per line of the cell.
        const QList<QStringList> records = ParseCsv(run.out);
        // The heading and three rooms. A line break inside the notes taken for the end of a record
        // would raise this count.
        QCOMPARE(records.size(), 4);
        QCOMPARE(records.at(3).size(), records.at(0).size());
        QCOMPARE(records.at(3).at(0), u"洋室.srm"_s);
        QCOMPARE(records.at(3).at(records.at(0).indexOf(u"注意"_s)),
                 u"採光: 割合 1/10 なら ＯＫ です。割合を 1/10 とできるのは、住宅の居住のための居室で、床面で 50 lx 以上の"
                 u"照明設備を設け、その照明設備を図面に示したときに限ります。確認してください（建築基準法施行令第19条第3項"
                 u"ただし書、昭和55年建設省告示第1800号（令和5年改正））\r\n"
                 u"排煙: 排煙上有効な開口部が床面積の 1/50 未満のため、排煙上の無窓居室にあたる可能性があります"
                 u"（開口部が天井から 80 cm 以内にあるかはこの計算では分かりません）。あたる場合は排煙設備が要りますが、"
                 u"階数が 2 以下で延べ面積が 200 ㎡ 以下の住宅の居室で、換気上有効な開口部が床面積の 1/20 以上のものは"
                 u"除かれます。この部屋の換気上有効な開口部は、換気の計算で 1/20 以上です。床面積が 50 ㎡ を超えるため、"
                 u"内装制限を受ける無窓居室にもあたる可能性があります。確認してください（建築基準法施行令第116条の2第1項"
                 u"第二号、第126条の2、平成12年建設省告示第1436号第四号イ、施行令第128条の3の2）"_s);

        // Without --advise the column stays, empty.
        const TRun plain = RunChecker({u"--summary"_s, u"--format=csv"_s, u"洋室.srm"_s}, dir.path());
        const QList<QStringList> plainRecords = ParseCsv(plain.out);
        QCOMPARE(plainRecords.value(0), heading.split(u','));
        // value() also gives an empty string for a cell that does not exist, so the size
        // comparison that follows is needed to show that the column is really there.
        QCOMPARE(plainRecords.value(1).value(plainRecords.at(0).indexOf(u"注意"_s)), QString());
        QCOMPARE(plainRecords.value(1).size(), plainRecords.at(0).size());
    }

    // JSON and CSV give the stored doubles as digits that read back to
    // them, however many that takes.
    void figuresReadBack_data()
    {
        QTest::addColumn<QByteArray>("project");
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("total");
        // The floor area divided by 20 needs 16 digits to read back to the same double; a shorter
        // form would change the figure.
        QTest::newRow("a required area of 16 digits")
            << RoomFile(u"vent"_s, u"12345678901234568"_s, {TRow{kV}}) << u"617283945061728.4"_s << u"0.86"_s;
        QTest::newRow("a stored sum of 2.3200000000000003")
            << CaseFile(u"ex_vent_worked"_s) << u"1.23"_s << u"2.3200000000000003"_s;
    }
    void figuresReadBack()
    {
        QFETCH(QByteArray, project);
        QFETCH(QString, required);
        QFETCH(QString, total);
        const TRoomResult room = CheckRoomBytes(project, u"room.srm"_s);
        QCOMPARE(room.checks.size(), 1);
        QCOMPARE(CsvCell(room, u"換気必要面積"_s), required);
        QCOMPARE(CsvCell(room, u"換気面積合計"_s), total);
        const QByteArray json = SummaryJson({room});
        // The expected text covers both figures with their keys and commas, so digits added or
        // lost at the end of either one fail the test.
        const QByteArray figures = "\"required\": " + required.toUtf8() + ", \"total\": " + total.toUtf8() + ',';
        QVERIFY2(json.contains(figures), json.constData());
    }

    // A floor area that reads as a number is a plain number; any other text
    // is a text cell.
    void csvFloorArea_data()
    {
        QTest::addColumn<QString>("floor");
        QTest::addColumn<QString>("cell");
        QTest::newRow("as written") << u"12.5"_s << u"12.5"_s;
        QTest::newRow("a plus sign and trailing zeros") << u"+12.50"_s << u"12.5"_s;
        QTest::newRow("blanks and an exponent") << u" 1.25e1 "_s << u"12.5"_s;
        // A leading minus sign alone does not call for the apostrophe: -3 reads as a number and
        // stays one, while the same sign before a word below makes a text cell.
        QTest::newRow("negative") << u"-3"_s << u"-3"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("a formula") << u"=1+2"_s << u"'=1+2"_s;
        QTest::newRow("a minus sign before a word") << u"-十二"_s << u"'-十二"_s;
    }
    void csvFloorArea()
    {
        QFETCH(QString, floor);
        QFETCH(QString, cell);
        // This room has no checks at all. The cell can still be looked up because the CSV's
        // columns don't depend on what was checked.
        TRoomResult room;
        room.file = u"a.srm"_s;
        room.floorAreaText = floor;
        QCOMPARE(CsvCell(room, u"床面積"_s), cell);
    }
};

QTEST_GUILESS_MAIN(TestSummaryOutput)
#include "tst_summary_output.moc"
