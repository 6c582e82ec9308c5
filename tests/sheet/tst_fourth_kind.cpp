// A kind the writers and the sheet know nothing of, registered by one table
// row in this test alone (trial_kind.cpp): the summary's text, CSV and JSON
// and the calculation sheet show it as they show the three.
#include "sheet/calc_sheet.h"
#include "sheet/screen_room.h"
#include "sheet_fixture.h"
#include "summary/summary_csv.h"
#include "summary/summary_json.h"
#include "summary/summary_table.h"
#include "trial_kind.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// The worked example: floor 12.5 ㎡, ventilation rows W1 ×1, W2 ×2, T1 ×1.
// 試行 needs 12.5 / 25 = 0.5 ㎡ and counts (1 + 2 + 1) / 10 = 0.4 ㎡: ＮＧ
// by 0.1, and each row one more of its fitting passes.
TRoomResult TrialRoom(TBasis basis)
{
    // The empty third argument stands where a test can pass a function that edits the document
    // first, so the example room is used here as it is.
    return ExampleRoom(u"ex_worked_all_three"_s, u"room.srm"_s, {}, basis);
}

// Looks only at the first room of the summary. With no check of that key it returns an empty
// object, whose verdict then reads as an empty string, so the caller's first comparison fails.
QJsonObject CheckObject(const QByteArray &json, const QString &key)
{
    const QJsonArray checks = QJsonDocument::fromJson(json)[u"rooms"_s][0][u"checks"_s].toArray();
    for (const QJsonValue &check : checks) {
        if (check[u"check"_s].toString() == key)
            return check.toObject();
    }
    return {};
}

} // namespace

// Each test works out its own room from the same example, so the slots share no state and can run
// in any order.
class TestFourthKind : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs writersShowIt once for each row here. The expected texts and numbers are the
    // same under both bases.
    void writersShowIt_data()
    {
        QTest::addColumn<TBasis>("basis");
        QTest::newRow("classic") << TBasis::Classic;
        QTest::newRow("law") << TBasis::Law;
    }

    void writersShowIt()
    {
        QFETCH(TBasis, basis);
        const TRoomResult room = TrialRoom(basis);
        // A failed comparison leaves the test function at once, so last() is never asked of an
        // empty list. The trial kind is expected after the other three.
        QCOMPARE(room.checks.size(), 4);
        QCOMPARE(room.checks.last().kind, TrialKind());

        const QStringList table = SummaryTable({room}, true).split(u'\n');
        QVERIFY(table.first().endsWith(u"試行 必要/合計"_s));
        QVERIFY2(table.at(1).endsWith(u"ＮＧ 0.5/0.4 (-0.1)"_s), qPrintable(table.at(1)));
        // Each proposal is enough alone: W1 going from 1 to 2 makes the total (2 + 2 + 1) / 10 =
        // 0.5, which meets the need.
        QVERIFY(table.contains(u"    試行をＯＫにするには: ①W1 数量 2、②W2 数量 3、③T1 数量 2"_s));
        QVERIFY(table.contains(u"    注意 試行: 試行の開口部を確認してください（試行の条）"_s));

        const QStringList csv = QString::fromUtf8(SummaryCsv({room}, true)).split(u"\r\n"_s);
        // Splitting at plain commas works while no cell before the ones read holds one; the
        // proposals are joined by "、", which does not split.
        const QStringList heading = csv.first().split(u',');
        const QStringList cells = csv.at(1).split(u',');
        // indexOf gives -1 for a missing heading, so the check below must come before the index is
        // used.
        const qsizetype verdict = heading.indexOf(u"試行判定"_s);
        QVERIFY(verdict > 0);
        // The last cell is total less required: 0.4 - 0.5 = -0.1.
        QCOMPARE(cells.mid(verdict, 4), (QStringList{u"ＮＧ"_s, u"0.5"_s, u"0.4"_s, u"-0.1"_s}));
        QCOMPARE(heading.at(verdict + 8), u"試行提案"_s);
        QCOMPARE(cells.at(verdict + 8), u"①W1 数量 2、②W2 数量 3、③T1 数量 2"_s);

        const QJsonObject check = CheckObject(SummaryJson({room}, true), u"trial"_s);
        QCOMPARE(check[u"verdict"_s].toString(), u"ng"_s);
        QCOMPARE(check[u"required"_s].toDouble(), 0.5);
        QCOMPARE(check[u"total"_s].toDouble(), 0.4);
        QCOMPARE(check[u"rows"_s].toArray().size(), 3);
        QCOMPARE(check[u"rows"_s][1][u"symbol"_s].toString(), u"W2"_s);
        QCOMPARE(check[u"rows"_s][1][u"area"_s].toDouble(), 0.2);
        // Entry 1 is W2, whose quantity goes from 2 to 3.
        QCOMPARE(check[u"toPass"_s][1][u"quantity"_s].toDouble(), 3.0);
        QVERIFY(check[u"log"_s][0].toString().startsWith(u"○試行算定"_s));
    }

    // A kind without a panel of its own has nothing on screen to differ;
    // the others are still compared.
    void screenComparisonPassesIt()
    {
        const TRoomResult room = TrialRoom(TBasis::Classic);
        TRoomProject onScreen = room.document;
        // Only the ventilation text is changed, so ventilation is the one check expected to
        // differ; 12.5 / 20 = 0.625 is shown as 0.63.
        onScreen.ventVerdictText = u"必要換気面積=12.5×1/20=0.63㎡＞換気面積∑=0 ㎡ → ＮＧ"_s;
        const TScreenRoom screen = CompareWithScreen(onScreen, QByteArray(), QByteArray(), room);
        QCOMPARE(screen.differingChecks, QVector<TCheckKind>{TCheckKind::Ventilation});
        QCOMPARE(screen.shownVerdicts, QStringList{u"ＮＧ"_s});
    }

    void sheetShowsIt()
    {
        QTemporaryDir dir;
        TSheetOptions options;
        options.moment = QDateTime(QDate(2026, 12, 24), QTime(9, 5, 3));
        const QString path = dir.filePath(u"sheet.pdf"_s);
        WriteBytes(path, CalculationSheetPdf({TrialRoom(TBasis::Classic)}, options));
        QStringList lines;
        // The pages are joined into one list, so the checks below do not depend on where a page
        // breaks.
        for (const QStringList &page : PdfPageLines(path))
            lines << page;
        // Finds text anywhere within a line, while lines.contains below needs the whole line to
        // match.
        const auto has = [&](const QString &text) {
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(text); });
        };
        QVERIFY(has(u"試行 判定"_s));
        QVERIFY(has(u"計算選択 採光、換気、排煙、試行"_s));
        QVERIFY(lines.contains(u"■ 試行"_s));
        QVERIFY(has(u"試行面積の合計 ∑ = 0.4 ㎡"_s));
        QVERIFY(has(u"判定 ＮＧ 必要試行面積 0.5 ㎡ ＞ 試行面積の合計 0.4 ㎡ 余裕 -0.1 ㎡"_s));
        QVERIFY(lines.contains(u"① W1 0.1"_s));
        QVERIFY(lines.contains(u"② W2 0.2"_s));
        QVERIFY(lines.contains(u"③T1 数量 2"_s));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestFourthKind)
#include "tst_fourth_kind.moc"
