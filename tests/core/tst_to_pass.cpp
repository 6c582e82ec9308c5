// Margins and the changes that would make a failing check pass: every
// suggestion, applied to the room and checked again with the check itself,
// passes and leaves no law ＮＧ, and one step less does not; a fire-use
// room's change also reaches 0.8 ㎡.
#include "check_fixture.h"

#include "checks/law_daylight.h"
#include "checks/law_opening.h"
#include "numeric/number_rules.h"
#include "room/room_check.h"
#include "summary/room_totals.h"
#include "room/to_pass.h"

#include <QDir>
#include <QtTest>

#include <algorithm>
#include <limits>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

const QString kCases = QStringLiteral(SORAMI_ACCEPTANCE_DIR) + u"/cases"_s;

// The check run again by the test itself on a changed room, classic basis.
bool PassesClassic(TRoomProject doc, TCheckKind kind)
{
    RecordingPrompter prompter;
    switch (kind) {
    case TCheckKind::Daylight: {
        TDaylightCalc calc;
        CalculateDaylight(doc, calc, prompter);
        return !IsNg(calc);
    }
    case TCheckKind::Ventilation: {
        TVentCalc calc;
        CalculateVent(doc, calc, prompter);
        // The sum as the log prints it.
        return !IsNg(calc) && !(doc.fireRoom && FormatNumber(calc.totalArea).toDouble() < 0.8);
    }
    case TCheckKind::Smoke: {
        TSmokeCalc calc;
        CalculateSmoke(doc, calc, prompter);
        return !IsNg(calc);
    }
    }
    return false;
}

// The law basis's verdict of a changed room: no ＮＧ (a room it cannot judge
// gives none).
bool NoLawNg(const TRoomProject &doc, TCheckKind kind)
{
    const auto fine = [](const TLawCheck &law) { return !law.judged || !law.ng; };
    return kind == TCheckKind::Daylight ? fine(LawDaylight(doc))
        : kind == TCheckKind::Ventilation ? fine(LawVent(doc))
                                          : fine(LawSmoke(doc));
}

// The law basis passes a changed room.
bool PassesLaw(const TRoomProject &doc, TCheckKind kind)
{
    const auto passes = [](const TLawCheck &law) { return law.judged && !law.ng; };
    return kind == TCheckKind::Daylight ? passes(LawDaylight(doc))
        : kind == TCheckKind::Ventilation ? passes(LawVent(doc))
                                          : passes(LawSmoke(doc));
}

// A suggestion of the classic basis must pass it and leave no law ＮＧ; one
// of the law basis must pass that.
bool Passes(const TRoomProject &doc, TCheckKind kind, TBasis basis)
{
    if (basis == TBasis::Law)
        return PassesLaw(doc, kind);
    return PassesClassic(doc, kind) && NoLawNg(doc, kind);
}

// Whether a row with a fitting takes part in the check.
bool AnyFittedRow(const TCheckResult &check, TBasis basis)
{
    if (basis == TBasis::Law) {
        const auto counted = [](const auto &law) {
            return std::any_of(law.rows.begin(), law.rows.end(), [](const auto &row) { return row.counted; });
        };
        return check.kind == TCheckKind::Daylight  ? counted(LawOf<TLawDaylightResult>(check))
            : check.kind == TCheckKind::Ventilation ? counted(LawOf<TLawVentResult>(check))
                                                    : counted(LawOf<TLawSmokeResult>(check));
    }
    const auto fitted = [](const auto &calc) {
        for (int k = 0; k < calc.usedRows; ++k) {
            if (calc.rows[k].fittingIndex >= 0)
                return true;
        }
        return false;
    };
    return check.kind == TCheckKind::Daylight  ? fitted(RecordOf<TDaylightCalc>(check))
        : check.kind == TCheckKind::Ventilation ? fitted(RecordOf<TVentCalc>(check))
                                                : fitted(RecordOf<TSmokeCalc>(check));
}

