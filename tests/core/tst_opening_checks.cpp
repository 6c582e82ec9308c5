// What the ventilation and the smoke-exhaust checks do alike: calculating
// their rows, the record a commit appends, a failing calculation, the clear.
#include "check_fixture.h"

#include "checks/smoke_check.h"
#include "checks/vent_check.h"
#include "output/calc_log.h"

#include <QtTest>

#include <array>

using namespace sorami;
using namespace sorami::test;
using namespace Qt::StringLiterals;

namespace {

// Selects the tab at run time; ForKind turns it into the template argument that Tab, Room and
// Column need.
enum class Kind { Vent, Smoke };

// Positions in each tab's catalogue.
enum VentEntry { kNone = -1, kW1, kD1, kA, kB, kH, kNoRatio, kBeyondList = 40 };
// Has no entry for an empty row; smoke-exhaust cases use kNone of VentEntry for that.
enum SmokeEntry { kSmokeW1, kTall, kLow };

// One fitting per text: symbol, two dimensions and opening ratio, in the order of VentEntry. The
// last one, R, has an empty ratio on purpose, for the failure cases.
const QStringList kVentCatalogue = {
    u"W1,1.8,1.69,0.5"_s, u"D1,2,0.8,0.5"_s, u"A,1,1.4,0.5"_s, u"B,1,0.2,0.5"_s, u"H,1,1,0.5"_s, u"R,1,1,"_s,
};
// The order must match SmokeEntry. H is taller than the 0.8 at which the expected heights stop and
// L is lower, so the two show both sides of that limit.
const QStringList kSmokeCatalogue = {u"W1,1.8,1.69,0.5"_s, u"H,2.0,1,1"_s, u"L,0.6,1,1"_s};

// Only declared: a kind without a specialization below does not compile.
template <Kind>
struct Tab;

// Gives the shared tests one set of names for the ventilation tab's fields and functions. Rows,
// Sum and Verdict return references into the document, so a test can also write through them.
template <>
struct Tab<Kind::Vent>
{
    using Row = TVentInputRow;
    using Calc = TVentCalc;
    static const QStringList &Catalogue() { return kVentCatalogue; }
    static std::array<Row, kTabRows> &Rows(TRoomProject &doc) { return doc.ventRows; }
    static QString &Sum(TRoomProject &doc) { return doc.ventSumText; }
    static QString &Verdict(TRoomProject &doc) { return doc.ventVerdictText; }
    static void Calculate(TRoomProject &doc, Calc &calc, Prompter &prompter) { CalculateVent(doc, calc, prompter); }
    static void Commit(const Calc &calc, const TRoomProject &doc, TCalcLog &log) { CommitVent(calc, doc, log); }
    static void Clear(TRoomProject &doc) { ClearVent(doc); }
};

// The same names as for ventilation, bound to the smoke-exhaust fields, so a test body written
// against Tab<K> runs for both.
template <>
struct Tab<Kind::Smoke>
{
    using Row = TSmokeInputRow;
    using Calc = TSmokeCalc;
    static const QStringList &Catalogue() { return kSmokeCatalogue; }
    static std::array<Row, kTabRows> &Rows(TRoomProject &doc) { return doc.smokeRows; }
    static QString &Sum(TRoomProject &doc) { return doc.smokeSumText; }
    static QString &Verdict(TRoomProject &doc) { return doc.smokeVerdictText; }
    static void Calculate(TRoomProject &doc, Calc &calc, Prompter &prompter) { CalculateSmoke(doc, calc, prompter); }
    static void Commit(const Calc &calc, const TRoomProject &doc, TCalcLog &log) { CommitSmoke(calc, doc, log); }
    static void Clear(TRoomProject &doc) { ClearSmoke(doc); }
};

// What a room's tab holds before a calculation; heights are the smoke-exhaust tab's only.
struct Inputs
{
    QString floor;
    bool fire = false; // the ventilation tab's fire-use room
    // Catalogue positions from row 1 on, kNone for a row without a fitting. The length decides how
    // many rows Room fills and must not exceed kTabRows.
    QList<int> picks;
    QStringList heights;
    // An empty text stands for a quantity the user left blank; the calculation then fills in "1"
    // on a picked row.
    QStringList quantities;
};

// Rows 1.. of the tab: picks, effective heights and quantity texts.
template <Kind K>
TRoomProject Room(const Inputs &in)
{
    TRoomProject doc = RoomWithFittings(Tab<K>::Catalogue());
    doc.floorAreaText = in.floor;
    doc.fireRoom = in.fire;
    auto &rows = Tab<K>::Rows(doc);
    // The picks drive the loop. Lists of heights or quantities may be shorter, because value()
    // returns an empty text past the end where at() would not allow the access.
    for (int k = 0; k < in.picks.size(); ++k) {
        Pick(rows[k], doc, in.picks.at(k));
        if constexpr (K == Kind::Smoke)
            rows[k].effectiveHeightText = in.heights.value(k);
        rows[k].quantityText = in.quantities.value(k);
    }
    return doc;
}

// Collects one text field, given as a pointer to member, from every row of the tab, so a whole
// column is compared at once.
template <Kind K, typename Field>
QStringList Column(TRoomProject &doc, Field field)
{
    QStringList texts;
    for (const auto &row : Tab<K>::Rows(doc))
        texts.append(row.*field);
    return texts;
}

// Column returns kTabRows texts, so the expected lists, which stop at the last row of interest,
// are filled up with empty ones. This also checks that the rows below are empty.
QStringList Padded(QStringList texts)
{
    while (texts.size() < kTabRows)
        texts.append(QString());
    return texts;
}

// Runs the body for the tab of the current row's kind.
template <typename Body>
void ForKind(Kind kind, Body body)
{
    // The body is a lambda whose template parameter appears in no argument, so it cannot be
    // deduced and the call operator has to be named. A failing QCOMPARE returns from the lambda
    // only; code placed after ForKind in a test would still run.
    if (kind == Kind::Vent)
        body.template operator()<Kind::Vent>();
    else
        body.template operator()<Kind::Smoke>();
}

// One calculation with everything it must leave behind: the texts in the document, the prompts
// shown and the row lines that a later commit writes.
struct CalculateCase
{
    const char *tag;
    Kind kind;
    Inputs inputs;
    // Quantities after the calculation, blanks already replaced where the row has a fitting.
    QStringList shownQuantities;
    // Result text of each row; empty for quantity 0 and for rows that take no part.
    QStringList panels;
    QString sum;
    // The full sentence. Its ending also tells the test what IsNg must answer.
    QString verdict;
    // One line for each row that took part, so the length is the expected usedRows.
    QStringList rowLines;
    QStringList prompts;
};

// Builds the same list on every call, which lets the table carry just an index that the test looks
// up again.
QList<CalculateCase> CalculateCases()
{
    // An empty floor area does not stop the calculation: the prompt appears, the area counts as 0,
    // and the requirement of 0 is met.
    const QStringList floorPrompt{u"床面積を入力してください"_s};
    // In the first case, 1.8×1.69×0.5×1 = 1.521 gives 1.52 and the second row 0.8, in sum 2.32.
    // The requirement is 24.5 / 20 = 1.225, shown as 1.23, so the verdict is ＯＫ; a fire-use room
    // needs 24.5 / 10 = 2.45 and gets ＮＧ. The verdict compares unrounded values: 0.7 + 0.1 is
    // stored just below 0.8 and fails a requirement of 0.8, though both print alike. The first row
    // without a fitting ends the list, but picked rows below it still get their "1".
    return {
        {"ventilation: worked example", Kind::Vent, {u"24.5"_s, false, {kW1, kD1}, {}, {QString(), u"1"_s}},
         {u"1"_s, u"1"_s}, {u"1.52"_s, u"0.8"_s}, u"2.32"_s, u"必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=2.32 ㎡ → ＯＫ"_s,
         {u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s}, {}},
        {"ventilation: worked example, fire-use room", Kind::Vent,
         {u"24.5"_s, true, {kW1, kD1}, {}, {QString(), u"1"_s}}, {u"1"_s, u"1"_s}, {u"1.52"_s, u"0.8"_s}, u"2.32"_s,
         u"必要換気面積=24.5×1/10=2.45㎡＞換気面積∑=2.32 ㎡ → ＮＧ"_s,
         {u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s}, {}},
        {"ventilation: empty floor area", Kind::Vent, {QString(), false, {kW1}, {}, {u"1"_s}}, {u"1"_s},
         {u"1.52"_s}, u"1.52"_s, u"必要換気面積=0×1/20=0㎡≦換気面積∑=1.52 ㎡ → ＯＫ"_s,
         {u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s}, floorPrompt},
        {"ventilation: 0.7 + 0.1 lies below 0.8", Kind::Vent, {u"16"_s, false, {kA, kB}, {}, {u"1"_s, u"1"_s}},
         {u"1"_s, u"1"_s}, {u"0.7"_s, u"0.1"_s}, u"0.8"_s, u"必要換気面積=16×1/20=0.8㎡＞換気面積∑=0.8 ㎡ → ＮＧ"_s,
         {u"1×1.4×0.5×1=0.7(㎡)…A"_s, u"1×0.2×0.5×1=0.1(㎡)…B"_s}, {}},
        {"ventilation: sum equal to the requirement", Kind::Vent, {u"10"_s, false, {kH}, {}, {u"1"_s}}, {u"1"_s},
         {u"0.5"_s}, u"0.5"_s, u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=0.5 ㎡ → ＯＫ"_s, {u"1×1×0.5×1=0.5(㎡)…H"_s},
         {}},
        {"ventilation: quantity 0 takes part with area 0", Kind::Vent,
         {u"10"_s, false, {kW1, kD1}, {}, {u"0"_s, QString()}}, {u"0"_s, u"1"_s}, {QString(), u"0.8"_s}, u"0.8"_s,
         u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=0.8 ㎡ → ＯＫ"_s,
         {u"1.8×1.69×0.5×0=0(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s}, {}},
        {"ventilation: row 2 without fitting ends the list", Kind::Vent,
         {u"10"_s, false, {kW1, kNone, kD1}, {}, {u"1"_s, QString(), QString()}}, {u"1"_s, QString(), u"1"_s},
         {u"1.52"_s}, u"1.52"_s, u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=1.52 ㎡ → ＯＫ"_s,
         {u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s}, {}},
        {"ventilation: no fitting in row 1", Kind::Vent, {u"10"_s, false, {kNone, kW1}, {}, {QString(), u"2"_s}},
         {QString(), u"2"_s}, {}, QString(), u"必要換気面積=10×1/20=0.5㎡＞換気面積∑=0 ㎡ → ＮＧ"_s, {}, {}},
        {"ventilation: ten rows", Kind::Vent, {u"10"_s, false, QList<int>(10, kH), {}, QStringList(10, u"1"_s)},
         QStringList(10, u"1"_s), QStringList(10, u"0.5"_s), u"5"_s,
         u"必要換気面積=10×1/20=0.5㎡≦換気面積∑=5 ㎡ → ＯＫ"_s, QStringList(10, u"1×1×0.5×1=0.5(㎡)…H"_s), {}},

        {"smoke exhaust: worked example", Kind::Smoke,
         {u"24.5"_s, false, {kSmokeW1, kSmokeW1}, {QString(), u"0.6"_s}, {QString(), u"2"_s}}, {u"1"_s, u"2"_s},
         {u"0.68"_s, u"1.01"_s}, u"1.69"_s, u"必要排煙面積=24.5×1/50=0.49㎡≦排煙面積∑=1.69 ㎡ → ＯＫ"_s,
         {u"0.8×1.69×0.5=0.68(㎡)…W1"_s, u"0.6×1.69×0.5×2=1.01(㎡)…W1"_s}, {}},
        {"smoke exhaust: effective heights and fitting heights", Kind::Smoke,
         {u"10"_s,
          false,
          {kTall, kTall, kTall, kLow, kLow, kLow},
          {u"1.2"_s, u"0.5"_s, QString(), QString(), u"0"_s, u"-0.5"_s},
          {QString(), u"1"_s, QString(), QString(), u"2"_s, QString()}},
         {u"1"_s, u"1"_s, u"1"_s, u"1"_s, u"2"_s, u"1"_s},
         {u"0.8"_s, u"0.5"_s, u"0.8"_s, u"0.6"_s, u"1.2"_s, u"-0.5"_s},
         u"3.4"_s,
         u"必要排煙面積=10×1/50=0.2㎡≦排煙面積∑=3.4 ㎡ → ＯＫ"_s,
         {u"0.8×1×1=0.8(㎡)…H"_s, u"0.5×1×1=0.5(㎡)…H"_s, u"0.8×1×1=0.8(㎡)…H"_s, u"0.6×1×1=0.6(㎡)…L"_s,
          u"0.6×1×1×2=1.2(㎡)…L"_s, u"-0.5×1×1=-0.5(㎡)…L"_s},
         {}},
        {"smoke exhaust: empty floor area", Kind::Smoke, {QString(), false, {kLow}, {QString()}, {u"1"_s}},
         {u"1"_s}, {u"0.6"_s}, u"0.6"_s, u"必要排煙面積=0×1/50=0㎡≦排煙面積∑=0.6 ㎡ → ＯＫ"_s,
         {u"0.6×1×1=0.6(㎡)…L"_s}, floorPrompt},
        {"smoke exhaust: sum equal to the requirement", Kind::Smoke, {u"30"_s, false, {kLow}, {QString()}, {u"1"_s}},
         {u"1"_s}, {u"0.6"_s}, u"0.6"_s, u"必要排煙面積=30×1/50=0.6㎡≦排煙面積∑=0.6 ㎡ → ＯＫ"_s,
         {u"0.6×1×1=0.6(㎡)…L"_s}, {}},
        {"smoke exhaust: row 2 without fitting ends the list", Kind::Smoke,
         {u"10"_s, false, {kLow, kNone, kLow}, {QString(), u"0.5"_s, QString()}, {QString(), QString(), QString()}},
         {u"1"_s, QString(), u"1"_s}, {u"0.6"_s}, u"0.6"_s, u"必要排煙面積=10×1/50=0.2㎡≦排煙面積∑=0.6 ㎡ → ＯＫ"_s,
         {u"0.6×1×1=0.6(㎡)…L"_s}, {}},
        {"smoke exhaust: effective height on a row without fitting", Kind::Smoke,
         {u"10"_s, false, {kNone}, {u"0.5"_s}, {u"1"_s}}, {u"1"_s}, {}, QString(),
         u"必要排煙面積=10×1/50=0.2㎡＞排煙面積∑=0 ㎡ → ＮＧ"_s, {}, {}},
        {"smoke exhaust: ten rows", Kind::Smoke,
         {u"10"_s, false, QList<int>(10, kLow), QStringList(10, QString()), QStringList(10, u"2"_s)},
         QStringList(10, u"2"_s), QStringList(10, u"1.2"_s), u"12"_s,
         u"必要排煙面積=10×1/50=0.2㎡≦排煙面積∑=12 ㎡ → ＯＫ"_s, QStringList(10, u"0.6×1×1×2=1.2(㎡)…L"_s), {}},
    };
}

// The complete record of one commit, where CalculateCase covers just its row lines and length.
struct RecordCase
{
    const char *tag;
    Kind kind;
    Inputs inputs;
    // Heading with the room name, row lines, sum, blank, verdict and two blanks. The building line
    // is left out because a second commit does not repeat it.
    QStringList record;
};

QList<RecordCase> RecordCases()
{
    // Ventilation lines show a quantity of 1 as a factor; smoke-exhaust lines omit it and add a
    // factor such as ×2 only for other quantities.
    return {
        {"ventilation", Kind::Vent, {u"24.5"_s, false, {kW1, kD1}, {}, {QString(), u"1"_s}},
         {u"○換気算定（部屋名：居間）"_s, u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s,
          u"換気面積∑=2.32㎡"_s, QString(), u"必要換気面積=24.5×1/20=1.23㎡≦換気面積∑=2.32 ㎡ → ＯＫ"_s, QString(),
          QString()}},
        {"smoke exhaust", Kind::Smoke,
         {u"24.5"_s, false, {kSmokeW1, kSmokeW1}, {QString(), u"0.6"_s}, {QString(), u"2"_s}},
         {u"○排煙算定（部屋名：居間）"_s, u"0.8×1.69×0.5=0.68(㎡)…W1"_s, u"0.6×1.69×0.5×2=1.01(㎡)…W1"_s,
          u"排煙面積∑=1.69㎡"_s, QString(), u"必要排煙面積=24.5×1/50=0.49㎡≦排煙面積∑=1.69 ㎡ → ＯＫ"_s, QString(),
          QString()}},
    };
}

// A calculation that succeeds, a change that breaks the inputs, and the message the next
// calculation must throw.
struct FailureCase
{
    const char *tag;
    Kind kind;
    Inputs good;                                 // calculated first
    std::function<void(TRoomProject &)> breakIt; // then this makes the next calculation fail
    QString message;
};

// A stored pick position and a quantity in row `row`, as a project file may hold them.
std::function<void(TRoomProject &)> BrokenVentRow(int row, int pick, const QString &quantity)
{
    // Captures by value, since the function is called long after the parameters are gone.
    return [=](TRoomProject &doc) {
        TVentInputRow &broken = doc.ventRows[row];
        broken.fittingIndex = pick;
        broken.symbol = u"Z"_s;
        broken.quantityText = quantity;
    };
}

// Malformed texts count even in rows below the end of the list, which are not part of the sum. A
// missing ratio and a position outside the catalogue both end up as an empty number text, hence
// the message quoting ''.
QList<FailureCase> FailureCases()
{
    // Fills rows 1 and 2. Index 1 therefore breaks a used row, index 2 extends the list by one,
    // and index 4 lies below its end.
    const Inputs vent{u"24.5"_s, false, {kW1, kD1}, {}, {u"1"_s, u"1"_s}};
    return {
        {"ventilation: malformed quantity below the end of the list", Kind::Vent, vent,
         BrokenVentRow(4, kNone, u"1.5.1"_s), u"'1.5.1' は浮動小数点数ではありません"_s},
        {"ventilation: picked fitting without an opening ratio", Kind::Vent, vent, BrokenVentRow(1, kNoRatio, u"1"_s),
         u"'' は浮動小数点数ではありません"_s},
        {"ventilation: position beyond the fitting list", Kind::Vent, vent, BrokenVentRow(2, kBeyondList, u"1"_s),
         u"'' は浮動小数点数ではありません"_s},
        {"smoke exhaust: malformed effective height below the end of the list", Kind::Smoke,
         {u"24.5"_s, false, {kSmokeW1, kSmokeW1}, {QString(), u"0.6"_s}, {u"1"_s, u"2"_s}},
         [](TRoomProject &doc) { doc.smokeRows[6].effectiveHeightText = u"0.8m"_s; },
         u"'0.8m' は浮動小数点数ではありません"_s},
    };
}

// Describes a clear followed by a commit of the calculation made before it.
struct ClearCase
{
    const char *tag;
    Kind kind;
    Inputs inputs;
    // A clear does not empty the verdict; it puts back this text explaining the rule.
    QString verdictAfterClear;
    QStringList committed; // after the log's first line
};

QList<ClearCase> ClearCases()
{
    // The ventilation case sets the fire-use room so that the test can see the clear leave it
    // alone.
    return {
        {"ventilation", Kind::Vent, {u"24.5"_s, true, {kW1, kD1}, {}, {u"1"_s, u"1"_s}},
         u"必要換気面積(㎡)=床面積(㎡)×割合<>換気面積∑→判定"_s,
         {u"○換気算定"_s, u"1.8×1.69×0.5×1=1.52(㎡)…W1"_s, u"2×0.8×0.5×1=0.8(㎡)…D1"_s, u"換気面積∑=2.32㎡"_s,
          QString()}},
        {"smoke exhaust", Kind::Smoke,
         {u"24.5"_s, false, {kSmokeW1, kSmokeW1}, {QString(), u"0.6"_s}, {u"1"_s, u"2"_s}},
         u"必要排煙面積(㎡)=床面積(㎡)×割合<>排煙面積∑→判定"_s,
         {u"○排煙算定"_s, u"0.8×1.69×0.5=0.68(㎡)…W1"_s, u"0.6×1.69×0.5×2=1.01(㎡)…W1"_s, u"排煙面積∑=1.69㎡"_s,
          QString()}},
    };
}

// Puts only positions into the table, which spares the case structs from being registered as Qt
// meta types. The tag names the row in the test output.
template <typename Case>
void AddRows(const QList<Case> &cases)
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases.at(i).tag) << i;
}

} // namespace