// The room with one suggestion applied, `less` steps short of it.
TRoomProject Applied(const TRoomProject &doc, TCheckKind kind, const TSuggestion &s, int less)
{
    TRoomProject changed = doc;
    const int k = s.row - 1;
    if (s.change == TSuggestion::Change::HorizontalDistance) {
        changed.daylightRows[k].horizontalDistanceText = ShortestNumberText(std::round(s.value * 100 - less) / 100);
        return changed;
    }
    const QString n = QString::number(qint64(s.value) - less);
    if (kind == TCheckKind::Daylight)
        changed.daylightRows[k].quantityText = n;
    else if (kind == TCheckKind::Ventilation)
        changed.ventRows[k].quantityText = n;
    else
        changed.smokeRows[k].quantityText = n;
    return changed;
}

bool SuggestionRowHasFitting(const TRoomProject &doc, TCheckKind kind, const TSuggestion &s)
{
    const int k = s.row - 1;
    if (k < 0 || k >= kTabRows)
        return false;
    return (kind == TCheckKind::Daylight      ? doc.daylightRows[k].fittingIndex
            : kind == TCheckKind::Ventilation ? doc.ventRows[k].fittingIndex
                                              : doc.smokeRows[k].fittingIndex)
        >= 0;
}

// Runs the ticked checks of `doc` as the summary does.
QVector<TCheckResult> Checked(TRoomProject &doc)
{
    QVector<TCheckResult> results;
    TCalcLog log;
    RecordingPrompter prompter;
    RunTickedChecks(doc, log, prompter, &results);
    for (TCheckResult &check : results)
        check.toPass = SuggestionsToPass(doc, check);
    return results;
}

// Checks the property for every suggestion of every failing check; returns
// how many suggestions there were.
int VerifySuggestions(const TRoomProject &doc, const QVector<TCheckResult> &checks, TBasis basis = TBasis::Classic)
{
    int count = 0;
    for (const TCheckResult &check : checks) {
        if (!check.ng) {
            if (!check.toPass.isEmpty())
                QTest::qFail("a check that passes got suggestions", __FILE__, __LINE__);
            continue;
        }
        for (const TSuggestion &s : check.toPass) {
            ++count;
            const QString what = SuggestionText(s);
            if (s.change == TSuggestion::Change::MissingInput) {
                // Only in place of every other suggestion.
                if (AnyFittedRow(check, basis) || check.toPass.size() != 1)
                    QTest::qFail(qPrintable(what + u": asked for beside rows with a fitting"_s), __FILE__, __LINE__);
                continue;
            }
            if (!SuggestionRowHasFitting(doc, check.kind, s))
                QTest::qFail(qPrintable(what + u": a row without a fitting"_s), __FILE__, __LINE__);
            const bool beyond = s.change == TSuggestion::Change::Quantity ? s.value > 10 : s.value > 20;
            if (s.impractical != (!s.none && beyond))
                QTest::qFail(qPrintable(what + u": marked wrongly as (im)practical"_s), __FILE__, __LINE__);
            if (s.none) {
                // Not even the largest quantity worth naming passes.
                TSuggestion huge = s;
                huge.value = 1e9;
                if (Passes(Applied(doc, check.kind, huge, 0), check.kind, basis))
                    QTest::qFail(qPrintable(what + u": a quantity passes"_s), __FILE__, __LINE__);
                continue;
            }
            if (!Passes(Applied(doc, check.kind, s, 0), check.kind, basis))
                QTest::qFail(qPrintable(what + u": does not pass"_s), __FILE__, __LINE__);
            const bool shortest = s.change == TSuggestion::Change::HorizontalDistance && s.value <= 0.01;
            if (!shortest && Passes(Applied(doc, check.kind, s, 1), check.kind, basis))
                QTest::qFail(qPrintable(what + u": one step less passes too"_s), __FILE__, __LINE__);
        }
    }
    return count;
}

enum Entry { kW1, kW2, kZeroRatio, kSmall, kEngawa, kWide, kDoor, kSlit, kNegative };
const QStringList kCatalogue = {u"W1,1.8,1.69,0.5"_s, u"W2,0.9,1.2,1"_s,     u"Z,1,1,0"_s,
                                u"S,0.3,0.3,1"_s,     u"E,1.5,2.0,1"_s,      u"X,0.5,2.23,1"_s,
                                u"D,0.34,1.54,0.25"_s, u"T,0.00000001,1,1"_s, u"N,1,-1,1"_s};

} // namespace

Q_DECLARE_METATYPE(sorami::TBasis)

class TestToPass final : public QObject
{
    Q_OBJECT

private slots:
    // Every failing example project, in either basis.
    void examples_data()
    {
        QTest::addColumn<TBasis>("basis");
        QTest::newRow("classic") << TBasis::Classic;
        QTest::newRow("law") << TBasis::Law;
    }
    void examples()
    {
        QFETCH(TBasis, basis);
        int suggestions = 0;
        for (const QString &name : QDir(kCases).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const TRoomResult room = CheckRoomFile(kCases + u'/' + name + u"/project.srm"_s, basis);
            for (const TCheckResult &check : room.checks)
                QCOMPARE(check.margin.Sign() < 0, check.ng);
            suggestions += VerifySuggestions(room.document, room.checks, basis);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(name));
        }
        QVERIFY(suggestions > 5);
    }

    void constructedRooms_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("floor");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QStringList>("quantities");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ventilation: the larger window needs one more")
            << u"vent"_s << u"60"_s << QList<int>{kW1, kW2} << QStringList{u"1"_s, u"1"_s}
            << QStringList{u"①W1 数量 2"_s, u"②W2 数量 2"_s};
        QTest::newRow("ventilation: an opening ratio of 0 can never pass")
            << u"vent"_s << u"100"_s << QList<int>{kZeroRatio, kSmall} << QStringList{u"1"_s, u"1"_s}
            << QStringList{u"①Z 数量では不可"_s, u"②S 数量 56（現実的ではありません）"_s};
        QTest::newRow("ventilation: a fractional quantity rounds up to a whole one")
            << u"vent"_s << u"30"_s << QList<int>{kSmall}
            << QStringList{u"2.5"_s} << QStringList{u"①S 数量 17（現実的ではありません）"_s};
        QTest::newRow("ventilation: a fire-use room also reaches 0.8 ㎡")
            << u"fire"_s << u"5"_s << QList<int>{kSmall, kSmall} << QStringList{u"1"_s, u"1"_s}
            << QStringList{u"①S 数量 8"_s, u"②S 数量 8"_s};
        // The law basis cannot read ① as it is; at 8 the classic 1.0472
        // rounds to 1.05 ≥ 21 × 0.05, the law's down to 1.04 < 1.05.
        QTest::newRow("ventilation: a negative quantity the law basis reads once changed")
            << u"vent"_s << u"21"_s << QList<int>{kDoor} << QStringList{u"-1"_s} << QStringList{u"①D 数量 9"_s};
        // 1e-8 ㎡ each: the law's down(n / 10^8) ≥ 7.5 takes 750 million,
        // below the limit of a thousand million.
        QTest::newRow("ventilation: a quantity near the limit")
            << u"vent"_s << u"150"_s << QList<int>{kSlit} << QStringList{u"1"_s}
            << QStringList{u"①T 数量 750000000（現実的ではありません）"_s};
        QTest::newRow("ventilation: no row with a fitting")
            << u"vent"_s << u"10"_s << QList<int>{} << QStringList{} << QStringList{u"建具を入力してください"_s};
        QTest::newRow("smoke: heights above 0.8 m do not count")
            << u"smoke"_s << u"50"_s << QList<int>{kW1} << QStringList{u"1"_s} << QStringList{u"①W1 数量 2"_s};
        QTest::newRow("daylighting: no distance reaches a sum beyond the capped coefficient")
            << u"day"_s << u"30"_s << QList<int>{kW2} << QStringList{u"1"_s} << QStringList{u"①W2 数量 3"_s};
        QTest::newRow("daylighting: quantity and distance")
            << u"day"_s << u"15"_s << QList<int>{kW2} << QStringList{u"1"_s}
            << QStringList{u"①W2 数量 2"_s, u"①W2 水平距離 0.57 m"_s};
        QTest::newRow("daylighting: a row without a fitting is left out")
            << u"day"_s << u"15"_s << QList<int>{-1, kW2} << QStringList{u"1"_s, u"1"_s}
            << QStringList{u"②W2 数量 2"_s, u"②W2 水平距離 0.57 m"_s};
        // ② has a negative area, the less the shorter its distance: at 0.01 m
        // its coefficient is 0 and ① alone passes, at the farthest it fails.
        QTest::newRow("daylighting: a negative row passes at the shortest distance")
            << u"day"_s << u"10"_s << QList<int>{kW2, kNegative} << QStringList{u"1"_s, u"1"_s}
            << QStringList{u"①W2 数量 2"_s, u"②N 数量では不可"_s, u"①W2 水平距離 0.7 m"_s, u"②N 水平距離 0.01 m"_s};
        QTest::newRow("daylighting: rows without a fitting only")
            << u"day"_s << u"15"_s << QList<int>{-1} << QStringList{u"1"_s} << QStringList{u"建具を入力してください"_s};
    }
    void constructedRooms()
    {
        QFETCH(QString, tab);
        QFETCH(QString, floor);
        QFETCH(QList<int>, picks);
        QFETCH(QStringList, quantities);
        QFETCH(QStringList, expected);

        TRoomProject doc = RoomWithFittings(kCatalogue);
        doc.floorAreaText = floor;
        doc.selectDaylight = tab == u"day"_s;
        doc.selectVentilation = tab == u"vent"_s || tab == u"fire"_s;
        doc.fireRoom = tab == u"fire"_s;
        doc.selectSmoke = tab == u"smoke"_s;
        for (int k = 0; k < picks.size(); ++k) {
            if (tab == u"day"_s) {
                if (picks.at(k) >= 0)
                    Pick(doc.daylightRows[k], doc, picks.at(k));
                doc.daylightRows[k].horizontalDistanceText = u"0.5"_s;
                doc.daylightRows[k].verticalDistanceText = u"1"_s;
                doc.daylightRows[k].quantityText = quantities.at(k);
            } else if (tab != u"smoke"_s) {
                Pick(doc.ventRows[k], doc, picks.at(k));
                doc.ventRows[k].quantityText = quantities.at(k);
            } else {
                Pick(doc.smokeRows[k], doc, picks.at(k));
                doc.smokeRows[k].quantityText = quantities.at(k);
            }
        }
        const QVector<TCheckResult> checks = Checked(doc);
        QCOMPARE(checks.size(), 1);
        QVERIFY(checks.first().ng);
        QStringList texts;
        for (const TSuggestion &s : checks.first().toPass)
            texts.append(SuggestionText(s));
        QCOMPARE(texts, expected);
        VerifySuggestions(doc, checks);
    }

    // A change the classic basis passes but the law basis does not is not
    // offered there; the law basis offers what passes it.
    void classicSuggestionsPassTheLawBasisToo_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("floor");
        QTest::addColumn<int>("zoning");
        QTest::addColumn<int>("spec");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("quantity"); // a change only the classic basis passes: quantity or
        QTest::addColumn<QString>("distance"); // distance, the other empty
        QTest::addColumn<QStringList>("classic");
        QTest::addColumn<QStringList>("law");
        // 0.56 m gives 2.12 ㎡ ≥ 15 × 0.14 = 2.1, but down(2.1168) = 2.11 < up(15 / 7) = 2.15.
        QTest::newRow("distance") << int(kW2) << u"15"_s << 0 << 0 << u"0.5"_s << u"1"_s << QString() << u"0.56"_s
                                  << QStringList{u"①W2 数量 2"_s, u"①W2 水平距離 0.57 m"_s}
                                  << QStringList{u"①W2 数量 2"_s, u"①W2 水平距離 0.57 m"_s};
        // A 縁側 row raised to 1 before its factor (classic 3 ㎡ each) or after it
        // (law 2.1 ㎡ each): 2 give 6 ≥ 40 × 0.14 = 5.6, but 4.2 < up(40 / 7) = 5.72.
        QTest::newRow("quantity") << int(kEngawa) << u"40"_s << 1 << 1 << u"6"_s << u"25"_s << u"2"_s << QString()
                                  << QStringList{u"①E 数量 3"_s, u"①E 水平距離 11.64 m"_s}
                                  << QStringList{u"①E 数量 3"_s, u"①E 水平距離 11.64 m"_s};
    }
    void classicSuggestionsPassTheLawBasisToo()
    {
        QFETCH(int, entry);
        QFETCH(QString, floor);
        QFETCH(int, zoning);
        QFETCH(int, spec);
        QFETCH(QString, d);
        QFETCH(QString, h);
        QFETCH(QString, quantity);
        QFETCH(QString, distance);
        QFETCH(QStringList, classic);
        QFETCH(QStringList, law);

        TRoomProject doc = RoomWithFittings(kCatalogue);
        doc.floorAreaText = floor;
        doc.zoningIndex = zoning;
        doc.selectVentilation = doc.selectSmoke = false;
        TDaylightInputRow &row = doc.daylightRows[0];
        Pick(row, doc, entry);
        SelectPosition(row.specIndex, row.specText, spec, SpecItems());
        row.horizontalDistanceText = d;
        row.verticalDistanceText = h;
        row.quantityText = u"1"_s;
        TRoomProject changed = doc;
        if (!quantity.isEmpty())
            changed.daylightRows[0].quantityText = quantity;
        else
            changed.daylightRows[0].horizontalDistanceText = distance;
        QVERIFY(PassesClassic(changed, TCheckKind::Daylight));
        QVERIFY(!NoLawNg(changed, TCheckKind::Daylight));

        const TRoomProject snapshot = doc;
        const QVector<TCheckResult> checked = Checked(doc);
        QCOMPARE(checked.size(), 1);
        QStringList texts;
        for (const TSuggestion &s : checked.first().toPass)
            texts.append(SuggestionText(s));
        QCOMPARE(texts, classic);
        VerifySuggestions(snapshot, checked);

        TRoomProject lawDoc = snapshot;
        TCalcLog log;
        QVector<TCheckResult> lawChecks;
        RunTickedLawChecks(lawDoc, log, &lawChecks);
        QCOMPARE(lawChecks.size(), 1);
        QVERIFY(lawChecks.first().ng);
        lawChecks.first().toPass = SuggestionsToPass(snapshot, lawChecks.first(), TBasis::Law);
        texts.clear();
        for (const TSuggestion &s : lawChecks.first().toPass)
            texts.append(SuggestionText(s));
        QCOMPARE(texts, law);
        VerifySuggestions(snapshot, lawChecks, TBasis::Law);
    }

    // Rooms where the figure solved from the shortfall and the row's area
    // per unit is one short of what passes, because a basis rounds: the
    // check run again at the suggestion and one below it settles it.
    void solvedFigureOneShort_data()
    {
        QTest::addColumn<TBasis>("basis");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("floor");
        QTest::addColumn<int>("zoning");
        QTest::addColumn<int>("spec");
        QTest::addColumn<QList<int>>("picks");
        QTest::addColumn<QStringList>("quantities");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QStringList>("expected");
        // 0.7 × down3(8d/25 − 1) ≥ 1 needs the value 1.429, not 1/0.7:
        // d = 2.429 × 25/8 = 7.590625 m, where the formula alone gives 7.59.
        QTest::newRow("law: the value cut to 0.001") << TBasis::Law << u"day"_s << u"21"_s << 1 << 1
                                                     << QList<int>{kEngawa} << QStringList{u"1"_s} << u"6"_s
                                                     << u"25"_s
                                                     << QStringList{u"①E 数量 2"_s, u"①E 水平距離 7.6 m"_s};
        // Classic 10 × 0.14 = 1.4 needs 44.25 m; the law's up(10/7) = 1.43
        // over 1.115 ㎡ needs down3(6d/100 − 1.4) ≥ 1.283, so d ≥ 44.7167 m
        // where the formula alone gives 44.71.
        QTest::newRow("classic: the law's value cut to 0.001")
            << TBasis::Classic << u"day"_s << u"10"_s << 0 << 0 << QList<int>{kWide} << QStringList{u"1"_s} << u"7"_s
            << u"100"_s << QStringList{u"①X 数量 2"_s, u"①X 水平距離 44.72 m（現実的ではありません）"_s};
        // ② at 79 gives 0.52 + 10.34 + 0.52, stored below 11.38: the sum's
        // binary rounding asks one more than 10.34 / 0.1309 does.
        QTest::newRow("classic: the stored sum below the required area")
            << TBasis::Classic << u"vent"_s << u"227.5"_s << 0 << 0 << QList<int>{kDoor, kDoor, kDoor}
            << QStringList{u"4"_s, u"1"_s, u"4"_s} << QString() << QString()
            << QStringList{u"①D 数量 82（現実的ではありません）"_s, u"②D 数量 80（現実的ではありません）"_s,
                           u"③D 数量 82（現実的ではありません）"_s};
    }
    void solvedFigureOneShort()
    {
        QFETCH(TBasis, basis);
        QFETCH(QString, tab);
        QFETCH(QString, floor);
        QFETCH(int, zoning);
        QFETCH(int, spec);
        QFETCH(QList<int>, picks);
        QFETCH(QStringList, quantities);
        QFETCH(QString, d);
        QFETCH(QString, h);
        QFETCH(QStringList, expected);

        TRoomProject doc = RoomWithFittings(kCatalogue);
        doc.floorAreaText = floor;
        doc.zoningIndex = zoning;
        doc.selectDaylight = tab == u"day"_s;
        doc.selectVentilation = tab == u"vent"_s;
        doc.selectSmoke = false;
        for (int k = 0; k < picks.size(); ++k) {
            if (tab == u"day"_s) {
                TDaylightInputRow &row = doc.daylightRows[k];
                Pick(row, doc, picks.at(k));
                SelectPosition(row.specIndex, row.specText, spec, SpecItems());
                row.horizontalDistanceText = d;
                row.verticalDistanceText = h;
                row.quantityText = quantities.at(k);
            } else {
                Pick(doc.ventRows[k], doc, picks.at(k));
                doc.ventRows[k].quantityText = quantities.at(k);
            }
        }
        const TRoomProject snapshot = doc;
        QVector<TCheckResult> checks;
        TCalcLog log;
        RecordingPrompter prompter;
        if (basis == TBasis::Law)
            RunTickedLawChecks(doc, log, &checks);
        else
            RunTickedChecks(doc, log, prompter, &checks);
        QCOMPARE(checks.size(), 1);
        QVERIFY(checks.first().ng);
        checks.first().toPass = SuggestionsToPass(snapshot, checks.first(), basis);
        QStringList texts;
        for (const TSuggestion &s : checks.first().toPass)
            texts.append(SuggestionText(s));
        QCOMPARE(texts, expected);
        VerifySuggestions(snapshot, checks, basis);
    }

    // The printed sum minus the printed required area, exactly.
    void margin_data()
    {
        QTest::addColumn<double>("required");
        QTest::addColumn<double>("total");
        QTest::addColumn<bool>("ng");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("exact"); // JSON and CSV
        QTest::newRow("surplus") << 1.75 << 12.36 << false << u"+10.61"_s << u"10.61"_s;
        QTest::newRow("shortfall") << 6.0 << 0.22 << true << u"-5.78"_s << u"-5.78"_s;
        QTest::newRow("exactly met") << 0.8 << 0.8 << false << u"+0"_s << u"0"_s;
        QTest::newRow("surplus whose binary difference is 0.06000000000000005")
            << 0.8 << 0.86 << false << u"+0.06"_s << u"0.06"_s;
        QTest::newRow("stored sum 2.3200000000000003") << 1.23 << 2.3200000000000003 << false << u"+1.09"_s << u"1.09"_s;
        QTest::newRow("ＮＧ, both printed 0.8") << 0.8 << 0.7999999999999999 << true << u"-0.01"_s << u"-0.01"_s;
        QTest::newRow("ＮＧ, required printed as the sum") << 1.0000000000000002 << 1.0 << true << u"-0.01"_s << u"-0.01"_s;
        QTest::newRow("met, stored sum a little above") << 0.3 << 0.30000000000000004 << false << u"+0"_s << u"0"_s;
        QTest::newRow("a shortfall printed with an exponent") << 1e-5 << 0.0 << true << u"-0.00001"_s << u"-0.00001"_s;
        QTest::newRow("beyond 15 digits") << 1e20 << 1.5e20 << false << u"+50000000000000000000"_s
                                          << u"50000000000000000000"_s;
        QTest::newRow("the largest double") << 0.0 << std::numeric_limits<double>::max() << false
                                            << u"+179769313486232"_s + QString(294, u'0')
                                            << u"179769313486232"_s + QString(294, u'0');
    }
    void margin()
    {
        QFETCH(double, required);
        QFETCH(double, total);
        QFETCH(bool, ng);
        QFETCH(QString, shown);
        QFETCH(QString, exact);
        const TExact margin = ShownMargin(required, total, ng);
        QCOMPARE(MarginText(margin), shown);
        QCOMPARE(margin.Text(), exact);
    }
};

QTEST_APPLESS_MAIN(TestToPass)
#include "tst_to_pass.moc"