// Runs each test for both tabs. A _data slot and its partner must call the same case function,
// because the index means nothing in another list.
class TestOpeningChecks final : public QObject
{
    Q_OBJECT

private slots:
    void calculate_data() { AddRows(CalculateCases()); }
    void calculate();
    void commitAppendsTheRecord_data() { AddRows(RecordCases()); }
    void commitAppendsTheRecord();
    void failureChangesNothing_data() { AddRows(FailureCases()); }
    void failureChangesNothing();
    void clearThenCommit_data() { AddRows(ClearCases()); }
    void clearThenCommit();
};

void TestOpeningChecks::calculate()
{
    QFETCH(int, index);
    const CalculateCase c = CalculateCases().at(index);
    ForKind(c.kind, [&]<Kind K>() {
        using T = Tab<K>;
        TRoomProject doc = Room<K>(c.inputs);
        // Marks all result texts first, so a row that the calculation fails to overwrite or empty
        // shows up, including those below the end of the list.
        for (auto &row : T::Rows(doc))
            row.resultText = u"old"_s;
        typename T::Calc calc;
        RecordingPrompter prompter;
        T::Calculate(doc, calc, prompter);

        QCOMPARE(prompter.prompts, c.prompts);
        QCOMPARE(Column<K>(doc, &T::Row::quantityText), Padded(c.shownQuantities));
        // Typed heights must stay as they were: an empty one remains empty even though the
        // fitting's height is used, unlike a blank quantity.
        if constexpr (K == Kind::Smoke)
            QCOMPARE(Column<K>(doc, &T::Row::effectiveHeightText), Padded(c.inputs.heights));
        QCOMPARE(Column<K>(doc, &T::Row::resultText), Padded(c.panels));
        QCOMPARE(T::Sum(doc), c.sum);
        QCOMPARE(T::Verdict(doc), c.verdict);
        QCOMPARE(calc.usedRows, c.rowLines.size());
        QCOMPARE(IsNg(calc), c.verdict.endsWith(u"ＮＧ"_s));

        TCalcLog log;
        // With a line already present, the record follows directly and no building line comes
        // first.
        log.AppendLine(u"earlier"_s);
        T::Commit(calc, doc, log);
        // Skips "earlier" and the heading.
        QCOMPARE(log.Lines().mid(2, c.rowLines.size()), c.rowLines);
        // Two lines stand before the rows; sum, blank, verdict and two blanks follow them.
        QCOMPARE(log.Lines().size(), 2 + c.rowLines.size() + 5);
    });
}

void TestOpeningChecks::commitAppendsTheRecord()
{
    QFETCH(int, index);
    const RecordCase c = RecordCases().at(index);
    ForKind(c.kind, [&]<Kind K>() {
        using T = Tab<K>;
        TRoomProject doc = Room<K>(c.inputs);
        doc.buildingName = u"見本邸"_s;
        doc.roomName = u"居間"_s;
        typename T::Calc calc;
        RecordingPrompter prompter;
        T::Calculate(doc, calc, prompter);

        TCalcLog log;
        T::Commit(calc, doc, log);
        // An empty log receives the building name before the first record.
        QCOMPARE(log.Lines(), QStringList(u"建物名：見本邸"_s) + c.record);
        T::Commit(calc, doc, log);
        // The second commit adds the same record once more, without another building line.
        QCOMPARE(log.Lines().mid(1 + c.record.size()), c.record);
    });
}

void TestOpeningChecks::failureChangesNothing()
{
    QFETCH(int, index);
    const FailureCase c = FailureCases().at(index);
    ForKind(c.kind, [&]<Kind K>() {
        using T = Tab<K>;
        TRoomProject doc = Room<K>(c.good);
        typename T::Calc calc;
        RecordingPrompter prompter;
        T::Calculate(doc, calc, prompter);
        // A copy to compare with, since the failing call gets the same calc object again.
        const typename T::Calc lastGood = calc;

        // Blanks a used row's quantity, so the next calculation has a default to fill in before it
        // fails.
        T::Rows(doc)[0].quantityText.clear();
        c.breakIt(doc);
        // Taken after the damage, so the bad input is expected to stay in place, as are the
        // results of the good run. The one permitted change is the "1" in row 1.
        TRoomProject expected = doc;
        T::Rows(expected)[0].quantityText = u"1"_s;

        QCOMPARE(ErrorOf([&] { T::Calculate(doc, calc, prompter); }), c.message);
        // calc still holds the last good calculation, which a commit can go on using.
        QCOMPARE(calc, lastGood);
        QCOMPARE(doc, expected);
    });
}

void TestOpeningChecks::clearThenCommit()
{
    QFETCH(int, index);
    const ClearCase c = ClearCases().at(index);
    ForKind(c.kind, [&]<Kind K>() {
        using T = Tab<K>;
        TRoomProject doc = Room<K>(c.inputs);
        // Row 4 lies outside the calculated list, so the clear has to reach unused rows and
        // symbols without a pick as well.
        T::Rows(doc)[3].symbol = u"W9"_s; // typed without a pick
        typename T::Calc calc;
        RecordingPrompter prompter;
        T::Calculate(doc, calc, prompter);
        const typename T::Calc lastGood = calc;
        // Taken after the calculation and before the clear; the loop below empties exactly the
        // fields a clear may touch, and anything else that changes fails the comparison.
        TRoomProject expected = doc;

        T::Clear(doc);

        for (auto &row : T::Rows(expected)) {
            row.symbol.clear();
            row.fittingIndex = -1;
            if constexpr (K == Kind::Smoke)
                row.effectiveHeightText.clear();
            row.quantityText.clear();
            row.resultText.clear();
        }
        T::Sum(expected).clear();
        T::Verdict(expected) = c.verdictAfterClear;
        QCOMPARE(doc, expected);
        // Compares with the original input, because expected was copied after the calculation and
        // would hide a change made there.
        QCOMPARE(doc.fireRoom, c.inputs.fire);
        QCOMPARE(calc, lastGood);

        // Nothing typed survives the clear, so the next calculation fills no "1".
        TRoomProject again = doc;
        // A separate object keeps calc as the last good calculation, which the commit below needs.
        typename T::Calc scratch;
        T::Calculate(again, scratch, prompter);
        for (int k = 0; k < kTabRows; ++k)
            QVERIFY2(T::Rows(again)[k].quantityText.isEmpty(), qPrintable(QString::number(k)));

        TCalcLog log;
        log.AppendLine(u"earlier"_s);
        T::Commit(calc, doc, log);
        // Row lines and sum come from calc and survive the clear, while the verdict is read from
        // the document and is now the rule text.
        QCOMPARE(log.Lines().mid(1), c.committed + QStringList({c.verdictAfterClear, QString(), QString()}));
    });
}

QTEST_APPLESS_MAIN(TestOpeningChecks)
#include "tst_opening_checks.moc"
